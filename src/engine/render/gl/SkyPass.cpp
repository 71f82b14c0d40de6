// The sky: a dome of unit directions round the eye, drawn after the opaque scene at the far end of the
// depth range so that only uncovered pixels pay for it.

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
            dome->positions.push_back({std::sin(a) * std::cos(elevation), std::sin(elevation),
                                       std::cos(a) * std::cos(elevation)});
            dome->uvs.push_back({u, v});
        }
    }
    const std::uint32_t stride = kDomeSegments + 1;
    for (std::uint32_t r = 0; r <= kDomeRings; ++r)
        for (std::uint32_t s = 0; s < kDomeSegments; ++s) {
            const std::uint32_t i = r * stride + s;
            dome->indices.insert(dome->indices.end(), {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
        }
    dome->MarkChanged();
    return dome;
}

}  // namespace

void Renderer::Impl::DrawSky(const View& view) {
    Sky* sky = scene.sky;
    if (!sky || !sky->material) return;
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
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
    stats.triangles += gpu.indexCount / 3;
}

}  // namespace engine::gl
