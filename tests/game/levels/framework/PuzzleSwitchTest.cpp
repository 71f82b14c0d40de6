// The puzzle switch on a running level: it locks her at the switch, spins, opens the panel and turns back to
// the camera, holds still while she lingers near it, gives another try only after she has walked away, and
// drops out of reach once the figure is done.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Driver.h"
#include "LevelPlay.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/PuzzleSwitch.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvas.h"

namespace {

/// Level 1 with the partitions up to its puzzle switch built.
struct SwitchLevel : fixture::ScenePlay {
    explicit SwitchLevel(const playtest::Options& options = {}) : ScenePlay(options) {
        for (const char* line : {"pref FirstTimePlay 0", "pref VaveroRoZavizadedovozTutorialProgressId 26",
                                 "pref IntrospectionLevel1 0", "hub", "enter introspection 1", "partition 2",
                                 "partition 3", "partition 4"})
            Do(line);
    }
    game::UnlockPuzzle& puzzle() { return scripts().Get<game::UnlockPuzzle>(); }
    engine::Transform& puzzleSwitch() {
        return *driver.world()
                    .Find("LevelScripts")
                    .Get<game::LevelObjectManager>()
                    .puzzleSwitchTransfrom.at(0);
    }
    /// Puts her on the floor at (x, z).
    void Put(engine::Vec3 p) { Do("put " + std::to_string(p.x) + " 0 " + std::to_string(p.z)); }
};

TEST(PuzzleSwitch, LocksHerOncePerApproachAndDropsAwayWhenSolved) {
    SwitchLevel run;
    playtest::Driver& driver = run.driver;
    game::Attributes& attributes = run.attributes();
    game::UnlockPuzzle& puzzle = run.puzzle();
    engine::Transform& puzzleSwitch = run.puzzleSwitch();
    const engine::Vec3 at = puzzleSwitch.position();
    const auto put = [&](engine::Vec3 p) {
        run.Put(p);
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

TEST(PuzzleSwitch, SpinsOpensThePanelAfterItsTurnAndFacesTheCameraAgain) {
    SwitchLevel run;
    playtest::Driver& driver = run.driver;
    game::Attributes& attributes = run.attributes();
    game::UnlockPuzzle& puzzle = run.puzzle();
    engine::Object& panel = run.canvas().unlockPuzzleLayerTransform->object();
    engine::Transform& puzzleSwitch = run.puzzleSwitch();
    auto& rule = puzzleSwitch.object().Get<game::PuzzleSwitch>();
    const engine::Transform& camera = *run.registry().characterCameraTransform;
    const auto yaw = [](const engine::Transform& t) { return t.euler().y; };
    const auto put = [&](engine::Vec3 p) { run.Put(p); };
    const engine::Vec3 at = puzzleSwitch.position();
    driver.Step(10);
    ASSERT_GT(rule.yValue, 0) << "its base height is known";
    const float before = puzzleSwitch.localPosition().y;
    driver.Step(5);
    EXPECT_NE(puzzleSwitch.localPosition().y, before) << "it bobs while she is away";

    put(at + engine::Vec3{0, 0, -0.5f});
    driver.Step(3);
    ASSERT_TRUE(attributes.characterActionLocked);
    const float spinFrom = yaw(puzzleSwitch);
    driver.Step(24);  // under a second: still turning, no panel yet
    EXPECT_TRUE(rule.startPlayingAnimation);
    EXPECT_GT(std::abs(engine::WrapDegrees(yaw(puzzleSwitch) - spinFrom)), 10);
    EXPECT_FALSE(panel.activeSelf()) << "the panel waits for the end of the turn";
    driver.Step(15);
    EXPECT_FALSE(rule.startPlayingAnimation);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(rule.resetCorrectAngle);
    driver.Step(30);
    EXPECT_TRUE(rule.resetCorrectAngle) << "a second after the panel it turns back";
    driver.Step(300);
    EXPECT_FALSE(rule.resetCorrectAngle);
    EXPECT_LT(std::abs(yaw(puzzleSwitch) - yaw(camera)), 1.0f);

    // Left unsolved, she lingers between 2 and 3: it holds still; once she has gone it bobs again.
    puzzle.CancelPuzzle();
    attributes.characterActionLocked = false;
    put(at + engine::Vec3{0, 0, -2.5f});
    driver.Step(3);
    const float held = puzzleSwitch.localPosition().y;
    driver.Step(10);
    EXPECT_EQ(puzzleSwitch.localPosition().y, held);
    put(at + engine::Vec3{0, 0, -5});
    driver.Step(10);
    EXPECT_NE(puzzleSwitch.localPosition().y, held);

    // Solved while she is still held by the panel; the level script takes the result once she is free.
    attributes.characterActionLocked = true;
    puzzle.unlockSuccess = true;
    driver.Step();
    EXPECT_EQ(rule.yValue, game::PuzzleSwitch::kUsedUpY);
    EXPECT_NEAR(glm::length(puzzleSwitch.position() - engine::Vec3{0, -50, 0}), 0, 1e-3f);
    attributes.characterActionLocked = false;
    driver.Step();
    ASSERT_FALSE(puzzle.unlockSuccess);
    driver.Execute("put 0 -50 0");  // even standing where it went, it never triggers again
    driver.Step();
    EXPECT_FALSE(attributes.characterActionLocked);
}

// `trace` finds the figure where this screen draws it, and refuses while no panel is up.
TEST(PuzzleSwitch, TraceSolvesTheShownFigureOnAnotherScreenAndFailsWithoutOne) {
    playtest::Options options;
    options.width = 1024;
    options.height = 768;
    SwitchLevel run(options);
    playtest::Driver& driver = run.driver;
    try {
        driver.Execute("trace");
        FAIL() << "trace with no puzzle shown";
    } catch (const playtest::CommandError& e) {
        EXPECT_NE(std::string(e.what()).find("no unlock puzzle is shown"), std::string::npos) << e.what();
    }
    game::UnlockPuzzle& puzzle = run.puzzle();
    run.Put(run.puzzleSwitch().position() + engine::Vec3{0, 0, -1.2f});
    driver.Step(3);
    driver.Execute("trace");  // waits for the panel's fade, then traces
    EXPECT_EQ(puzzle.lineProgressId, puzzle.lineMaxNumber);
    EXPECT_GT(puzzle.lineMaxNumber, 1);
    driver.Execute("until locked false 15");  // the stamp, the fade, and she walks on
}

}  // namespace
