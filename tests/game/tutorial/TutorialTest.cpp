// The guided tutorials on the real scenes, driven through the playtest driver: a replay that finds its
// earlier progress already stored, and lessons that must wait for the level's interface.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/HubMirrors.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/CharacterCanvas.h"

namespace {

struct Play {
    std::ostringstream out;
    playtest::Driver driver;
    Play() : driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
    }
    void Run(const std::string& line) { driver.Execute(line); }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    game::LevelBackend& run() { return scripts().Get<game::LevelBackend>(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) driver.Step();
    }
};

// A replay within the fountains' cooldown would wait on it under the tutorial layer with every touch
// blocked: during the first play the fountains are ready at start.
TEST(Tutorial, FirstPlayStartsWithoutAFountainCooldown) {
    Play p;
    p.Run("pref FirstTimePlay 1");
    // The last visit ended a minute before the launch clock (2025-06-10 12:00:00).
    for (const char* pref :
         {"pref PreviousDay 10", "pref PreviousHour 11", "pref PreviousMinute 59", "pref PreviousSecond 0"})
        p.Run(pref);
    p.Run("hub");
    p.Run("wait 2");
    auto& mirror = p.driver.world().Find("Mirrors/MirrorOfPurification").Get<game::MirrorOfPurification>();
    EXPECT_TRUE(mirror.available);
    EXPECT_FLOAT_EQ(mirror.waitingTime, 0.0f);
}

// The tutorial's target sign, cloned in the hub, faces the camera and bobs 0.05 a step from where it was put,
// turning back above 1.5 (the game once had two different classes of that name, and the sign leapt a whole
// unit on its first step).
TEST(Tutorial, TheTargetSignBobsByItsSmallStep) {
    Play p;
    p.Run("pref FirstTimePlay 0");
    p.Run("hub");
    p.Run("wait 1");
    engine::World& world = p.driver.world();
    engine::Object& sign = world.Clone(world.resources().Template("Particles/TargetPositionSign"));
    sign.transform().SetPosition({100, 1, 97});
    p.Steps(1);
    float y = sign.transform().position().y;
    EXPECT_NEAR(y, 1.05f, 1e-4f);
    for (int i = 0; i < 20 && y <= 1.5f; ++i) {
        p.Steps(1);
        const float next = sign.transform().position().y;
        EXPECT_NEAR(std::abs(next - y), 0.05f, 1e-4f);
        y = next;
    }
    p.Steps(1);
    EXPECT_LT(sign.transform().position().y, y);
}

// The Introspection tutorial may have been finished in an earlier first play (its cards destroyed): the
// hand-over into level 1 leaves it finished and the finish step does not reach for its cards.
TEST(Tutorial, HandOverKeepsAFinishedIntrospectionTutorialFinished) {
    Play p;
    p.Run("pref FirstTimePlay 1");
    p.Run("pref VaveroRoZavizadedovozTutorialProgressId 26");
    p.Run("hub");
    EXPECT_FALSE(p.canvas().vaveroRoZavizadedovozTutorialText1);
    game::Attributes& a = p.attributes();
    p.canvas().tutorialLayerCanvasGroup->SetOpacity(1);
    a.tutorialProgressId = 49;
    p.Steps(25);
    EXPECT_EQ(a.tutorialProgressId, 50);
    EXPECT_EQ(a.vaveroRoZavizadedovozTutorialProgressId, 26);
    engine::Object& column = p.driver.world().Create("RisenColumn");
    column.transform().SetPosition({0, 6, 0});
    p.scripts().Get<game::GameObjectManager>().lightColumnParticleTransform = &column.transform();
    p.Steps(2);
    EXPECT_EQ(a.tutorialProgressId, 51);
}

// A replay after an earlier upgrade finds the skill above level 2, and the tutorial layer covers the
// panel's exit: the upgrade step moves on, and the tutorial closes the skills panel itself.
TEST(Tutorial, ReplayAfterTheUpgradeReachesTheClosingMessage) {
    Play p;
    p.Run("pref FirstTimePlay 1");
    p.Run("hub");
    game::Attributes& a = p.attributes();
    p.scripts().Get<game::Tween>().ExpandSkillsPanel();
    p.Run("wait 1");
    ASSERT_GT(p.canvas().multiContentPanelTransform->localScale().x, 0.99f);
    a.mysteriousProtectionState = 3;
    p.canvas().tutorialLayerTransform->SetLocalScale(engine::Vec3{1});
    p.canvas().tutorialLayerCanvasGroup->SetOpacity(1);
    a.tutorialProgressId = 88;
    p.Steps(1);
    EXPECT_EQ(a.tutorialProgressId, 89);
    p.Steps(90);
    EXPECT_LT(p.canvas().multiContentPanelTransform->localScale().x, 0.01f);
    EXPECT_GE(a.tutorialProgressId, 90);
}

// Behind the white fade of a Next, the character still stands where the last level ended: a lesson of
// the next level waits until the level's interface is on screen.
TEST(Tutorial, WalkingLessonWaitsForTheLevelInterface) {
    Play p;
    p.Run("pref FirstTimePlay 0");
    p.Run("pref ZevoraDuVuzovoroTutorialProgressId 6");
    p.Run("hub");
    game::Attributes& a = p.attributes();
    a.gameState = game::GameState::IllusionLevel;
    p.run().selectedLevelId = 11;
    p.scripts().Get<game::GameObjectManager>().characterTransform->SetPosition({100, 0, 60});
    auto& bar = p.canvas().energyBarLayerTransform;
    bar->SetLocalScale(engine::Vec3{0});
    p.Steps(3);
    EXPECT_EQ(a.zevoraDuVuzovoroTutorialProgressId, 6);
    bar->SetLocalScale(engine::Vec3{1});
    p.Steps(1);
    EXPECT_EQ(a.zevoraDuVuzovoroTutorialProgressId, 7);
}

}  // namespace
