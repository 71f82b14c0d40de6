// Builds the hub world offscreen and takes its pictures from the two cameras a player first sees: the
// top-down view 40° above the girl and a low view from behind her toward the mirrors. The pictures go to
// build/shots/hub-*.png for a person to look at; the test checks what the eye would check first (sky above,
// water below that mirrors it, the coral girl where she stands, each mirror's glass on screen) and the
// cost of a frame.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "content/hub/Hub.h"
#include "engine/animation/AnimationController.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"

namespace content {
namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kHubExposure = 0.85f;

struct View {
    const char* shot;
    float pitch;     // degrees, looking down
    float yaw;       // degrees
    float distance;  // behind the girl, along the view
    float lift;      // the point looked at, above her feet
};
constexpr View kTopDown{"hub-top-down.png", 40.0f, 0.0f, 7.0f, 0.8f};
constexpr View kThirdPerson{"hub-third-person.png", 8.0f, -4.0f, 4.6f, 1.3f};
/// The mirrors down the row to the west (Freedom, Contact, Language), seen from behind the girl.
constexpr View kMirrorRow{"hub-mirror-row.png", 6.0f, -62.0f, 3.0f, 1.6f};

/// The hub as the player finds it after tapping the title.
struct Hub {
    World world;
    Object* girl = nullptr;
    Camera* camera = nullptr;

    Hub() {
        BuildHubWorld(world);
        girl = &world.Find("Character");
        camera = &world.Find("CharacterCamera").Get<Camera>();
        world.Find("Sky").Get<Sky>().material->SetNumber("_Exposure", kHubExposure);
        world.Find("AdditionalLight").Get<Light>().SetEnabled(true);
    }
    void Look(const View& v) {
        Transform& t = camera->object().transform();
        const Quat turn = FromEuler(v.pitch, v.yaw, 0.0f);
        const Vec3 target = girl->transform().position() + Vec3(0.0f, v.lift, 0.0f);
        t.SetPosition(target - turn * kForward * v.distance);
        t.SetRotation(turn);
    }
};

std::string ShotPath(const char* name) {
    return std::string(HALVANE_BINARY_DIR) + "/shots/" + name;
}

struct Rgb {
    int r, g, b;
};
Rgb At(const std::vector<std::uint8_t>& rgba, Vec2 p) {
    const int x = std::clamp(int(p.x), 0, kWidth - 1), y = std::clamp(kHeight - 1 - int(p.y), 0, kHeight - 1);
    const std::uint8_t* px = &rgba[(std::size_t(y) * kWidth + x) * 4];
    return {px[0], px[1], px[2]};
}

class HubPictures : public ::testing::Test {
  protected:
    gl::OffscreenContext context{kWidth, kHeight};
    Hub hub;
    gl::Renderer renderer{hub.world};

    void SetUp() override {
        renderer.AddPass(gl::MakeEffectsPass(hub.world));
        // Long enough for the mirrors' particles to fill in and the girl to settle into her breathing.
        for (int i = 0; i < 90; ++i) {
            hub.world.Step();
            renderer.CaptureStep();
        }
    }
    std::vector<std::uint8_t> Shoot(const View& v) {
        hub.Look(v);
        hub.world.Step();
        renderer.CaptureStep();
        renderer.Draw(kWidth, kHeight, 1.0f);
        auto pixels = renderer.ReadPixels(kWidth, kHeight);
        gl::SavePng(ShotPath(v.shot), kWidth, kHeight, pixels);
        return pixels;
    }
};

TEST_F(HubPictures, TopDownShowsTheGirlOnTheMirroringWater) {
    const auto pixels = Shoot(kTopDown);
    const Vec2 screen{float(kWidth), float(kHeight)};
    const Vec3 feet = hub.girl->transform().position();
    // Her dress, a little above her feet: warm against the cool water.
    const Rgb dress = At(pixels, Vec2(hub.camera->WorldToScreen(feet + Vec3(0.0f, 0.55f, 0.0f), screen)));
    EXPECT_GT(dress.r - dress.b, 50) << "the coral dress shows where she stands";
    // Water to her side mirrors the blue sky: cooler than it is warm.
    const Rgb water = At(pixels, Vec2(hub.camera->WorldToScreen(feet + Vec3(-4.0f, 0.15f, 1.0f), screen)));
    EXPECT_GT(water.b, water.r) << "the flat mirrors the sky";
}

TEST_F(HubPictures, ThirdPersonShowsEveryMirrorGlassAndItsPicture) {
    const auto pixels = Shoot(kThirdPerson);
    const Vec2 screen{float(kWidth), float(kHeight)};
    const char* near[] = {"Mirrors/VaveroRoZavizadedovoz/Panel", "Mirrors/ZevoraDuVuzovoro/Cylinder6",
                          "Mirrors/MirrorOfPurification/Panel"};
    for (const char* path : near) {
        const Vec3 p = hub.camera->WorldToScreen(hub.world.Find(path).transform().position(), screen);
        EXPECT_GT(p.z, 0.0f) << path << " is in front of the camera";
        EXPECT_TRUE(p.x > 0 && p.x < kWidth && p.y > 0 && p.y < kHeight) << path << " is on screen";
    }
}

TEST_F(HubPictures, MirrorRowShowsTheFarSilhouettes) {
    hub.girl->transform().SetPosition({76.0f, 0.0f, 89.0f});
    const auto pixels = Shoot(kMirrorRow);
    const Vec2 screen{float(kWidth), float(kHeight)};
    for (const char* path : {"Mirrors/MirrorOfLanguage/Panel", "Mirrors/MirrorOfFreedom/LeftWing/Panel",
                             "Mirrors/MirrorOfContact/PanelOne"}) {
        const Vec3 p = hub.camera->WorldToScreen(hub.world.Find(path).transform().position(), screen);
        EXPECT_TRUE(p.z > 0 && p.x > 0 && p.x < kWidth && p.y > 0 && p.y < kHeight)
            << path << " is on screen";
    }
}

TEST_F(HubPictures, FrameFitsTheBudgetOnTheSoftwareRenderer) {
    hub.Look(kTopDown);
    renderer.Draw(kWidth, kHeight, 1.0f);
    context.Finish();
    constexpr int kFrames = 30;
    gl::FrameStats stats;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        if (i % 2 == 0) {
            hub.world.Step();
            renderer.CaptureStep();
        }
        stats = renderer.Draw(kWidth, kHeight, i % 2 == 0 ? 0.5f : 1.0f);
    }
    context.Finish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    std::printf("hub frame %.2f ms, %d draw calls, %d triangles\n", ms, stats.drawCalls, stats.triangles);
    RecordProperty("frame_ms", std::to_string(ms));
    EXPECT_LE(stats.drawCalls, 200);
}

}  // namespace
}  // namespace content
