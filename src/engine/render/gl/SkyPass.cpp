// The sky: a dome of unit directions round the eye, drawn after the opaque scene at the far end of the
// depth range so that only uncovered pixels pay for it.

#include <algorithm>
#include <cmath>

#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

constexpr int kDomeSegments = 48;
constexpr int kDomeRings = 24;  // evenly spaced in texture rows, so that rows interpolate exactly

std::shared_ptr<Mesh> BuildDome() {
    auto dome = Mesh::Make("sky dome");
    for (int r = 0; r <= kDomeRings + 1; ++r) {
        // The last ring closes the bowl far below the horizon, with the texture's bottom row.
        const float v = std::min(1.0f, float(r) / float(kDomeRings));
        const float elevation = (r <= kDomeRings ? SkyElevationOfRow(v) : -90.0f) * kDegToRad;
        for (int s = 0; s <= kDomeSegments; ++s) {
            const float u = float(s) / float(kDomeSegments);
            const float a = u * 2.0f * kPi;
            dome->positions.emplace_back(std::sin(a) * std::cos(elevation), std::sin(elevation),
                                         std::cos(a) * std::cos(elevation));
            dome->uvs.emplace_back(u, v);
        }
    }
    const std::uint32_t stride = kDomeSegments + 1;
    for (std::uint32_t r = 0; r <= kDomeRings; ++r)
        for (std::uint32_t s = 0; s < kDomeSegments; ++s) {
            const std::uint32_t i = r * stride + s;
            dome->indices.insert(dome->indices.end(),
                                 {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
        }
    dome->MarkChanged();
    return dome;
}

constexpr int kCoverSearchSteps = 10;  // halvings in the search for the water's top edge on the screen

/// Whether an opaque water covers the part of the picture from its bottom up to `top` (-1..1, the
/// picture's own units), so that no pixel of the sky could show there: the part's corners, traced from the
/// near plane to the far one, all cross the water's plane inside its rectangle. Part and rectangle are
/// both convex, so what holds for the corners holds for every pixel.
bool WaterCovers(const Renderer::Impl& r, const View& view, const WaterSurface& water, float top = 1.0f) {
    const auto* surface = water.object().TryGet<MeshRenderer>();
    if (!surface || !surface->enabled() || !surface->mesh || !view.camera->Sees(water.object().layer))
        return false;
    for (const auto& m : surface->materials)
        if (!m || m->blend != BlendMode::Opaque) return false;
    const Mat4 pose = r.PoseOf(water.object());
    const Bounds box = surface->mesh->bounds.Transformed(pose);
    const float height = pose[3].y;
    const Mat4 unproject = glm::inverse(view.viewProjection);
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, top}) {
            const Vec4 n = unproject * Vec4(x, y, -1.0f, 1.0f);
            const Vec4 f = unproject * Vec4(x, y, 1.0f, 1.0f);
            if (n.w <= 0.0f || f.w <= 0.0f) return false;
            const Vec3 a = Vec3(n) / n.w, b = Vec3(f) / f.w;
            if (a.y <= height || b.y >= height) return false;
            const Vec3 hit = a + (b - a) * ((a.y - height) / (a.y - b.y));
            if (hit.x <= box.min.x || hit.x >= box.max.x || hit.z <= box.min.z || hit.z >= box.max.z)
                return false;
        }
    return true;
}

/// The first row of pixels from the bottom that the water may leave uncovered: the rows below it are the
/// water's alone. 0 when the water covers no bottom part of the picture; the height when it covers all.
int FirstOpenRow(const Renderer::Impl& r, const View& view) {
    int open = 0;
    for (const WaterSurface* w : r.scene.waters) {
        if (WaterCovers(r, view, *w)) return view.height;
        if (!WaterCovers(r, view, *w, -1.0f)) continue;
        // The covered part grows from the bottom up to the water's far edge or the horizon: halve the
        // rows between what is known covered and what is not.
        float covered = -1.0f, uncovered = 1.0f;
        for (int i = 0; i < kCoverSearchSteps; ++i) {
            const float middle = 0.5f * (covered + uncovered);
            (WaterCovers(r, view, *w, middle) ? covered : uncovered) = middle;
        }
        open = std::max(open, int(std::floor((covered + 1.0f) * 0.5f * float(view.height))));
    }
    return open;
}

}  // namespace

void Renderer::Impl::DrawSky(const View& view) {
    Sky* sky = scene.sky;
    if (!sky || !sky->material) return;
    // Looking down on the flat, the water fills the lower part of the picture, often all of it: there the
    // dome would only be tested against the depth of every pixel and thrown away.
    const int firstRow = view.reflection ? 0 : FirstOpenRow(*this, view);
    if (firstRow >= view.height) return;
    if (firstRow > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, firstRow, view.width, view.height - firstRow);
    }
    if (!skyDome) skyDome = BuildDome();
    Program& program = shaders.Get(sky->material->shader, view.variant & kLinearOut);
    glUseProgram(program.id());
    BindMaterial(program, *sky->material, view);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // seen from inside, and mirrored in the water: either winding
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    GpuMesh& gpu = cache.Mesh(skyDome);
    glBindVertexArray(gpu.vao.get());
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
    stats.triangles += gpu.indexCount / 3;
}

}  // namespace engine::gl
