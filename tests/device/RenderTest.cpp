// Draws a small scene of the flat offscreen and checks the picture: sky, reflecting water, lit meshes,
// a skinned figure bent by hand, a mirror showing another camera's picture, and the frame's cost.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Builds one scene and draws it offscreen at 1280 by 720, first to judge single pixels of the
// finished picture, then to time frames under rising load. TestScene fills a world and keeps
// pointers to the parts the tests move or look up, and a renderer made on that world draws it. A
// change to the scene is followed by World::Step and then CaptureStep before Draw. Pixels read
// back go into a Picture, which is sampled at points the main camera projects from world
// positions, so the expectations follow the scene's layout.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kWaterHeight = 0.15f;
// Where the glowing ball hovers. The scene and the reflection check both use it; the directional
// light is turned separately.
const Vec3 kSunPosition{99.5f, 3.2f, 97.0f};
constexpr int kMirrorOnlyLayer = 5;

// Plain ints, so a difference such as r - b may go negative.
struct Rgb {
    int r, g, b;
};

// A frame as read back: four bytes a pixel, top row first.
class Picture {
  public:
    Picture(std::vector<std::uint8_t> rgba, int w, int h) : rgba_(std::move(rgba)), w_(w), h_(h) {}
    /// The pixel at a screen point from the bottom left.
    Rgb At(Vec2 p) const {
        // Screen points count y upwards but rows run downwards, so y is flipped: in a picture 720
        // high, y 0 reads row 719. Clamping makes a point outside the picture read the nearest
        // border pixel instead of memory past the buffer.
        const int x = std::clamp(int(p.x), 0, w_ - 1), y = std::clamp(h_ - 1 - int(p.y), 0, h_ - 1);
        const std::uint8_t* px = &rgba_[(std::size_t(y) * w_ + x) * 4];
        return {px[0], px[1], px[2]};
    }
    // Counts colours roughly: it takes one pixel in 97 and keeps five bits a channel, so faint
    // shading differences do not count. A row of 1280 is no multiple of 97, so the samples shift
    // sideways from row to row instead of forming columns.
    int DistinctColours() const {
        std::vector<std::uint32_t> seen;
        for (std::size_t i = 0; i < rgba_.size(); i += 4 * 97)
            seen.push_back(std::uint32_t(rgba_[i] >> 3) << 10 | std::uint32_t(rgba_[i + 1] >> 3) << 5 |
                           (rgba_[i + 2] >> 3));
        // std::unique drops only equal neighbours, so the keys must be sorted first.
        std::sort(seen.begin(), seen.end());
        return int(std::unique(seen.begin(), seen.end()) - seen.begin());
    }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

  private:
    std::vector<std::uint8_t> rgba_;
    int w_, h_;
};

std::shared_ptr<Material> LitMaterial(const char* hex) {
    auto m = Material::Make("Lit", hex);
    m->SetColour("_Color", HexColor(hex));
    return m;
}

/// A small figure: a coral body, a head and dark hair, weighted to hips, spine and head by height.
struct Figure {
    // These point into the world the figure was built in and must not outlive it.
    Object* root;
    Object* spine;
    Object* head;
};

Figure BuildFigure(World& world, Vec3 at) {
    auto mesh = Mesh::Make("figure");
    // The part colours are baked into the mesh, converted to linear by hand, while the material
    // put on it below is plain white.
    const Vec4 dress = Vec4(SrgbToLinear(Vec3(HexColor("#E8504F"))), 1);
    const Vec4 skin = Vec4(SrgbToLinear(Vec3(HexColor("#F6D7C3"))), 1);
    const Vec4 hair = Vec4(SrgbToLinear(Vec3(HexColor("#3A2A2E"))), 1);
    mesh->Append(*shapes::Capsule(0.28f, 1.1f, 20, 6), glm::translate(Mat4(1.0f), Vec3(0, 0.55f, 0)), dress);
    mesh->Append(*shapes::Cylinder(0.42f, 0.5f, 24),
                 glm::scale(glm::translate(Mat4(1.0f), Vec3(0, 0.3f, 0)), Vec3(1, 1, 1)), dress);
    mesh->Append(*shapes::Sphere(0.22f, 20, 14), glm::translate(Mat4(1.0f), Vec3(0, 1.32f, 0)), skin);
    // Slightly larger than the head, but raised and pushed back, so the face still shows on the -z
    // side, where the main camera stands.
    mesh->Append(*shapes::Sphere(0.24f, 20, 14), glm::translate(Mat4(1.0f), Vec3(0, 1.36f, 0.05f)), hair);
    for (const Vec3& p : mesh->positions) {
        // The spine's share reaches 1 at height 0.75, before the head's starts at 1.05, so spine -
        // head is never negative and the weights sum to 1. At 0.55 a vertex gets half hips and
        // half spine; at 1.125, half spine and half head. Moving the ranges into each other would
        // break this.
        const float spine = glm::smoothstep(0.35f, 0.75f, p.y), head = glm::smoothstep(1.05f, 1.2f, p.y);
        // Indices 0, 1 and 2 mean hips, spine and head, in the order of the bones list below. The
        // fourth slot is filler with weight 0.
        mesh->boneIndices.push_back({0, 1, 2, 0});
        mesh->boneWeights.push_back({1.0f - spine, spine - head, head, 0.0f});
    }
    mesh->MarkChanged();

    Object& root = world.Create("Figure");
    root.transform().SetPosition(at);
    Object& hips = world.Create("Hips", &root);
    // Offsets are relative to the parent: the joints end up 0.3, 0.8 and 1.25 above the root, near
    // the heights where the weights change over.
    hips.transform().SetLocalPosition({0, 0.3f, 0});
    Object& spine = world.Create("Spine", &hips);
    spine.transform().SetLocalPosition({0, 0.5f, 0});
    Object& head = world.Create("Head", &spine);
    head.transform().SetLocalPosition({0, 0.45f, 0});
    auto& skinned = root.Add<SkinnedMeshRenderer>(mesh, LitMaterial("#FFFFFF"));
    skinned.bones = {Ref<Object>(hips), Ref<Object>(spine), Ref<Object>(head)};
    // Has to come after the bones are placed and listed, and before PoseFigure bends them, because
    // the pose at this moment becomes the one the mesh is undeformed in.
    skinned.BindToCurrentPose();
    root.Add<BlobShadow>();
    return {&root, &spine, &head};
}

/// The flat, the sky, a sun, some furniture, a figure and a mirror with its own camera.
struct TestScene {
    // The raw pointers below refer to objects of this world, so a scene should stay where it was
    // built and not be copied.
    World world;
    Camera* camera = nullptr;
    Figure figure{};
    Object* sun = nullptr;
    std::shared_ptr<RenderTexture> mirrorTexture;
    Object* mirrorGlass = nullptr;

    TestScene() {
        Object& cam = world.Create("Main Camera");
        cam.transform().SetPosition({99.5f, 8.5f, 80.0f});
        cam.transform().SetEuler({34.0f, 0.0f, 0.0f});
        camera = &cam.Add<Camera>();
        camera->fieldOfView = 75.0f;
        camera->farClip = 1000.0f;

        Object& light = world.Create("Sun");
        // The vector points from the scene up towards the sun; negated, it is the way the light
        // shines.
        light.transform().SetRotation(LookRotation(-glm::normalize(Vec3{-0.35f, 0.42f, 0.84f})));
        auto& l = light.Add<Light>();
        l.intensity = 0.65f;

        world.Create("Sky").Add<Sky>();

        Object& water = world.Create("Water");
        water.transform().SetPosition({99.0f, kWaterHeight, 99.0f});
        water.transform().SetLocalScale({15000.0f, 1.0f, 15000.0f});
        water.Add<MeshRenderer>(shapes::Plane(2.0f, 2.0f), Material::Make("Water", "water"));
        water.Add<WaterSurface>();

        // A glowing sun-coloured ball, hovering: its double must appear below it in the water.
        Object& ball = world.Create("Energy");
        ball.transform().SetPosition(kSunPosition);
        auto glow = Material::Make("Unlit", "energy");
        glow->SetColour("_Color", HexColor("#FFD66B"));
        ball.Add<MeshRenderer>(shapes::Sphere(0.45f), glow);

        // Rails: many identical pieces, one instanced draw.
        auto rail = shapes::Box({0.1f, 0.1f, 1.0f});
        auto railMaterial = Material::Make("Unlit", "rail");
        railMaterial->SetColour("_Color", HexColor("#8FF0FF"));
        // Two columns of twenty, at x 92 and 107, with 0.05 between pieces one unit long. Piece 7
        // lands at x 107, z 86 + 3 * 1.05 = 89.15. All share one mesh and one material, which the
        // draw call limit in the first test depends on.
        for (int i = 0; i < 40; ++i) {
            Object& r = world.Create("Rail");
            r.transform().SetPosition({92.0f + float(i % 2) * 15.0f, 0.7f, 86.0f + float(i / 2) * 1.05f});
            r.Add<MeshRenderer>(rail, railMaterial);
        }
        auto white = LitMaterial("#F4F1EA");
        auto coral = LitMaterial("#E8504F");
        auto stone = shapes::Box({1.0f, 1.0f, 1.0f});
        const Vec3 blocks[] = {{95.5f, 0.5f, 93.0f}, {103.5f, 0.8f, 95.0f}, {97.0f, 0.3f, 100.0f}};
        for (Vec3 p : blocks) {
            Object& b = world.Create("Block");
            b.transform().SetPosition(p);
            b.transform().SetEuler({0, 30.0f, 0});
            b.Add<MeshRenderer>(stone, white).castsShadow = true;
        }
        Object& pad = world.Create("Pad");
        pad.transform().SetPosition({101.5f, 0.4f, 90.0f});
        pad.Add<MeshRenderer>(shapes::Torus(0.6f, 0.12f), coral);
        pad.transform().SetEuler({90.0f, 0, 0});

        figure = BuildFigure(world, {99.0f, 0.0f, 89.0f});

        // A round mirror facing the main camera, its glass showing what a camera in front of it sees.
        Object& mirror = world.Create("Mirror");
        mirror.transform().SetPosition({104.0f, 1.8f, 92.0f});
        mirror.transform().SetEuler({0, -20.0f, 0});
        mirror.Add<MeshRenderer>(shapes::Torus(0.9f, 0.08f), LitMaterial("#FFFFFF"));
        Object& glass = world.Create("Glass", &mirror);
        mirrorTexture = RenderTexture::Make(256, 256, "mirror");
        auto glassMaterial = Material::Make("Unlit", "mirror glass");
        glassMaterial->SetPicture("_MainTexture", mirrorTexture);
        glass.Add<MeshRenderer>(shapes::RoundedPanel(1.8f, 1.8f, 0.9f, 0.0f, 12), glassMaterial);
        mirrorGlass = &glass;
        // Sits just in front of the glass and is turned round to look away from it, so the glass
        // lies behind it and stays out of its own picture.
        Object& eye = world.Create("Mirror Camera", &mirror);
        eye.transform().SetLocalPosition({0, 0, -0.2f});
        eye.transform().SetLocalEuler({0, 180.0f, 0});
        auto& mirrorCamera = eye.Add<Camera>();
        // The same texture the glass material shows: this camera writes it and the glass displays
        // it.
        mirrorCamera.target = mirrorTexture;
        mirrorCamera.fieldOfView = 60.0f;

        // Seen only in the mirror: the main camera leaves its layer out.
        Object& secret = world.Create("Seen In Mirror Only");
        secret.layer = kMirrorOnlyLayer;
        // Uses the mirror's final place and turn, so the mirror must be set up first. The box's
        // centre is 2.8 straight ahead of the mirror's eye, which puts green in the middle of the
        // glass.
        secret.transform().SetPosition(mirror.transform().TransformPoint({0, 0, -3.0f}));
        secret.Add<MeshRenderer>(shapes::Box(Vec3(2.5f)), LitMaterial("#30C050"));
        // Clears only bit 5 and leaves the other layers as they were. The mirror camera's mask is
        // not touched.
        camera->cullingMask &= ~(1u << kMirrorOnlyLayer);
    }

    // Sets absolute angles from t, so calls do not add up and equal t gives an equal pose. At t =
    // 1 the spine leans about 15 degrees and the head turns about 22.5.
    void PoseFigure(float t) {
        figure.spine->transform().SetLocalEuler({0, 0, 18.0f * std::sin(t)});
        figure.head->transform().SetLocalEuler({10.0f, 35.0f * std::sin(t * 0.7f), 0});
    }
};

std::string ShotPath(const char* name) {
    return std::string(HALVANE_BINARY_DIR) + "/shots/" + name;
}

TEST(RenderScene, DrawsSkyWaterReflectionFigureAndMirror) {
    // Declared before the renderer so that it is destroyed after it; the scene likewise outlives
    // the renderer that refers to its world.
    gl::OffscreenContext context(kWidth, kHeight);
    TestScene s;
    gl::Renderer renderer(s.world);
    auto& post = s.camera->object().Add<PostEffects>();
    post.bloom = true;
    post.bloomThreshold = 0.9f;
    post.bloomIntensity = 0.45f;
    s.PoseFigure(1.0f);
    s.world.Step();
    renderer.CaptureStep();
    renderer.Draw(kWidth, kHeight, 1.0f);
    // The first frame is discarded; both the statistics and the pixels come from this second one.
    const gl::FrameStats stats = renderer.Draw(kWidth, kHeight, 1.0f);
    Picture pic(renderer.ReadPixels(kWidth, kHeight), kWidth, kHeight);
    gl::SavePng(ShotPath("render-test.png"), kWidth, kHeight, pic.rgba());

    EXPECT_GT(pic.DistinctColours(), 60) << "the picture is nearly flat";
    const Vec2 screen{float(kWidth), float(kHeight)};
    const Vec3 ball = s.camera->WorldToScreen(kSunPosition, screen);
    // A flat mirror shows a point as if it lay equally far below the surface: 2 * 0.15 - 3.2 puts
    // the ball's double at y -2.9, and projecting that gives the pixel where the reflection
    // appears.
    const Vec3 mirrored =
        s.camera->WorldToScreen({kSunPosition.x, 2 * kWaterHeight - kSunPosition.y, kSunPosition.z}, screen);
    const Rgb above = pic.At(ball), below = pic.At(mirrored);
    // Same row as the reflection but 260 pixels to the left, clear of the ball's double.
    const Rgb water = pic.At(Vec2(mirrored) + Vec2(-260.0f, 0.0f));
    // The ball's own colour has red 148 above blue. The limit for the reflection is lower, leaving
    // room for the water to dim it.
    EXPECT_GT(above.r - above.b, 60) << "the ball itself is warm";
    EXPECT_GT(below.r - below.b, 30) << "its reflection shows below the waterline";
    EXPECT_LT(water.r - water.b, 10) << "the water beside it mirrors the blue sky";
    const Rgb glass = pic.At(s.camera->WorldToScreen(s.mirrorGlass->transform().position(), screen));
    // The hidden box's colour has green 144 above red, and nothing but the mirror's view can bring
    // it to this pixel.
    EXPECT_GT(glass.g - glass.r, 40) << "the mirror shows what its own camera sees";
    EXPECT_GT(stats.drawCalls, 5);
    // Forty rails drawn singly in just two views would already take 80 calls.
    EXPECT_LT(stats.drawCalls, 60) << "the forty rails should be one instanced draw per view";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Interface panels over the picture, as a hub screen has: a few dozen frosted quads.
class PanelInterface final : public UiDrawSource {
  public:
    void CollectWorld(UiDrawList&, float) override {}
    void CollectScreen(UiDrawList& out, float) override {
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // Ten columns by four rows: panel 23 is column 3, row 2, at x 380, y 140. The last panel
        // ends at 1200 by 244, inside the picture.
        for (int i = 0; i < 40; ++i) {
            const float x = 20.0f + float(i % 10) * 120.0f, y = 20.0f + float(i / 10) * 60.0f;
            const Vec3 c[4] = {{x, y, 0}, {x + 100, y, 0}, {x + 100, y + 44, 0}, {x, y + 44, 0}};
            out.AddQuad(nullptr, c, uvs, Vec4(1, 1, 1, 0.7f));
        }
    }
};

/// Sparks round the figure, drawn the way a particle effect's quads are: many, additive, alike.
void AddSparks(World& world, int count) {
    auto quad = shapes::Quad(0.15f, 0.15f);
    auto glow = Material::Make("Additive", "spark");
    glow->SetColour("_Color", HexColor("#FFD66B"));
    glow->doubleSided = true;
    for (int i = 0; i < count; ++i) {
        Object& spark = world.Create("Spark");
        // Each step turns about 137.5 degrees, so neighbours in the sequence land far apart.
        // Radius repeats every 17 sparks and height every 23, so no pair of the two recurs within
        // 391, more than the 300 used here.
        const float a = float(i) * 2.39996f, r = 0.6f + float(i % 17) * 0.12f;
        spark.transform().SetPosition(
            {99.0f + std::cos(a) * r, 0.3f + float(i % 23) * 0.1f, 89.0f + std::sin(a) * r});
        spark.Add<MeshRenderer>(quad, glow);
    }
}

TEST(RenderScene, FrameTimeAtHdOnSoftwareRenderer) {
    gl::OffscreenContext context(kWidth, kHeight);
    TestScene s;
    AddSparks(s.world, 300);
    s.world.AddService<PanelInterface>();
    gl::Renderer renderer(s.world);
    auto& post = s.camera->object().Add<PostEffects>();
    renderer.CaptureStep();
    renderer.Draw(kWidth, kHeight, 1.0f);
    context.Finish();

    // Steps at 30 a second, frames at 60: every other frame captures a new step.
    // Each frame is timed to the end of its drawing; the median stands up to a busy machine.
    auto measure = [&](const char* what) {
        constexpr int kFrames = 40;
        renderer.Draw(kWidth, kHeight, 1.0f);  // warms up whatever the settings need
        // Waits for the drawing to end, so that warming up is not charged to the first timed
        // frame.
        context.Finish();
        std::vector<double> times;
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            // Even frames include posing, stepping and capturing in their time; odd ones draw the
            // same step again, further along.
            if (i % 2 == 0) {
                s.PoseFigure(float(i) * 0.1f);
                s.world.Step();
                renderer.CaptureStep();
            }
            renderer.Draw(kWidth, kHeight, i % 2 == 0 ? 0.5f : 1.0f);
            context.Finish();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        const gl::FrameStats& stats = renderer.lastStats();
        // With 40 sorted times, index 20 is the upper of the two middle ones. Times are only
        // printed; the test can fail on draw calls alone, taken from the last frame.
        std::printf("%s: median %.2f ms a frame (best %.2f), %d draw calls, %d triangles\n", what,
                    times[kFrames / 2], times.front(), stats.drawCalls, stats.triangles);
        EXPECT_LE(stats.drawCalls, 200) << what;
    };
    measure("plain");
    // Settings build up from run to run: bloom stays on for the mirrors' run, so the order of the
    // measurements matters.
    post.bloom = true;
    measure("with bloom");
    // The hub's seven mirrors, each with a live picture of 256 pixels redrawn every third frame.
    for (int i = 0; i < 6; ++i) {
        Object& eye = s.world.Create("Mirror Camera");
        eye.transform().SetPosition({60.0f + float(i) * 8.0f, 1.8f, 94.0f});
        eye.transform().SetEuler({0, 180.0f, 0});
        auto& c = eye.Add<Camera>();
        c.target = RenderTexture::Make(256, 256);
        c.refreshInterval = 3;
    }
    // The search starts at the mirror holding the glass, because the six cameras just made carry
    // the same name.
    s.mirrorGlass->parent()->FindInTree("Mirror Camera")->Get<Camera>().refreshInterval = 3;
    measure("with bloom and seven mirrors");
}

}  // namespace
}  // namespace engine
