// Energy and skills inside a running level of the Vavero ro Zavizadedovoz, on the real scenes: level 1
// walked by its route counts every piece, shows the stars as the count passes them and stores them; a dark
// piece costs one and slows her until the bar's colour returns; and each skill, fired from its button on the
// level's screen, does its work on level 4's dark pieces and comes back after its cooldown.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "LevelPlay.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using game::CharacterEnergyState;
using game::EnergyPoolKind;

constexpr float kFrame = 1.0f / 30.0f;

struct LevelEnergyPlay : fixture::ScenePlay {
    /// The tutorials behind her and the level open, with the extra preferences a test needs.
    LevelEnergyPlay(int level, const std::vector<std::string>& prefs = {}) {
        Do("pref FirstTimePlay 0");
        Do("pref VaveroRoZavizadedovozTutorialProgressId 26");
        Do("pref IntrospectionLevel" + std::to_string(level) + " 0");
        for (const std::string& line : prefs) Do(line);
        Do("hub");
        Do("enter introspection " + std::to_string(level));
    }
    /// Seconds until `done`, or -1 when it does not come within `seconds`.
    template <class Done>
    float SecondsUntil(float seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (done()) return static_cast<float>(i) * kFrame;
            driver.Step();
        }
        return -1.0f;
    }
    void Put(engine::Vec3 at) {
        Do("put " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));
    }
    void Shot(const char* name) {
        try {
            Do(std::string("shot ") + (std::filesystem::temp_directory_path() / name).string());
        } catch (const playtest::CommandError&) {
            // No offscreen drawing on this machine: the pictures are for people, the checks stand alone.
        }
    }
    game::EnergyManager& energy() { return scripts().Get<game::EnergyManager>(); }
    game::PositiveEnergyManager& bar() { return scripts().Get<game::PositiveEnergyManager>(); }
    game::Skills& skills() { return scripts().Get<game::Skills>(); }
    int collected() { return backend().collectedEnergyInThisLevel; }
    /// The whole of her energy: level and bar together.
    float total() { return attributes().characterLevel * 100.0f + bar().targetEnergyValue; }
    /// The small negative of the running level that stands at (x, z), by its pool index.
    engine::Transform& DarkPieceAt(float x, float z) {
        for (auto& piece : energy().pool(EnergyPoolKind::SmallNegative).entries)
            if (piece && std::abs(piece->position().x - x) < 0.01f &&
                std::abs(piece->position().z - z) < 0.01f)
                return *piece;
        ADD_FAILURE() << "no dark piece at " << x << ", " << z;
        return girl();
    }
};

bool Parked(const engine::Transform& piece) {
    return piece.position().y < -10.0f;
}

// Level 1 is played from its route file, as the route test plays it, but watched line by line.
TEST(LevelEnergyPlay, LevelOneByItsRouteCountsEveryPieceShowsTheStarsLiveAndStoresThem) {
    LevelEnergyPlay run(1, {"pref CharacterLevel 3", "pref CharacterEnergyBarValue 40.0"});
    const float before = run.total();
    ASSERT_TRUE(run.backend().levelStarted);
    EXPECT_EQ(run.collected(), 0);

    const game::CharacterCanvas& c = run.canvas();
    const std::array<engine::Transform*, 3> stars{c.levelEvluationStarOneTransform.get(),
                                                  c.levelEvluationStarTwoTransform.get(),
                                                  c.levelEvluationStarThreeTransform.get()};
    const std::array<int, 3> thresholds{run.backend().oneStarValue, run.backend().twoStarValue,
                                        run.backend().threeStarValue};
    std::array<int, 3> countWhenShown{-1, -1, -1};
    int lastCount = 0;
    bool shotTaken = false;
    std::ifstream route(std::string(HALVANE_SOURCE_DIR) + "/tests/routes/introspection-01.route");
    ASSERT_TRUE(route);
    std::string line;
    for (int number = 1; std::getline(route, line); ++number) {
        ASSERT_NO_THROW(run.driver.Execute(line, number)) << line;
        if (!run.backend().levelStarted) continue;
        EXPECT_GE(run.collected(), lastCount) << "level 1 has no dark pieces; line " << number;
        lastCount = run.collected();
        for (int i = 0; i < 3; ++i)
            if (countWhenShown[i] < 0 && stars[i]->localScale().x > 0.99f)
                countWhenShown[i] = run.collected();
        if (!shotTaken && countWhenShown[0] >= 0) {
            run.Shot("halvane-level-energy-first-star.png");
            shotTaken = true;
        }
    }
    run.Do("state");
    ASSERT_NE(run.out.str().find("\"outcome\":\"goal\""), std::string::npos);

    // Each star came up during the run, once the count had passed its threshold.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(countWhenShown[i], thresholds[i]) << "star " << i + 1 << " shown live";
    }
    // The icons still on their way land and the result is stored as the finish panel comes up; the level
    // counted exactly what the bar was given.
    run.Wait(3.0f);
    EXPECT_TRUE(run.energy().energyQueue.empty());
    EXPECT_EQ(static_cast<float>(run.collected()), run.total() - before);
    EXPECT_GT(run.collected(), thresholds[2]);
    EXPECT_EQ(run.backend().starValue, 3);
    engine::Preferences& store = run.driver.world().Service<engine::Platform>().preferences();
    EXPECT_EQ(store.GetInt("IntrospectionLevel1", -1), 3);
    EXPECT_EQ(store.GetInt("CharacterLevel", 0), run.attributes().characterLevel);

    // The level is over: a piece right beside her is no longer collected.
    auto& pool = run.energy().pool(EnergyPoolKind::MediumPositive);
    engine::Transform& piece = *pool.entries[0];
    const int count = run.collected();
    for (int i = 0; i < 10; ++i) {
        piece.SetPosition(run.girl().position() + engine::Vec3{0, 0.5f, 0});
        run.driver.Step();
    }
    EXPECT_EQ(run.collected(), count);
    EXPECT_FALSE(Parked(piece));
    EXPECT_TRUE(run.energy().energyQueue.empty());
}

TEST(LevelEnergyPlay, ADarkPieceCostsOneEvenOnAnEmptyBarSlowsHerAndTheColourReturnsThreeSecondsLater) {
    LevelEnergyPlay run(4, {"pref CharacterEnergyBarValue 0.0"});
    const float speed = run.attributes().characterRunningSpeed;
    engine::Transform& dark = run.DarkPieceAt(18, 18);
    // She stands still near it and the piece is brought to her, so that the camera is at rest.
    run.Put({18, 0, 15});
    run.Wait(2);
    dark.SetPosition({run.girl().position().x, dark.position().y, run.girl().position().z});
    const game::EnergyManager::IconPool& icons = run.energy().icons(game::EnergyIconKind::SmallNegative);
    engine::Vec3 last = dark.position();
    for (int i = 0; i < 60 && !Parked(dark); ++i) {
        last = dark.position();
        run.driver.Step();
    }
    ASSERT_TRUE(Parked(dark));
    // Its icon set out from where the piece was on the screen, and took one step of its flight to the bar.
    const int sent = (icons.index + 7) % 8;
    ASSERT_TRUE(icons.flying[sent]);
    const engine::Transform& icon = *icons.icons[sent];
    const auto& camera = run.registry().characterCamera;
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 screen =
        camera->WorldToScreen(last, {run.attributes().screenWidth, run.attributes().screenHeight});
    const engine::Vec3 start{screen.x, screen.y, 0};
    const engine::Vec3 first =
        start + std::min(1.0f, kFrame * 4.29f) * (run.energy().energyBarPosition - start);
    EXPECT_LT(glm::distance(icon.position(), first), 2.0f)
        << icon.position().x << ", " << icon.position().y << ", " << icon.position().z;
    // The amount counts when the icon reaches the bar.
    EXPECT_EQ(run.collected(), 0);
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.collected() == -1; }));
    // The bar cannot go below empty, but the level's count does.
    run.Put({21, 0, 12});
    ASSERT_TRUE(run.StepUntil(
        2, [&] { return run.attributes().characterEnergyState == CharacterEnergyState::Negative; }));
    EXPECT_EQ(run.bar().targetEnergyValue, 0.0f);
    EXPECT_LT(run.attributes().characterRunningSpeed, speed) << "slowed under the dark energy";
    EXPECT_EQ(run.canvas().negativeLiquidCanvasGroup->opacity(), 1.0f);
    run.Shot("halvane-level-energy-dark-hit.png");
    // Three seconds on, the look fades back over about fifty frames, and her pace returns with it.
    const float back = run.SecondsUntil(
        6, [&] { return run.attributes().characterEnergyState == CharacterEnergyState::Normal; });
    EXPECT_NEAR(back, 3.0f + 50 * kFrame, 0.3f);
    EXPECT_EQ(run.attributes().characterRunningSpeed, speed);
    EXPECT_EQ(run.canvas().normalLiquidCanvasGroup->opacity(), 1.0f);
    EXPECT_EQ(run.collected(), -1);
}

TEST(LevelEnergyPlay, TheProtectionFromItsButtonPushesTheNearDarkPieceAwayAndIsBackAfterItsRecovery) {
    LevelEnergyPlay run(4);
    game::CharacterCanvas& c = run.canvas();
    engine::Transform& near = run.DarkPieceAt(18, 18);
    engine::Transform& far = run.DarkPieceAt(24, 18);
    run.Put({19.4f, 0, 18});  // out of reach of the gold piece beside it, and of the dark one
    run.Wait(0.2f);
    const int count = run.collected();
    // The two skills not yet unlocked show faded and a press on one does nothing.
    for (engine::Button* locked : {c.energyTransformButton.get(), c.negativeEnergyImmunityButton.get()}) {
        EXPECT_FALSE(locked->interactable);
        EXPECT_LT(locked->object().Get<engine::Group>().opacity(), 0.5f);
    }
    run.Tap(c.energyTransformButton->object());
    EXPECT_EQ(run.skills().energyTransformState, 0);
    EXPECT_EQ(c.mysteriousProtectionButton->object().Get<engine::Group>().opacity(), 1.0f);
    ASSERT_TRUE(c.mysteriousProtectionButton->interactable);
    run.Tap(c.mysteriousProtectionButton->object());
    EXPECT_FALSE(c.mysteriousProtectionButton->interactable);
    EXPECT_GT(c.mysteriousProtectionButtonMask->fillAmount(), 0.95f);
    bool burst = false;
    for (engine::Object* child : run.girl().object().children())
        burst = burst || child->TryFind("MysteriousProtectionParticle") ||
                child->name == "MysteriousProtectionParticle";
    EXPECT_TRUE(burst) << "the burst goes out from her";
    run.Wait(0.4f);
    run.Shot("halvane-level-skill-protection.png");
    // A second after the use the push marks the piece within reach; it glides out, falls and is gone.
    ASSERT_TRUE(run.StepUntil(1.5f, [&] { return near.localScale().y < 0.0f; }));
    EXPECT_GT(far.localScale().y, 0.0f) << "out of reach";
    ASSERT_TRUE(run.StepUntil(5, [&] { return Parked(near); }));
    EXPECT_FALSE(Parked(far));
    EXPECT_EQ(run.collected(), count) << "pushed away, never touched";
    // The mask drains over the five seconds of recovery and the button answers again.
    const float half = c.mysteriousProtectionButtonMask->fillAmount();
    const float usable = run.SecondsUntil(5, [&] { return c.mysteriousProtectionButton->interactable; });
    ASSERT_GT(usable, 0.0f);
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 0.8f);
    EXPECT_EQ(c.mysteriousProtectionButtonMask->fillAmount(), 0.0f);
}

TEST(LevelEnergyPlay, TheTransformTurnsTheDarkPieceAheadIntoEnergySheCollects) {
    LevelEnergyPlay run(4, {"pref EnergyTransformSkillState 1"});
    game::CharacterCanvas& c = run.canvas();
    engine::Transform& ahead = run.DarkPieceAt(18, 23);
    engine::Transform& behind = run.DarkPieceAt(18, 18);
    run.Put({18, 0, 21});
    run.girl().SetEuler({0, 0, 0});  // facing along the course
    run.Wait(0.2f);
    const int count = run.collected();
    ASSERT_TRUE(c.energyTransformButton->interactable);
    run.Tap(c.energyTransformButton->object());
    EXPECT_FALSE(c.energyTransformButton->interactable);
    EXPECT_FALSE(c.joystickTransform->object().activeSelf()) << "she stands still while the arc is out";
    // The arc grows for about a second, then turns the piece ahead into a collectible; not the one behind.
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.skills().energyConverting; }));
    run.driver.Step();
    EXPECT_TRUE(Parked(ahead));
    EXPECT_FALSE(Parked(behind));
    engine::Object* made = nullptr;
    for (engine::Object* o : run.driver.world().Find("SpawnedObjectRoot").children())
        if (o->name.find("ConvertedSmallPositiveEnergy") != std::string::npos) made = o;
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->transform().position().x, 18.0f, 0.01f);
    EXPECT_NEAR(made->transform().position().z, 23.0f, 0.01f);
    run.Wait(0.3f);
    run.Shot("halvane-level-skill-transform.png");
    EXPECT_EQ(run.collected(), count) << "nothing hit her";
    // Three seconds after it has grown the arc goes and the stick comes back; she walks to the new energy.
    ASSERT_TRUE(run.StepUntil(3.5f, [&] { return !run.skills().energyConverting; }));
    EXPECT_TRUE(c.joystickTransform->object().activeSelf());
    run.Put({18, 0, 23});
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.collected() == count + 1; }));
    // Ten seconds of recovery from the use.
    EXPECT_TRUE(run.StepUntil(7, [&] { return c.energyTransformButton->interactable; }));
}

TEST(LevelEnergyPlay, TheImmunityEndsTheSlowDownAndHoldsOffTheDarkPiecesUntilItsShieldHasSunk) {
    LevelEnergyPlay run(4, {"pref NegativeEnergyImmunitySkillState 1"});
    game::CharacterCanvas& c = run.canvas();
    game::Skills& skills = run.skills();
    const float speed = run.attributes().characterRunningSpeed;
    // A hit first, so that she is slowed when the shield goes up.
    run.Put({18, 0, 18});
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.collected() == -1; }));
    run.Put({18, 0, 20.5f});
    ASSERT_TRUE(run.StepUntil(
        2, [&] { return run.attributes().characterEnergyState == CharacterEnergyState::Negative; }));
    // The mirrored twin stands by, as in a mirror-world course: the second shield is hers.
    engine::Transform& twin = *run.registry().transparentCharacterTransform;
    twin.object().SetActive(true);
    twin.SetPosition({24, 0, 12});
    const double used = run.driver.world().time();
    run.Tap(c.negativeEnergyImmunityButton->object());
    EXPECT_EQ(run.attributes().characterEnergyState, CharacterEnergyState::Normal);
    EXPECT_EQ(run.attributes().characterRunningSpeed, speed);
    EXPECT_TRUE(skills.negativeEnergyImmunity);

    // The shield rises round her and holds over her; standing in a dark piece costs nothing now.
    ASSERT_TRUE(run.StepUntil(2, [&] { return skills.negativeEnergyImmunityStates == 2; }));
    engine::Transform& dark = run.DarkPieceAt(18, 23);
    run.Put({18, 0, 23});
    run.Wait(1);
    EXPECT_NEAR(skills.shieldGroupTransform->position().y, run.girl().position().y + 1.5f, 0.01f);
    EXPECT_TRUE(skills.negativeEnergyImmunityParticleTransform->object().activeSelf());
    twin.SetPosition({25, 0, 14});
    run.driver.Step();
    EXPECT_LT(glm::distance(skills.shieldGroupTwoTransform->position(), engine::Vec3{25, 1.5f, 14}), 0.01f);
    EXPECT_TRUE(skills.negativeEnergyImmunityParticleTwoTransform->object().activeSelf());
    run.Shot("halvane-level-skill-immunity.png");
    EXPECT_EQ(run.collected(), -1);
    EXPECT_FALSE(Parked(dark));
    // Fourteen seconds from the use the shield sinks (110 frames); the moment it is gone the piece hits.
    ASSERT_TRUE(run.StepUntil(20, [&] { return !skills.negativeEnergyImmunity; }));
    const double gone = run.driver.world().time();
    EXPECT_NEAR(gone - used, 14.0 + 110 * kFrame, 0.2);
    EXPECT_FALSE(skills.shieldGroupTransform->object().activeSelf());
    EXPECT_GT(c.negativeEnergyImmunityButtonMask->fillAmount(), 0.9f) << "the cooldown waited for the shield";
    EXPECT_TRUE(run.StepUntil(2, [&] { return run.collected() == -2; }));
    // Fourteen more seconds before the button answers.
    ASSERT_TRUE(run.StepUntil(16, [&] { return c.negativeEnergyImmunityButton->interactable; }));
    EXPECT_NEAR(run.driver.world().time() - gone, 14.0, 0.2);
}

}  // namespace
