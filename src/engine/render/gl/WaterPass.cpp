// The water's reflection: the scene drawn again from the camera mirrored in the water plane, into a
// small texture that the water samples at its own screen position (shifted by the ripples). The small
// picture's edges are smoothed before the water magnifies it, or every rail and frame shows as steps.

#include <algorithm>
#include <cmath>

#include "engine/render/Frustum.h"
#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

constexpr float kClipBelowSurface = 0.05f;  // keeps feet that stand in the water in their own reflection
constexpr float kWaterSpan = 1.0f;          // the water mesh's half-width before scaling

}  // namespace

Reflection Renderer::Impl::PlanReflection(const View& main) {
    // The first water the camera sees and is above; one reflection a frame is what the budget allows.
    const Frustum frustum(main.viewProjection);
    for (const WaterSurface* w : scene.waters) {
        const Mat4 pose = PoseOf(w->object());
        const float y = pose[3].y;
        const auto* renderer = w->object().TryGet<MeshRenderer>();
        const Bounds box = renderer && renderer->mesh
                               ? renderer->mesh->bounds.Transformed(pose)
                               : Bounds::FromCenterExtents(Vec3(pose[3]), Vec3(kWaterSpan));
        if (main.eye.y > y && frustum.Intersects(box) && main.camera->Sees(w->object().layer)) {
            ReflectionTargets& targets = reflections[w->object().id().index];
            // The size is the picture's height; its width follows the camera, so that pixels stay square.
            const int pixelsHigh = std::max(16, w->reflectionSize);
            const int pixelsWide =
                std::max(16, int(std::lround(float(pixelsHigh) * float(main.width) / float(main.height))));
            GpuTarget& target = targets.drawn;
            if (target.width != pixelsWide || target.height != pixelsHigh || !target.fbo) {
                // Plain bytes of linear light: a rippled picture of a bright sky loses nothing to eight
                // bits, and a software renderer stores and fetches them far faster than sRGB ones.
                target.Create(pixelsWide, pixelsHigh, false);
                targets.smoothed.Create(pixelsWide, pixelsHigh, false);
            }
            return {w, y, &targets};
        }
    }
    return {};
}

void Renderer::Impl::RenderReflection(const View& main, const Reflection& plan) {
    const WaterSurface& water = *plan.water;
    const float height = plan.height;
    GpuTarget& target = plan.targets->drawn;
    View view = main;
    const Mat4 mirror{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 2.0f * height, 0, 1};
    view.view = main.view * mirror;
    view.viewProjection = view.projection * view.view;
    view.eye = Vec3(main.eye.x, 2.0f * height - main.eye.y, main.eye.z);
    view.width = target.width;
    view.height = target.height;
    view.reflection = true;
    view.flipFaces = !main.flipFaces;
    view.variant = kLinearOut | kClipPlane;
    view.clipPlane = Vec4(0, 1, 0, -(height - kClipBelowSurface));
    view.mask = main.mask & water.reflectionMask;
    view.maxDistance = water.reflectionDistance;
    view.reflectionTexture = 0;
    view.framebuffer = target.fbo.get();

    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo.get());
    glViewport(0, 0, target.width, target.height);
    const Vec3 horizon = scene.sky ? SrgbToLinear(Vec3(scene.sky->look.horizon)) : Vec3(0.7f);
    glClearColor(horizon.x, horizon.y, horizon.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawScene(view);
    SmoothReflection(*plan.targets);
}

void Renderer::Impl::SmoothReflection(ReflectionTargets& targets) {
    const GpuTarget& from = targets.drawn;
    GpuTarget& into = targets.smoothed;
    glBindFramebuffer(GL_FRAMEBUFFER, into.fbo.get());
    glViewport(0, 0, into.width, into.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    GLuint emptyVao = 0;
    glGenVertexArrays(1, &emptyVao);
    glBindVertexArray(emptyVao);
    Program& smooth = shaders.Get("ReflectionSmooth", kLinearOut);
    glUseProgram(smooth.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.color.get());
    glUniform1i(smooth.Location("u_Scene"), 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &emptyVao);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
