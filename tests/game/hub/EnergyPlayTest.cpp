// Energy, the bar and the skills on the real hub scene, driven through the playtest driver: a piece is
// walked to, its icon flies to the bar and raises the level, which survives a relaunch; the protection's
// upgrade is taken in the skills panel; and the faults of a closing panel and a recycled pushed piece.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "content/hub/EnergyTemplates.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using game::EnergyId;
using game::GameState;

struct Play {
    std::ostringstream out;
    playtest::Driver driver;
    explicit Play(const std::string& store = {})
        : driver(Options(store), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
    }
    static playtest::Options Options(const std::string& store) {
        playtest::Options o;
        o.store = store;
        return o;
    }
    void Run(const std::string& line) { driver.Execute(line); }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::EnergyManager& energy() { return scripts().Get<game::EnergyManager>(); }
    game::PositiveEnergyManager& bar() { return scripts().Get<game::PositiveEnergyManager>(); }
    game::Skills& skills() { return scripts().Get<game::Skills>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    template <class F>
    bool StepUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) driver.Step();
        return done();
    }
    void Shot(const char* name) {
        try {
            Run(std::string("shot ") + (std::filesystem::temp_directory_path() / name).string());
        } catch (const playtest::CommandError&) {
            // No offscreen drawing on this machine: the pictures are for people, the checks stand alone.
        }
    }
};

std::string StoreFile(const char* name) {
    // Named for this run: other runs of the same tests may share the folder.
    const auto path = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name);
    std::filesystem::remove(path);
    return path.string();
}

TEST(EnergyPlay, APieceWalkedToFliesToTheBarRaisesTheLevelOffersTheUpgradeAndSurvivesARelaunch) {
    const std::string store = StoreFile("halvane-energy-play.db");
    {
        Play play(store);
        play.Run("pref FirstTimePlay 0");
        play.Run("pref CharacterEnergyBarValue 99.0");
        play.Run("hub");
        // The calendar scatters the bonus pieces at start; here the test does, then the hub shows them.
        game::EnergyManager& energy = play.energy();
        energy.GenerateBonusEnergy();
        play.driver.world().Find("BonusSmallPositiveEnergyGroup").SetActive(true);
        play.driver.Step(2);
        ASSERT_GE(energy.numberOfBonusSmallPositiveEnergy, 7);
        const engine::Vec3 piece = energy.bonusSmallPositiveEnergyTransform[0]->position();
        EXPECT_FLOAT_EQ(piece.y, energy.referenceYValue);
        play.Shot("energy-hub-pieces.png");

        play.Run("walk " + engine::FormatNumber(piece.x) + " " + engine::FormatNumber(piece.z));
        ASSERT_TRUE(play.StepUntil(
            3, [&] { return energy.bonusSmallPositiveEnergyTransform[0]->position().y < -10; }));
        // In flight: nothing applied yet, one id queued.
        EXPECT_EQ(play.attributes().characterLevel, 1);
        EXPECT_EQ(energy.energyQueue.size(), 1u);
        play.Shot("energy-icon-flying.png");
        ASSERT_TRUE(play.StepUntil(3, [&] { return energy.energyQueue.empty(); }));
        EXPECT_EQ(play.attributes().characterLevel, 2);
        EXPECT_FLOAT_EQ(play.bar().targetEnergyValue, 0.0f);
        EXPECT_EQ(play.driver.preferences().GetInt("CharacterLevel", 0), 2);
        ASSERT_TRUE(play.StepUntil(2, [&] {
            return play.attributes().characterEnergyState == game::CharacterEnergyState::Positive;
        }));
        play.Shot("energy-bar-positive.png");

        // Level 2 offers the protection's first upgrade: the skills button turns red and pulses.
        play.driver.Step(30);
        EXPECT_TRUE(play.skills().startPlayingSkillsButtonPromptTween);
        play.Run("tap SkillsButton");
        ASSERT_TRUE(play.StepUntil(3, [&] { return play.attributes().gameState == GameState::SkillsPanel; }));
        play.driver.Step(30);
        play.Shot("energy-skills-panel.png");
        play.Run("tap MysteriousProtectionUpgradeButton");
        EXPECT_EQ(play.driver.preferences().GetInt("MysteriousProtectionSkillState", 0), 2);
        play.driver.Step(10);
        play.Shot("energy-skills-upgrading.png");
        // 25 frames fill the bar; with nothing left to upgrade the panel closes a second later.
        ASSERT_TRUE(play.StepUntil(4, [&] { return play.attributes().gameState == GameState::Hub; }));
        EXPECT_EQ(play.attributes().mysteriousProtectionState, 2);
        EXPECT_FLOAT_EQ(play.attributes().mysteriousProtectionRange, 2.6f);
    }
    Play again(store);
    again.Run("pref FirstTimePlay 0");
    again.Run("hub");
    again.driver.Step(30);
    EXPECT_EQ(again.attributes().characterLevel, 2);
    EXPECT_FLOAT_EQ(again.attributes().characterEnergyBarValue, 0.0f);
    EXPECT_EQ(again.attributes().mysteriousProtectionState, 2);
    EXPECT_EQ(again.canvas().energyPercentageText->text(), "0");
}

TEST(EnergyPlay, AmountsLevelUpAtAHundredCarryTheRestAndNeverGoBelowZero) {
    Play play;
    play.Run("pref FirstTimePlay 0");
    play.Run("hub");
    game::PositiveEnergyManager& bar = play.bar();
    const struct {
        float before;
        int id;
        int levels;
        float after;
    } cases[] = {{0, 4, 0, 0},  {95, 3, 1, 5},  {99, 6, 1, 29}, {90, 3, 1, 0},
                 {10, 5, 0, 5}, {50, 7, 0, 55}, {50, 8, 0, 50}};
    for (const auto& c : cases) {
        bar.targetEnergyValue = c.before;
        const int level = play.attributes().characterLevel;
        play.driver.preferences().SetFloat("CharacterEnergyBarValue", -1.0f);
        bar.AddEnergyToQueue(c.id);
        bar.AddEnergy();
        EXPECT_EQ(play.attributes().characterLevel - level, c.levels) << c.before << " + id " << c.id;
        EXPECT_FLOAT_EQ(bar.targetEnergyValue, c.after) << c.before << " + id " << c.id;
        // Every applied amount is stored; an unknown id is consumed without a write.
        EXPECT_FLOAT_EQ(play.driver.preferences().GetFloat("CharacterEnergyBarValue", 0),
                        c.id == 8 ? -1.0f : c.after);
    }
    // Icons carry no id: whichever arrives first applies the oldest queued amount.
    bar.targetEnergyValue = 20;
    bar.AddEnergyToQueue(EnergyId::MediumPositive);
    bar.AddEnergyToQueue(EnergyId::SmallNegative);
    bar.AddEnergy();
    EXPECT_FLOAT_EQ(bar.targetEnergyValue, 23);
}

TEST(EnergyPlay, SkillTablesAndTextsFollowTheEdition) {
    Play play;
    play.Run("pref FirstTimePlay 0");
    play.Run("hub");
    game::Skills& skills = play.skills();
    // Edition 1 pads the unlocks by 3: the transform names level 13, the immunity 18.
    EXPECT_EQ(skills.unlockLevelPadding, 3);
    EXPECT_EQ(play.canvas().energyTransformText->text(), "Unavailable   Unlock: Your character Lv.13");
    EXPECT_EQ(play.canvas().negativeEnergyImmunityText->text(), "Unavailable   Unlock: Your character Lv.18");
    EXPECT_EQ(play.canvas().mysteriousProtectionText->text(), "Mysterious Protection   Lv.1");
    EXPECT_NE(play.canvas().mystriousProtectionDescriptionText->text().find(
                  "\n\nNext upgrade: Your character Lv.2\nRange: 2.5  >>  2.6\nRecovery time: 5s  >>  4.9s"),
              std::string::npos);
    const struct {
        int skill, level, next;
    } nextLevels[] = {{1, 1, 2},  {1, 2, 7},  {1, 9, 21}, {2, 0, 13},
                      {2, 9, 29}, {3, 2, 21}, {3, 9, 42}, {2, 10, 3}};
    for (const auto& n : nextLevels)
        EXPECT_EQ(skills.SkillNextUpgradeLevel(n.skill, n.level), n.next) << n.skill << "/" << n.level;
    EXPECT_FLOAT_EQ(skills.SkillRange(2, 10), 4.0f);
    EXPECT_FLOAT_EQ(skills.SkillRecoveryTime(1, 11), 14.0f);
    EXPECT_FLOAT_EQ(skills.SkillDuration(1, 5), 7.0f);

    // At level 13 the transform unlocks by itself and its first upgrade is offered at once.
    play.attributes().characterLevel = 13;
    skills.SetSkillsData();
    skills.CheckSkillsUpgrade();
    EXPECT_EQ(play.attributes().energyTransformState, 1);
    EXPECT_EQ(play.driver.preferences().GetInt("EnergyTransformSkillState", 0), 1);
    EXPECT_EQ(skills.energyTransformTargetLevel, 2);
    EXPECT_EQ(play.canvas().energyTransformUpgradeButton->object().transform().localScale().x, 1.0f);
}

TEST(EnergyPlay, WithNothingToUpgradeALevelUpClosesOnlyTheSkillsPanel) {
    Play play;
    play.Run("pref FirstTimePlay 0");
    play.Run("hub");
    play.driver.Step(30);
    play.Run("tap SettingsButton");
    ASSERT_TRUE(play.StepUntil(3, [&] { return play.attributes().gameState == GameState::SettingsPanel; }));
    // A level-up that brings no upgrade (level 1 to a level that offers nothing new is not reachable
    // from the store, so the check is asked for as the level-up asks for it).
    play.skills().CheckSkillsUpgrade();
    play.driver.Step(60);
    EXPECT_EQ(play.attributes().gameState, GameState::SettingsPanel);
}

TEST(EnergyPlay, ASmallNegativeRecycledInMidPushRestsWhereItIsNextPlaced) {
    Play play;
    play.Run("pref FirstTimePlay 0");
    play.Run("hub");
    engine::World& world = play.driver.world();
    content::BuildLevelEnergyTemplates(world);
    game::EnergyManager& energy = play.energy();
    energy.GenerateLevelEnergy();
    energy.ActivateAllEnergy();
    engine::Object& partition = world.Create("Partition");
    const engine::Vec3 her = play.scripts().Get<game::GameObjectManager>().characterTransform->position();

    auto place = [&](engine::Vec3 at) {
        const int i = energy.GetOneSmallNegativeEnergy();
        engine::Transform& piece = *energy.pool(game::EnergyPoolKind::SmallNegative).entries[i];
        piece.object().SetParent(&partition);
        piece.SetPosition(at);
        return &piece;
    };
    engine::Transform* piece = place(her + engine::Vec3{2, 0.8f, 0});
    play.attributes().gameState = GameState::IntrospectionLevel;
    play.scripts().Get<game::LevelBackend>().levelStarted = true;  // pieces act only in a running level
    game::Skills& skills = play.skills();
    skills.forcePosition = her + engine::Vec3{0, 0.7f, 0};
    skills.forcePushing = true;
    play.driver.Step(3);
    ASSERT_LT(piece->localScale().y, 0.0f);  // pushed

    // The partition scrolls away mid-push (its pieces are free again), and the piece is placed anew once
    // the hand-out cursor has come round to it.
    piece->SetPosition(play.attributes().invisiblePosition);
    energy.pool(game::EnergyPoolKind::SmallNegative).index = 0;
    const engine::Vec3 far = her + engine::Vec3{20, 0.8f, 20};
    engine::Transform* again = place(far);
    ASSERT_EQ(again, piece);
    play.driver.Step(30);
    EXPECT_EQ(again->localScale(), engine::Vec3(1, 1, 1));
    // It bobs where it stands (the height moves with the bob), but never glides away.
    EXPECT_LT(glm::distance(glm::vec2(again->position().x, again->position().z), glm::vec2(far.x, far.z)),
              0.01f);
}

}  // namespace

namespace {

// A hit in a running level slows her under a dark cloud and tints the bar; three seconds on, both pass.
TEST(EnergyPlay, AHitInARunningLevelSlowsHerOnlyForAWhile) {
    Play play;
    for (const char* line : {"pref FirstTimePlay 0", "pref VaveroRoZavizadedovozTutorialProgressId 26", "hub",
                             "enter introspection 1"})
        play.Run(line);
    game::Attributes& attributes = play.attributes();
    const float normal = attributes.characterMaximumRunningSpeed;
    const engine::Vec3 her = play.scripts().Get<game::GameObjectManager>().characterTransform->position();
    play.energy().SendIcon(game::EnergyIconKind::SmallNegative, her, EnergyId::SmallNegative);
    ASSERT_TRUE(play.StepUntil(
        3, [&] { return attributes.characterEnergyState == game::CharacterEnergyState::Negative; }));
    EXPECT_LT(attributes.characterMaximumRunningSpeed, normal);
    EXPECT_TRUE(play.StepUntil(
        5, [&] { return attributes.characterEnergyState == game::CharacterEnergyState::Normal; }));
    EXPECT_FLOAT_EQ(attributes.characterMaximumRunningSpeed, normal);
    EXPECT_FLOAT_EQ(play.canvas().normalLiquidCanvasGroup->opacity(), 1.0f);
}

}  // namespace

namespace {

// The fly-to-bar icons wait out of sight, at their flight size, from the moment the hub is shown: none is
// left where the pool's template stood.
TEST(EnergyPlay, TheHubsRevealParksEveryIconOutOfSight) {
    Play play;
    play.Run("pref FirstTimePlay 0");
    play.Run("hub");
    play.Run("wait 1.5");
    const engine::Vec3 parked = play.attributes().invisiblePosition;
    int icons = 0;
    for (const auto& pool : play.energy().iconPools) {
        for (const auto& icon : pool.icons) {
            ++icons;
            EXPECT_LT(glm::distance(icon->position(), parked), 1e-3f) << icon->object().name;
            EXPECT_NEAR(icon->localScale().x, 0.75f, 1e-6f) << icon->object().name;
        }
    }
    EXPECT_GT(icons, 0);
}

}  // namespace
