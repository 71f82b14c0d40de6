// The fountain area's camera, on the real scenes: the character and all three fountains in view, from the
// entry and wherever she walks among them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/PurificationArea.h"

namespace {

/// How far inside the screen's edges, as a share of its size, a fountain must stand to count as framed.
constexpr float kMargin = 0.08f;

struct Screen {
    int width, height;
};

class PurificationView : public testing::TestWithParam<Screen> {};

// At every screen shape from 4:3 to 21:9.
TEST_P(PurificationView, FramesTheCharacterAndAllThreeFountains) {
    std::ostringstream out;
    playtest::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    playtest::Driver driver{options, std::make_unique<playtest::HalvaneSetup>()};
    driver.SetOutput(out);
    for (const char* line : {"pref FirstTimePlay 0", "hub", "put 88 0 89.5", "step 2", "stick 0 1", "wait 1",
                             "stick off", "until gameState 13 20"})
        driver.Execute(line);
    engine::Object& scripts = driver.world().Find("Scripts");
    const game::GameObjectManager& registry = scripts.Get<game::GameObjectManager>();
    const engine::Camera& camera = registry.characterCameraTransform->object().Get<engine::Camera>();
    const engine::Vec2 screen{float(options.width), float(options.height)};
    const auto framed = [&](engine::Vec3 at) {
        const engine::Vec3 p = camera.WorldToScreen(at, screen);
        return p.z > 0 && p.x > kMargin * screen.x && p.x < screen.x * (1 - kMargin) &&
               p.y > kMargin * screen.y && p.y < screen.y * (1 - kMargin);
    };
    // From the entry, and standing a little short of each fountain in turn (near enough would use it up).
    const engine::Vec3 stands[] = {game::kAreaCharacterPosition,
                                   game::kMainFountainPosition - engine::Vec3{0, 0, 3},
                                   game::kSmallFountainPositions[0] + engine::Vec3{3, 0, 0},
                                   game::kSmallFountainPositions[1] - engine::Vec3{3, 0, 0}};
    for (const engine::Vec3 stand : stands) {
        driver.Execute("put " + std::to_string(stand.x) + " 0 " + std::to_string(stand.z));
        driver.Execute("wait 4");
        const std::string where = "standing at " + std::to_string(stand.x) + ", " + std::to_string(stand.z);
        EXPECT_TRUE(framed(registry.characterTransform->position())) << "the character, " << where;
        EXPECT_TRUE(framed(game::kMainFountainPosition)) << "the main fountain, " << where;
        for (const engine::Vec3 small : game::kSmallFountainPositions)
            EXPECT_TRUE(framed(small))
                << "a small fountain at " << small.x << ", " << small.z << ", " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PurificationView,
                         testing::Values(Screen{1024, 768}, Screen{1366, 768}, Screen{1792, 768}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
