// The flight camera keeps the flyer whole in view: held in each corner of the flying space, on a 4:3, a
// 16:9 and a 21:9 screen, all of her and of the widest wings is on the screen; and it sits near enough that
// she fills a good share of the picture rather than a speck in the middle of the clouds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

class FlightView : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override {
        const Screen screen = GetParam();
        playtest::Options options;
        options.width = screen.width;
        options.height = screen.height;
        driver = std::make_unique<playtest::Driver>(options, std::make_unique<playtest::HalvaneSetup>());
        driver->SetOutput(out);
        for (const char* line :
             {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1",
              "pref MirrorOfFreedomTutorialProgressId 11", "pref CharacterLevel 12", "hub"})
            Run(line);
        Run("enter freedom 1 " + std::to_string(kAngel));
        Run("wait 3");
    }
    void Run(const std::string& line) {
        try {
            driver->Execute(line);
        } catch (const playtest::CommandError& e) {
            FAIL() << line << ": " << e.what();
        }
    }
    game::GameObjectManager& Objects() {
        return driver->world().Find("Scripts").Get<game::GameObjectManager>();
    }
    /// Where her pivots and the reach of both wings are drawn on this screen.
    std::vector<engine::Vec3> Drawn() {
        auto& objects = Objects();
        std::vector<engine::Vec3> points{objects.characterTransform->position(),
                                         objects.girlTransform->position()};
        for (const auto& wing :
             {objects.angelLeftWingParticleTransform, objects.angelRightWingParticleTransform})
            for (const engine::Vec3 axis : {wing->right(), wing->up(), wing->forward()}) {
                points.push_back(wing->position() + axis * kWingReach);
                points.push_back(wing->position() - axis * kWingReach);
            }
        const Screen screen = GetParam();
        const engine::Vec2 pixels{float(screen.width), float(screen.height)};
        for (engine::Vec3& p : points) p = Objects().characterCamera->WorldToScreen(p, pixels);
        return points;
    }

    std::ostringstream out;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_P(FlightView, SheStaysWholeInViewInEveryCornerOfTheFlyingSpace) {
    const Screen screen = GetParam();
    for (const char* corner : {"-1 -1", "1 -1", "-1 1", "1 1"}) {
        Run(std::string("stick ") + corner);
        Run("wait 2.5");
        for (const engine::Vec3& s : Drawn()) {
            EXPECT_GT(s.z, 0) << corner;
            EXPECT_TRUE(s.x >= 0 && s.x <= float(screen.width) && s.y >= 0 && s.y <= float(screen.height))
                << "in the corner " << corner << " a point of her is drawn at " << s.x << ", " << s.y;
        }
    }
    Run("stick off");
}

TEST_P(FlightView, HerWingsSpanAGoodShareOfThePictureHeight) {
    // At the middle of the flying space, against the screen's height (the angle every shape shares): the
    // widest wings reach across more than half of it, where from afar they were a small mark in the clouds.
    const Screen screen = GetParam();
    float left = float(screen.width), right = 0;
    for (const engine::Vec3& s : Drawn()) {
        left = std::min(left, s.x);
        right = std::max(right, s.x);
    }
    EXPECT_GT((right - left) / float(screen.height), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, FlightView,
                         ::testing::Values(Screen{1024, 768}, Screen{1366, 768}, Screen{2520, 1080}),
                         [](const auto& info) {
                             const Screen& s = info.param;
                             return std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
