// The interface's triangles: the world list among the transparent things of each screen camera, the
// screen list last over everything, in the window's own pixels.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

/// Triangles that are wholly transparent (panels faded out, hidden highlights) are left out: they change no
/// pixel, a software renderer would still blend every one of theirs, and they would keep alike ones apart.
bool Hidden(const UiDrawList& list, std::uint32_t firstIndex) {
    const std::uint32_t* corner = &list.indices[firstIndex];
    return list.vertices[corner[0]].color.w <= 0.0f && list.vertices[corner[1]].color.w <= 0.0f &&
           list.vertices[corner[2]].color.w <= 0.0f;
}

/// Where a list's point lands: on the screen list its own x and y; a world list's point is projected by
/// `project`. A point behind the eye could land anywhere.
bool Place(const Vec3& p, const Mat4* project, Vec2& at) {
    if (!project) {
        at = Vec2(p);
        return true;
    }
    constexpr float kNearW = 1e-4f;
    const Vec4 clip = *project * Vec4(p, 1.0f);
    if (clip.w < kNearW) return false;
    at = Vec2(clip) / clip.w;
    return true;
}

/// A list with its commands regrouped: a command joins an earlier one of the same picture and clip when
/// nothing drawn between them overlaps it, which the picture cannot tell from the order it was given. The
/// world list draws with depth testing but writes no depth, so there too only overlaps keep the order.
void Regroup(const UiDrawList& list, std::vector<BlendedDraw>& draws, UiDrawList& out,
             const Mat4* project = nullptr) {
    out.Clear();
    draws.clear();
    std::vector<std::size_t> firstOfKind;
    std::vector<std::size_t> shown;  // the commands behind `draws`, in order
    for (const UiDrawCommand& c : list.commands) {
        Vec4 area{1e30f, 1e30f, -1e30f, -1e30f};
        bool visible = false;
        for (std::uint32_t t = c.firstIndex; t + 2 < c.firstIndex + c.indexCount; t += 3) {
            if (Hidden(list, t)) continue;
            visible = true;
            for (std::uint32_t i = t; i < t + 3; ++i) {
                Vec2 p;
                if (!Place(list.vertices[list.indices[i]].position, project, p)) {
                    area = {-1e30f, -1e30f, 1e30f, 1e30f};
                    break;
                }
                area = {std::min(area.x, p.x), std::min(area.y, p.y), std::max(area.z, p.x),
                        std::max(area.w, p.y)};
            }
        }
        if (!visible) continue;
        shown.push_back(std::size_t(&c - list.commands.data()));
        int kind = -1;
        for (std::size_t k = 0; k < firstOfKind.size() && kind < 0; ++k) {
            const UiDrawCommand& first = list.commands[firstOfKind[k]];
            if (first.image == c.image && first.clipped == c.clipped && (!c.clipped || first.clip == c.clip))
                kind = int(k);
        }
        if (kind < 0) {
            kind = int(firstOfKind.size());
            firstOfKind.push_back(std::size_t(&c - list.commands.data()));
        }
        draws.push_back({kind, area, false});
    }
    constexpr std::size_t kAnyNumber = ~std::size_t(0);
    int lastKind = -1;
    for (std::size_t i : GroupBlended(draws, kAnyNumber)) {
        const UiDrawCommand& c = list.commands[shown[i]];
        if (out.commands.empty() || draws[i].kind != lastKind)
            out.commands.push_back({c.image, std::uint32_t(out.indices.size()), 0, c.clip, c.clipped});
        lastKind = draws[i].kind;
        for (std::uint32_t t = c.firstIndex; t + 2 < c.firstIndex + c.indexCount; t += 3) {
            if (Hidden(list, t)) continue;
            out.indices.insert(out.indices.end(), list.indices.begin() + t, list.indices.begin() + t + 3);
            out.commands.back().indexCount += 3;
        }
    }
    out.vertices = list.vertices;
}

}  // namespace

void Renderer::Impl::Stream(StreamBuffers& s, const UiDrawList& list) {
    if (!s.vao) {
        GLuint id = 0;
        glGenVertexArrays(1, &id);
        s.vao = VertexArray(id);
        s.vertices = Buffer(NewBuffer());
        s.indices = Buffer(NewBuffer());
        glBindVertexArray(id);
        glBindBuffer(GL_ARRAY_BUFFER, s.vertices.get());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices.get());
        const auto stride = GLsizei(sizeof(UiVertex));
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(kUv);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    }
    glBindVertexArray(s.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, s.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
}

void Renderer::Impl::DrawUiList(const UiDrawList& list, const Mat4& matrix, std::uint32_t variant,
                                bool depthTest) {
    if (list.commands.empty() || list.indices.empty()) return;
    Program& program = shaders.Get("Ui", variant & kLinearOut);
    glUseProgram(program.id());
    glUniformMatrix4fv(program.Location("u_Matrix"), 1, GL_FALSE, &matrix[0][0]);
    glEnable(GL_BLEND);
    // Straight alpha in, and the picture's own alpha kept sensible for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Stream(ui, list);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        if (c.clipped) {
            const int x0 = int(std::floor(c.clip.x)), y0 = int(std::floor(c.clip.y));
            const int x1 = int(std::ceil(c.clip.z)), y1 = int(std::ceil(c.clip.w));
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        GLuint texture = cache.white();
        if (c.image) {
            texture = uiAtlas.TextureOf(c.image.get());
            if (!texture) texture = cache.Image(c.image, false);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, GLsizei(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(c.firstIndex) * 4));
        ++stats.drawCalls;
        stats.triangles += int(c.indexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void Renderer::Impl::DrawWorldInterface(const View& view) {
    auto* source = world.FindService<UiDrawSource>();
    if (!source) return;
    uiList.Clear();
    source->CollectWorld(uiList, alpha);
    // Its pictures go on the shared pages too, so that alike ones that do not overlap on the screen are one
    // call, as on the screen list.
    uiAtlas.Pack(uiList);
    Regroup(uiList, uiDraws, uiGrouped, &view.viewProjection);
    DrawUiList(uiGrouped, view.viewProjection, view.variant, true);
}

void Renderer::Impl::DrawScreenInterface(int w, int h) {
    auto* source = world.FindService<UiDrawSource>();
    if (!source) return;
    uiList.Clear();
    source->CollectScreen(uiList, alpha);
    uiAtlas.Pack(uiList);
    Regroup(uiList, uiDraws, uiGrouped);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    DrawUiList(uiGrouped, glm::ortho(0.0f, float(w), 0.0f, float(h), -1.0f, 1.0f), 0, false);
}

}  // namespace engine::gl
