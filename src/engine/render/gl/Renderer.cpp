/*
 * Draws a whole frame: it gathers the scene, draws the cameras in order, those with a texture
 * target first, and puts the screen interface on top. For each camera a `View` is built with its
 * matrices, lights, effects and framebuffer, and `DrawScene` then draws solid things, water, sky,
 * transparent things and the added passes in that order. The uniform block, the item lists and the
 * GL state are shared by all pictures, so a picture drawn inside another must have them set back
 * afterwards. The GL context must be current throughout.
 */
#include "engine/render/gl/Renderer.h"

#include <algorithm>

#include "engine/render/Frustum.h"
#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

constexpr float kSunStrength = 1.6f;  // a light of intensity 1 reads as a clear midday
constexpr float kPointStrength = 1.2f;

// Scales after decoding, because light adds up only in linear values; alpha is passed on unscaled.
Vec4 Linear(Vec4 srgb, float scale = 1.0f) {
    return Vec4(SrgbToLinear(Vec3(srgb)) * scale, srgb.w);
}

}  // namespace

Renderer::Impl::Impl(World& w) : world(w) {
    RequireGles3();
    // The sample count is that of the bound framebuffer, so the window's own must be bound before
    // asking. A count of 0 or 1 means no multisampling, and edges are then smoothed by the post
    // pass.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &defaultSamples);
    edgeFilter = defaultSamples <= 1;
    frameBlock = Buffer(NewBuffer());
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock.get());
    // Only reserves the storage; `UploadFrame` writes into it with `glBufferSubData`, which cannot
    // make a buffer grow.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    instances = Buffer(NewBuffer());
}

Renderer::Renderer(World& world) : impl_(std::make_unique<Impl>(world)) {}
Renderer::~Renderer() = default;

void Renderer::AddPass(std::unique_ptr<RenderPass> pass) {
    impl_->passes.push_back(std::move(pass));
}
void Renderer::CaptureStep() {
    impl_->CaptureStep();
}
FrameStats Renderer::Draw(int w, int h, float alpha) {
    return impl_->Draw(w, h, alpha);
}
const FrameStats& Renderer::lastStats() const {
    return impl_->stats;
}

// Reads the window's framebuffer, so it belongs after a `Draw` and before the buffers are swapped.
std::vector<std::uint8_t> Renderer::ReadPixels(int w, int h) const {
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first.
    const std::size_t row = std::size_t(w) * 4;
    std::vector<std::uint8_t> line(row);
    // Swaps rows from the outside in: with 5 rows, 0 goes with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* a = pixels.data() + std::size_t(y) * row;
        std::uint8_t* b = pixels.data() + std::size_t(h - 1 - y) * row;
        std::copy(a, a + row, line.data());
        std::copy(b, b + row, a);
        std::copy(line.data(), line.data() + row, b);
    }
    return pixels;
}

FrameStats Renderer::Impl::Draw(int w, int h, float share) {
    // Passes are initialised together on the first call, so they must be added before it.
    if (!passesReady) {
        for (auto& pass : passes) pass->Initialize();
        passesReady = true;
    }
    // Cleared before the clock begins, since the clock counts calls from the figure it finds here.
    stats = {};
    if (w <= 0 || h <= 0) return stats;  // a minimised window: nothing to draw into
    clock.Begin(stats, PassTimingOn());
    // With a share of 0.25, the clock below stands three quarters of a step behind the world's
    // time.
    alpha = glm::clamp(share, 0.0f, 1.0f);
    // Poses lag one step behind the simulation; the clock of ripples and clouds lags with them.
    seconds = float(world.time() - World::kStep * (1.0 - double(alpha)));
    Gather();

    std::vector<const Camera*> order(scene.cameras.begin(), scene.cameras.end());
    // Cameras with a target come first, so that their textures are ready when the screen's cameras
    // show them. Within each group the lower depth is drawn first, and equal depths keep the
    // scene's order.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        if ((a->target != nullptr) != (b->target != nullptr)) return a->target != nullptr;
        return a->depth < b->depth;
    });
    bool drewScreen = false;
    std::uint64_t turn = 0;  // staggers target cameras that skip frames
    for (const Camera* cam : order) {
        if (cam->target && cam->refreshInterval > 1) {
            const auto interval = std::uint64_t(cam->refreshInterval);
            // `turn` grows for each such camera, due or not, which spreads them over frames. With
            // two cameras of interval 3, the first draws on frame 0 and the second on frame 2. A
            // camera whose target has no current picture draws at once.
            const bool due = (frameCount + turn++) % interval == 0 || !cache.HasTarget(cam->target);
            if (!due) continue;
        }
        {
            PassScope timed(clock, cam->target ? FramePass::Targets : FramePass::Other);
            RenderCamera(*cam, w, h);
        }
        drewScreen = drewScreen || !cam->target;
    }
    // The last camera may have left another framebuffer bound, and the interface belongs on the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    if (!drewScreen) {
        const Vec4 c = scene.sky ? scene.sky->look.horizon : Vec4(0, 0, 0, 1);
        glClearColor(c.x, c.y, c.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    {
        PassScope timed(clock, FramePass::ScreenUi);
        DrawScreenInterface(w, h);
    }
    // Ends the timing before the sweeping below, so that housekeeping is charged to no part.
    clock.End();
    if (++frameCount % kSweepEvery == 0) {
        cache.Sweep();
        ForgetPosedMeshes();
        ForgetMaterials();
        uiAtlas.ForgetLost();
        // Reflections are kept by the index of the water's object; those whose water has left the
        // scene are dropped.
        for (auto it = reflections.begin(); it != reflections.end();) {
            const bool used =
                std::any_of(scene.waters.begin(), scene.waters.end(),
                            [&](const WaterSurface* w) { return w->object().id().index == it->first; });
            it = used ? std::next(it) : reflections.erase(it);
        }
    }
    return stats;
}

void Renderer::Impl::SetupLights(Vec3 eye) {
    // Without a directional light the sun stays black, with 0 in the direction's last component.
    frame.sunDirection = Vec4(0, 1, 0, 0);
    frame.sunColor = Vec4(0);
    for (const Light* l : scene.lights)
        if (l->type == LightType::Directional) {
            // The light shines along the third axis of its pose, so the way towards the sun is the
            // opposite. Only the first directional light counts.
            towardSun = -SafeNormalize(Vec3(PoseOf(l->object())[2]));
            frame.sunDirection = Vec4(towardSun, 1.0f);
            frame.sunColor = Linear(l->color, l->intensity * kSunStrength);
            break;
        }
    std::vector<std::pair<float, const Light*>> points;
    for (const Light* l : scene.lights)
        if (l->type == LightType::Point && l->range > 0.0f)
            points.emplace_back(SquareDistance(l->transform().position(), eye), l);
    // Keeps the four point lights nearest to the eye; squared distances give the same order
    // without a root. The ranking uses the transform, while the position handed on is that of the
    // drawn pose.
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (int i = 0; i < 4; ++i) {
        if (i < int(points.size())) {
            const Light& l = *points[std::size_t(i)].second;
            frame.pointPosition[i] = Vec4(Vec3(PoseOf(l.object())[3]), l.range);
            frame.pointColor[i] = Linear(l.color, l.intensity * kPointStrength);
        } else {
            // The block still holds the previous camera's lights, so unused places must be
            // blanked.
            frame.pointPosition[i] = Vec4(0);
            frame.pointColor[i] = Vec4(0);
        }
    }
    const SkyLook look = scene.sky ? scene.sky->look : SkyLook{};
    const float hazeStart = scene.sky ? scene.sky->hazeStart : 220.0f;
    const float hazeEnd = scene.sky ? scene.sky->hazeEnd : 900.0f;
    const Vec4 ground = scene.sky ? scene.sky->groundLight : HexColor("#F4F1EA");
    const float groundShare = scene.sky ? scene.sky->groundLightShare : 0.45f;
    frame.skyZenith = Linear(look.zenith);
    // The haze's start and end travel in the spare last components of the horizon and ground
    // colours.
    frame.skyHorizon = Vec4(SrgbToLinear(Vec3(look.horizon)), hazeStart);
    frame.groundColor = Vec4(SrgbToLinear(Vec3(ground)) * groundShare, hazeEnd);
}

// Must run again after anything that may have changed the block or its binding, such as a
// reflection or an added pass. The clock rides in the last component of the camera position; a
// 1280 by 720 picture gives 1/1280, 1/720, 1280, 720 as the viewport.
void Renderer::Impl::UploadFrame(const View& view) {
    frame.viewProjection = view.viewProjection;
    frame.cameraPosition = Vec4(view.eye, seconds);
    frame.clipPlane = view.clipPlane;
    frame.viewport =
        Vec4(1.0f / float(view.width), 1.0f / float(view.height), float(view.width), float(view.height));
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock.get());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &frame);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, frameBlock.get());
}

void Renderer::Impl::ApplyFaces(const View& view) {
    glFrontFace(view.flipFaces ? GL_CW : GL_CCW);
}

void Renderer::Impl::RenderCamera(const Camera& camera, int w, int h) {
    View view;
    view.camera = &camera;
    const Mat4 pose = PoseOf(camera.object());
    view.eye = Vec3(pose[3]);
    // The axes are normalised first, because a scale in the camera's pose would otherwise spoil
    // the rotation taken from them.
    const Quat turn = glm::normalize(glm::quat_cast(
        glm::mat3(SafeNormalize(Vec3(pose[0])), SafeNormalize(Vec3(pose[1])), SafeNormalize(Vec3(pose[2])))));
    view.view = Camera::ViewMatrix(view.eye, turn);
    view.nearClip = camera.nearClip;
    view.farClip = camera.farClip;
    view.mask = camera.cullingMask;
    view.screen = !camera.target;
    view.width = camera.target ? std::max(1, camera.target->width) : w;
    view.height = camera.target ? std::max(1, camera.target->height) : h;
    view.projection = Camera::Perspective(camera.fieldOfView, float(view.width) / float(view.height),
                                          camera.nearClip, camera.farClip);
    if (camera.target) {
        // Drawn upside down, so that the texture's first row is the picture's top, as for images.
        view.projection = glm::scale(Mat4(1.0f), Vec3(1, -1, 1)) * view.projection;
        // Turning the picture over reverses the winding of every triangle, so front faces must be
        // told the other way round.
        view.flipFaces = true;
        view.variant |= kLinearOut | kNoReflection;
        view.drawingInto = camera.target.get();
    }
    view.viewProjection = view.projection * view.view;
    SetupLights(view.eye);

    // A screen camera takes the effects of the volume it names while that is active, else its own.
    const PostEffects* own = nullptr;
    if (!camera.target && camera.postEffects)
        own = camera.postEffects->object().activeInHierarchy() ? camera.postEffects.get() : nullptr;
    else if (!camera.target)
        own = camera.object().TryGet<PostEffects>();
    const PostEffects& effects = own && own->enabled() ? *own : noEffects;
    // Edge smoothing happens in the last post pass, so a window without multisampling takes this
    // way even when no effect is active.
    const bool postOn = !camera.target && (effects.active() || edgeFilter);
    Reflection reflection;
    if (!camera.target) {
        reflection = PlanReflection(view);
        view.reflectionTexture = reflection.texture();
    }

    bool offscreen = false;
    if (camera.target) {
        view.framebuffer = cache.Target(camera.target).fbo.get();
    } else if (postOn && BeginPost(w, h)) {
        offscreen = true;
        view.framebuffer = PostFramebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
    glViewport(0, 0, view.width, view.height);
    // Clearing obeys the write masks, so both are opened first; a closed depth mask would leave
    // the old depth in place.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield clear = 0;
    switch (camera.clear) {
        case ClearMode::Sky:
        case ClearMode::Color: {
            Vec4 c =
                camera.clear == ClearMode::Sky && scene.sky ? scene.sky->look.horizon : camera.clearColor;
            // The target's texture stores sRGB and the GL encodes whatever is written to it, so
            // the clear colour must be given as linear light.
            if (view.variant & kLinearOut) c = Vec4(SrgbToLinear(Vec3(c)), c.w);
            glClearColor(c.x, c.y, c.z, c.w);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case ClearMode::DepthOnly:
            clear = GL_DEPTH_BUFFER_BIT;
            break;
        case ClearMode::Keep:
            break;
    }
    if (clear) glClear(clear);
    DrawScene(view, reflection.water ? &reflection : nullptr);
    if (offscreen) {
        PassScope timed(clock, FramePass::Post);
        PreparePostVariants(effects, view);
        FinishPost(effects, view);
    }
}

// Draws one picture into the framebuffer already bound and cleared by the caller. With
// `reflection` given, the water's mirrored picture is drawn in the middle, between the solid
// things and the water that shows it.
void Renderer::Impl::DrawScene(View& view, const Reflection* reflection) {
    // The screen's picture is timed part by part; a mirror's or the water's goes whole to its own part.
    const bool parts = view.screen && !view.reflection;
    auto part = [&](FramePass p) { return parts ? p : clock.current(); };
    UploadFrame(view);
    ApplyFaces(view);
    {
        PassScope timed(clock, part(FramePass::Opaque));
        CollectItems(view);
        // The index where the water starts in the sorted list: with 40 solid items and 2 of water
        // it is 40, so the first draw takes 40 and the second the last 2.
        const std::size_t water = SortOpaque();
        DrawSolid(view, 0, water);
        if (reflection) {
            // The solid things before the water are handed over first: a software renderer's threads shade
            // them while this thread issues the reflection, which only the water needs.
            glFlush();
            // The reflection needs these lists for its own items, so the screen's are set aside
            // and swapped back afterwards. There is one spare pair, so only one picture can be
            // nested this way.
            std::swap(opaque, screenOpaque);
            std::swap(transparent, screenTransparent);
            {
                PassScope reflecting(clock, FramePass::Reflection);
                RenderReflection(view, *reflection);
            }
            std::swap(opaque, screenOpaque);
            std::swap(transparent, screenTransparent);
            // The reflection has its own target, size, matrices and winding; all four are set back
            // before the water is drawn.
            glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
            glViewport(0, 0, view.width, view.height);
            UploadFrame(view);
            ApplyFaces(view);
        }
        DrawSolid(view, water, opaque.size() - water);
        if (!view.reflection) DrawBlobShadows(view);
    }
    // The rest of the solid things (of the screen's picture, the water, and of its reflection) are most of a
    // frame's pixels: handed over now, they are shaded while this thread goes on with the transparent
    // things, instead of waiting until the picture changes target. A mirror's small picture is left whole.
    if (view.screen) glFlush();
    // Comes before the transparent things, which must blend over the sky.
    if (view.camera->clear == ClearMode::Sky) {
        PassScope timed(clock, part(FramePass::Sky));
        DrawSky(view);
    }
    {
        PassScope timed(clock, part(FramePass::Transparent));
        DrawTransparent(view);
    }
    {
        PassScope timed(clock, part(FramePass::Effects));
        // `frameCount` grows only at the end of `Draw`, so the first frame is given to the passes
        // as number 1.
        RenderPass::Context ctx{view.view,       view.projection, view.eye, alpha,
                                view.reflection, view.clipPlane,  &stats,   frameCount + 1};
        for (auto& pass : passes) {
            pass->DrawTransparent(ctx);
            UploadFrame(view);  // a pass may have bound its own buffers
        }
    }
    if (parts) {
        PassScope timed(clock, FramePass::WorldUi);
        DrawWorldInterface(view);
    }
    // The winding outlasts this picture, so it goes back to the GL's default for whatever is drawn
    // next.
    glFrontFace(GL_CCW);
}

}  // namespace engine::gl
