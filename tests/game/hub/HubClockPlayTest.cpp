// What the clock pays in the hub, on the real scenes: the calendar's daily bonus and its December event, and
// the fountains' pay and cooldown; with the faults of the calendar's late state change and a clock set back.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

#include "HubPlay.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/Calendar.h"
#include "game/hub/Purification.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using fixture::RunStore;
using game::GameState;
using Play = fixture::HubPlay;
using Launch = fixture::HubLaunch;

TEST(Calendar, SignsPaysTheBonusAndRollsOverAMonth) {
    const std::string store = RunStore("calendar-store.db");
    std::filesystem::remove(store);
    {
        Play play({.clock = "2025-02-28T10:00:00", .store = store});
        play.Hub();
        EXPECT_EQ(play.calendar().calendarItemTranform.size(), 28u);
        std::set<const engine::Sprite*> frames;
        for (const auto& frame : play.calendar().finishSigningImages) frames.insert(frame.get());
        EXPECT_EQ(frames.size(), std::size_t{game::Calendar::kStampFrames})
            << "each frame of the stamp differs";
        play.Run("tap CalendarButton");
        ASSERT_TRUE(play.StepUntil(3, [&] {
            return play.attributes().gameState == GameState::CalendarPanel &&
                   play.tween().tweenState == game::TweenState::Idle;
        }));
        play.Shot("calendar.png");
        const float energy =
            play.attributes().characterLevel * 100 + play.attributes().characterEnergyBarValue;
        play.Run("tap SigningButton");
        ASSERT_TRUE(play.StepUntil(4, [&] { return play.calendar().startPlayingBonusTween; }));
        ASSERT_TRUE(play.StepUntil(12, [&] { return !play.calendar().startPlayingBonusTween; }));
        play.Run("wait 4");
        EXPECT_EQ(play.Pref("Day28"), 1);
        EXPECT_EQ(play.attributes().characterLevel * 100 + play.attributes().characterEnergyBarValue - energy,
                  33.0f);
    }
    Play march({.clock = "2025-03-01T10:00:00", .store = store});
    march.Hub();
    EXPECT_EQ(march.Pref("Day28"), 0);
    EXPECT_EQ(march.calendar().calendarItemTranform.size(), 31u);
    std::filesystem::remove(store);
}

// Fault: the template cell's stamp was hidden, so the calendar's search by name found no stamp in any cell
// and a signed day never showed one.
TEST(Calendar, EachSignedDayUpToTodayShowsItsStamp) {
    Play play({.clock = "2025-06-10T10:00:00"});
    for (const char* line :
         {"pref PreviousMonth 6", "pref Day1 1", "pref Day3 1", "pref Day10 1", "pref Day12 1"})
        play.Run(line);
    play.Hub();
    const auto& stamps = play.calendar().markingImages;
    ASSERT_EQ(stamps.size(), 30u);
    const struct {
        int day;
        bool shown;
    } cases[] = {{1, true}, {2, false}, {3, true}, {10, true}, {11, false}, {12, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(stamps[c.day - 1]) << "day " << c.day;
        EXPECT_EQ(stamps[c.day - 1]->activeSelf(), c.shown) << "day " << c.day;
    }
}

TEST(Calendar, DecemberEventDressesTheHubAndPaysMore) {
    Play play({.clock = "2025-12-24T18:00:00"});
    play.Hub();
    EXPECT_EQ(play.attributes().specialEventId, 1);
    EXPECT_EQ(play.calendar().bonusNumberOfLargeEnergy, 4);
    game::GameObjectManager& registry = play.scripts().Get<game::GameObjectManager>();
    EXPECT_TRUE(registry.christmasHat->activeSelf());
    EXPECT_TRUE(registry.snowParticle->activeSelf());
    ASSERT_GT(registry.christmasGiftGroup->childCount(), 0u);
    play.Shot("december.png");
    // Walking onto a gift collects it.
    const engine::Vec3 gift = registry.christmasGiftGroup->child(0)->transform().position();
    play.Run("walk " + std::to_string(gift.x) + " " + std::to_string(gift.z));
    play.Run("wait 4");
    Play june;
    june.Hub();
    EXPECT_EQ(june.attributes().specialEventId, 0);
    // The sign button dresses for the days too: its own picture, not the everyday one.
    const auto signPicture = [](Play& p) {
        return p.scripts()
            .Get<game::CharacterCanvas>()
            .signingButton->object()
            .Get<engine::ImageWidget>()
            .sprite;
    };
    EXPECT_EQ(signPicture(play),
              play.driver.world().resources().Get<engine::Sprite>("Sprites/Calendar/StickSigningButton"));
    EXPECT_NE(signPicture(play)->name, signPicture(june)->name);
}

// Fault: the end of the bonus forced the hub's state; a Mirror of Language that fired in that second lost
// its panel and left the frosted glass up for good.
TEST(Calendar, TheBonusEndLeavesAMirrorsPanelAlone) {
    Play play;
    play.Hub();
    play.calendar().bonusNumberOfMediumEnergy = play.calendar().bonusNumberOfLargeEnergy = 0;
    play.calendar().startPlayingBonusTween = true;
    ASSERT_TRUE(play.StepUntil(2, [&] { return !play.calendar().startPlayingBonusTween; }));
    play.WalkInto("MirrorOfLanguage");
    ASSERT_EQ(play.attributes().gameState, GameState::LanguagePanel);
    play.Run("wait 2");
    EXPECT_EQ(play.attributes().gameState, GameState::LanguagePanel);
}

TEST(Purification, ThreeFountainsPayThenTheCooldownCountsOnAcrossARelaunch) {
    const std::string store = RunStore("fountain-store.db");
    std::filesystem::remove(store);
    {
        Play play({.store = store});
        play.Hub();
        play.WalkInto("MirrorOfPurification");
        ASSERT_TRUE(
            play.StepUntil(20, [&] { return play.attributes().gameState == GameState::PurificationActive; }));
        EXPECT_TRUE(play.attributes().loadedLevelObjects);
        play.Run("wait 1");
        play.Shot("purification-area.png");
        const float energy =
            play.attributes().characterLevel * 100 + play.attributes().characterEnergyBarValue;
        for (const engine::Vec3 at :
             {engine::Vec3{32.36f, 0, 17.03f}, {29.73f, 0, 8.98f}, {20.07f, 0, 16.71f}}) {
            try {
                play.Run("walk " + std::to_string(at.x) + " " + std::to_string(at.z));
            } catch (const playtest::CommandError&) {
                // The fountain holds her still once she is within reach.
            }
            ASSERT_TRUE(play.StepUntil(5, [&] {
                return !play.attributes().characterActionLocked ||
                       play.purification().numberOfAvailableFountain == 0;
            }));
        }
        ASSERT_TRUE(play.StepUntil(20, [&] { return play.attributes().gameState == GameState::Hub; }));
        const float gained =
            play.attributes().characterLevel * 100 + play.attributes().characterEnergyBarValue - energy;
        EXPECT_GE(gained, 22.0f);  // 14 from the main fountain, 4 or 5 from each small one
        EXPECT_LE(gained, 24.0f);
        EXPECT_FALSE(play.purificationMirror().available);
        play.Run("wait 100");
        EXPECT_NEAR(play.purificationMirror().waitingTime, 600 - 100 - 3, 6);
        play.Shot("purification-cooldown.png");
    }
    Play later({.clock = "2025-06-10T12:10:00", .store = store});
    later.Hub();
    EXPECT_FALSE(later.purificationMirror().available);
    EXPECT_GT(later.purificationMirror().waitingTime, 0.0f);
    EXPECT_LT(later.purificationMirror().waitingTime, 600.0f - 500.0f);
    std::filesystem::remove(store);
}

// Fault: a clock set back made the elapsed time negative and lengthened the cooldown past its full time.
TEST(Purification, ACooldownEndingLaterThanNowIsOver) {
    Play play({.clock = "2025-06-10T09:00:00"});
    play.Run("pref PreviousDay 10");
    play.Run("pref PreviousHour 11");
    play.Hub();
    EXPECT_TRUE(play.purificationMirror().available);
    EXPECT_LE(play.purificationMirror().waitingTime, play.purificationMirror().totalWaitingTime);
}

}  // namespace
