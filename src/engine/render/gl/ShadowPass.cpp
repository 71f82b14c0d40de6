// Soft blob shadows: one quad per figure laid on the ground (or on the water, where that is higher),
// all in one draw that darkens what is already there.

#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

constexpr float kLift = 0.01f;  // above the surface, against flicker
constexpr float kRenderedShadowStrength = 0.3f;
constexpr float kRenderedShadowGroundHeight = 0.0f;

// The texture coordinates run from -1 to 1 with zero at the centre, so their length is the
// distance from the middle as a share of the radius. Strength travels as the alpha of a black
// vertex colour, which the blend in DrawBlobShadows turns into darkening.
void AddDisc(UiDrawList& list, Vec3 center, float radius, float strength) {
    const Vec3 corners[4] = {center + Vec3(-radius, 0, -radius), center + Vec3(radius, 0, -radius),
                             center + Vec3(radius, 0, radius), center + Vec3(-radius, 0, radius)};
    const Vec2 uvs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    list.AddQuad(nullptr, corners, uvs, Vec4(0, 0, 0, strength));
}

}  // namespace

void Renderer::Impl::DrawBlobShadows(const View& view) {
    blobList.Clear();
    // Starts far below everything, so a scene without waters falls through to the ground height.
    float surface = -1e30f;
    for (const WaterSurface* w : scene.waters) surface = std::max(surface, PoseOf(w->object())[3].y);
    auto place = [&](Vec3 at, float radius, float strength, float ground, float fade) {
        // Water counts only when it lies less than one unit above the ground: over ground 0, a
        // surface at 0.4 gives floor 0.4, while one at 1.5 leaves it at 0.
        const float floor = std::max(ground, surface > ground && surface - ground < 1.0f ? surface : ground);
        const float rise = std::max(0.0f, at.y - floor);
        // With rise 1 and fade 4 the share is 0.75: the disc is 1.125 times as wide and has 0.75
        // of its strength.
        const float share = 1.0f - glm::clamp(rise / fade, 0.0f, 1.0f);
        if (share <= 0.0f) return;
        AddDisc(blobList, {at.x, floor + kLift, at.z}, radius * (1.0f + 0.5f * (1.0f - share)),
                strength * share);
    };
    for (const BlobShadow* b : scene.blobs) {
        if (!view.camera->Sees(b->object().layer)) continue;
        place(Vec3(PoseOf(b->object())[3]), b->radius, b->strength, b->groundHeight, b->fadeHeight);
    }
    for (const MeshRenderer* r : scene.meshes) {
        if (!r->castsShadow || !r->mesh || !view.camera->Sees(r->object().layer)) continue;
        const Bounds box = r->mesh->bounds.Transformed(PoseOf(r->object()));
        const Vec3 e = box.extents();
        place({box.center().x, box.min.y, box.center().z}, std::max(e.x, e.z) * 1.1f, kRenderedShadowStrength,
              kRenderedShadowGroundHeight, 4.0f);
    }
    if (blobList.indices.empty()) return;

    Program& program = shaders.Get("BlobShadow", 0);
    glUseProgram(program.id());
    glEnable(GL_BLEND);
    // The destination keeps one minus alpha of its colour, so strength 0.3 leaves 70 percent and
    // two overlapping discs leave 49. Destination alpha is kept.
    glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    Stream(blobStream, blobList);
    glDrawElements(GL_TRIANGLES, GLsizei(blobList.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.triangles += int(blobList.indices.size() / 3);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
