// The flight camera keeps the flyer whole in view: held in each corner of the flying space, on a 4:3, a
// 16:9 and a 21:9 screen, all of her and of the widest wings is on the screen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/GameObjectManager.h"

namespace {

// The angel's wings are the widest: no wing is more than this from its model's centre (the scene's sizes).
constexpr float kWingReach = 1.6f;
constexpr int kAngel = 5;

struct Screen {
    int width, height;
};

class FlightView : public ::testing::TestWithParam<Screen> {};

TEST_P(FlightView, SheStaysWholeInViewInEveryCornerOfTheFlyingSpace) {
    const Screen screen = GetParam();
    std::ostringstream out;
    playtest::Options options;
    options.width = screen.width;
    options.height = screen.height;
    playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    const auto run = [&](const std::string& line) {
        try {
            driver.Execute(line);
        } catch (const playtest::CommandError& e) {
            FAIL() << line << ": " << e.what();
        }
    };
    for (const char* line : {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1",
                             "pref MirrorOfFreedomTutorialProgressId 11", "pref CharacterLevel 12", "hub"})
        run(line);
    run("enter freedom 1 " + std::to_string(kAngel));
    run("wait 3");

    engine::World& world = driver.world();
    auto& objects = world.Find("Scripts").Get<game::GameObjectManager>();
    const engine::Camera& camera = *objects.characterCamera;
    const engine::Vec2 pixels{float(screen.width), float(screen.height)};
    for (const char* corner : {"-1 -1", "1 -1", "-1 1", "1 1"}) {
        run(std::string("stick ") + corner);
        run("wait 2.5");
        std::vector<engine::Vec3> points{objects.characterTransform->position(),
                                         objects.girlTransform->position()};
        for (const auto& wing :
             {objects.angelLeftWingParticleTransform, objects.angelRightWingParticleTransform})
            for (const engine::Vec3 axis : {wing->right(), wing->up(), wing->forward()}) {
                points.push_back(wing->position() + axis * kWingReach);
                points.push_back(wing->position() - axis * kWingReach);
            }
        for (const engine::Vec3& p : points) {
            const engine::Vec3 s = camera.WorldToScreen(p, pixels);
            EXPECT_GT(s.z, 0) << corner;
            EXPECT_TRUE(s.x >= 0 && s.x <= pixels.x && s.y >= 0 && s.y <= pixels.y)
                << "in the corner " << corner << " a point of her is drawn at " << s.x << ", " << s.y;
        }
    }
    run("stick off");
}

INSTANTIATE_TEST_SUITE_P(Screens, FlightView,
                         ::testing::Values(Screen{1024, 768}, Screen{1366, 768}, Screen{2520, 1080}),
                         [](const auto& info) {
                             const Screen& s = info.param;
                             return std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
