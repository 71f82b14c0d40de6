// The mirror world on the real scenes, entered from the hub through its mirror, the list and a level's
// button: the level script brings her onto a wall, and a restart from there or leaving the world frees both
// figures again.

#include <gtest/gtest.h>

#include "../framework/LevelPlay.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/Switches.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using game::GameState;

struct MirrorPlay : fixture::ScenePlay {
    explicit MirrorPlay(int level) {
        for (const char* line : {"pref FirstTimePlay 0", "pref ZevoraDuVuzovoroTutorialProgressId 16",
                                 "pref ZevoraDuVuzovoroState 1"})
            Do(line);
        Do("pref IllusionLevel" + std::to_string(level) + " 0");
        Do("hub");
        Do("enter illusion " + std::to_string(level));
    }
    engine::Transform& twin() { return *registry().transparentCharacterTransform; }

    /// Level 21's first pad: onto the left side wall, the twin onto the right one.
    void OntoTheWall() {
        Do("walk 95 35");
        Do("until locked true 5");
        Do("until locked false 10");
    }
    void Choose(const engine::Object& button) {
        Tap(canvas().pauseButton->object());
        ASSERT_TRUE(StepUntil(3, [&] {
            return driver.Locate(button).has_value() &&
                   canvas().levelSelectionLayerTransform->localScale().x > 0.99f;
        }));
        Tap(button);
    }
};

TEST(MirrorWorld, ARestartFromAWallPutsBothFiguresBackAtTheStartOnTheGround) {
    MirrorPlay run(21);
    EXPECT_EQ(run.attributes().cameraMode, game::CameraMode::IllusionLevel);
    EXPECT_TRUE(run.twin().object().activeSelf());
    run.OntoTheWall();
    ASSERT_TRUE(run.attributes().verticalWallState);
    ASSERT_NE(run.girl().parent(), nullptr);
    EXPECT_NEAR(run.girl().position().y, 5, 0.05f) << "on the side wall at the height of its point";
    EXPECT_NEAR(run.twin().position().x, 200 - run.girl().position().x, 0.05f);

    run.Choose(run.canvas().restartButton->object());
    ASSERT_TRUE(run.StepUntil(30, [&] {
        return run.attributes().gameState == GameState::IllusionLevel &&
               run.tween().tweenState == game::TweenState::Idle && !run.attributes().characterActionLocked &&
               run.backend().levelStarted;
    }));
    EXPECT_FALSE(run.attributes().verticalWallState);
    EXPECT_FALSE(run.attributes().verticalWallReferenceReady);
    EXPECT_FALSE(run.backend().globalPositionMovement);
    EXPECT_EQ(run.girl().parent(), nullptr);
    EXPECT_EQ(run.twin().parent(), nullptr);
    EXPECT_TRUE(run.twin().object().activeSelf());
    EXPECT_LT(glm::distance(run.girl().position(), engine::Vec3{95, 0, 20}), 0.1f);
    EXPECT_LT(glm::distance(run.twin().position(), engine::Vec3{105, 0, 20}), 0.1f);
    // The course is there again and plays: the first pad takes her onto the wall once more.
    run.OntoTheWall();
    EXPECT_TRUE(run.attributes().verticalWallState);
}

TEST(MirrorWorld, LeavingFromAWallTakesHerHomeAloneAndFree) {
    MirrorPlay run(21);
    run.OntoTheWall();
    ASSERT_TRUE(run.attributes().verticalWallState);
    auto& energies = run.scripts().Get<game::EnergyManager>();
    EXPECT_TRUE(energies.energyRenderOrderChanged);
    run.Choose(run.canvas().exitMirrorButton->object());
    ASSERT_TRUE(run.StepUntil(40,
                              [&] {
                                  return run.attributes().gameState == GameState::Hub &&
                                         run.tween().tweenState == game::TweenState::Idle;
                              }))
        << "gameState " << static_cast<int>(run.attributes().gameState);
    EXPECT_FALSE(run.attributes().verticalWallState);
    EXPECT_FALSE(energies.energyRenderOrderChanged) << "the energies are drawn in the plain order again";
    EXPECT_EQ(run.girl().parent(), nullptr);
    EXPECT_FALSE(run.twin().object().activeSelf());
    EXPECT_FALSE(run.registry().bigMirrorTransform->object().activeSelf());
    EXPECT_TRUE(run.registry().mirror(game::HubMirror::Dizurevo).transform->object().activeSelf());
}

// Level 30's first walls close towards the mirror while both figures hang on them: the twin must stay on
// her wall, the mirror image of the girl, instead of being held where her wall stood when she landed.
TEST(MirrorWorld, OnClosingWallsTheTwinRidesHerWallAsTheMirrorImageOfTheGirl) {
    MirrorPlay play(30);
    for (const char* line : {"walk 95 35", "until locked true 5", "until locked false 10", "stick 0 1"})
        play.driver.Execute(line);
    ASSERT_TRUE(play.attributes().verticalWallState);
    const float m = play.registry().bigMirrorTransform->position().x;
    const float landedAt = play.girl().position().x;
    float moved = 0.0f, worst = 0.0f;
    for (int i = 0; i < 45; ++i) {
        play.driver.Step();
        moved = std::max(moved, std::fabs(play.girl().position().x - landedAt));
        worst = std::max(worst, std::fabs(play.twin().position().x - (2 * m - play.girl().position().x)));
    }
    EXPECT_GT(moved, 0.3f) << "her wall closes in, carrying her";
    // A step behind at most: the walls move after the figures are mirrored.
    EXPECT_LT(worst, 0.4f) << "the twin off the mirror image of the girl";
}

}  // namespace

namespace {

// In the last ten courses the energies are drawn above the effects around them, and the pads and switches
// with them; in the others all keep the plain order.
TEST(MirrorWorld, PadsAndSwitchesOfTheLastTenCoursesAreDrawnWithTheEnergies) {
    const struct {
        int level;
        int sprite, particles;
    } rows[] = {{21, 2, 1}, {11, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        MirrorPlay play(row.level);
        play.driver.Step(2);
        auto& manager = play.driver.world().Find("LevelScripts").Get<game::LevelObjectManager>();
        ASSERT_FALSE(manager.teleportTransfrom.empty());
        ASSERT_FALSE(manager.simpleSwitchScript.empty());
        for (const auto& pad : manager.teleportTransfrom) {
            engine::Object& p = pad->object();
            EXPECT_EQ(p.FindInTree("TeleportSign")->Get<engine::WorldSprite>().look.sortingOrder, row.sprite);
            EXPECT_EQ(
                p.FindInTree("TeleportBackGroundParticle")->Get<engine::ParticleEmitter>().look.sortingOrder,
                row.particles);
        }
        for (const auto& simple : manager.simpleSwitchScript) {
            engine::Object& s = simple->object();
            EXPECT_EQ(s.Get<engine::WorldSprite>().look.sortingOrder, row.sprite);
            for (engine::Object* child : s.children()) {
                if (auto* particles = child->TryGet<engine::ParticleEmitter>()) {
                    EXPECT_EQ(particles->look.sortingOrder, row.particles) << child->name;
                }
            }
        }
    }
}

}  // namespace
