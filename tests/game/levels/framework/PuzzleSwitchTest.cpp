// The puzzle switch on a running level: it locks her at the switch and opens the panel, gives another try
// only after she has walked away, and drops out of reach once the figure is done.

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/PuzzleSwitch.h"
#include "game/levels/framework/UnlockPuzzle.h"

namespace {

TEST(PuzzleSwitch, LocksHerOncePerApproachAndDropsAwayWhenSolved) {
    std::ostringstream out;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    for (const char* line : {"pref FirstTimePlay 0", "pref VaveroRoZavizadedovozTutorialProgressId 26",
                             "pref IntrospectionLevel1 0", "hub", "enter introspection 1", "partition 2",
                             "partition 3", "partition 4"})
        driver.Execute(line);
    engine::Object& scripts = driver.world().Find("Scripts");
    auto& attributes = scripts.Get<game::Attributes>();
    auto& puzzle = scripts.Get<game::UnlockPuzzle>();
    auto& manager = driver.world().Find("LevelScripts").Get<game::LevelObjectManager>();
    engine::Transform& puzzleSwitch = *manager.puzzleSwitchTransfrom.at(0);
    const engine::Vec3 at = puzzleSwitch.position();
    const auto put = [&](engine::Vec3 p) {
        driver.Execute("put " + std::to_string(p.x) + " 0 " + std::to_string(p.z));
        driver.Step(3);
    };

    put(at + engine::Vec3{0, 0, -1.2f});
    EXPECT_TRUE(attributes.characterActionLocked);
    driver.Step(90);
    EXPECT_TRUE(puzzle.panelShown || puzzle.unlockPuzzlePanelTweenStates == 1) << "the panel comes up";
    puzzle.CancelPuzzle();  // she leaves it unsolved
    attributes.characterActionLocked = false;
    put(at + engine::Vec3{0, 0, -1.2f});
    EXPECT_FALSE(attributes.characterActionLocked) << "no new try without walking away";
    put(at + engine::Vec3{0, 0, -5});
    put(at + engine::Vec3{0, 0, -1.2f});
    EXPECT_TRUE(attributes.characterActionLocked);

    puzzle.unlockSuccess = true;
    driver.Step();
    EXPECT_LT(puzzleSwitch.position().y, -10);
}

}  // namespace
