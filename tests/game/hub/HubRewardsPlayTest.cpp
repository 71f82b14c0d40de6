// The hub's mirrors, calendar, magnet, fountains and shop on the real scenes, driven through the playtest
// driver by touch; with the faults of a video that never comes, a video left counted for later, the
// calendar's late state change and a clock set back.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include <unistd.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/Ads.h"
#include "game/hub/Calendar.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/Magnet.h"
#include "game/hub/Purification.h"
#include "game/hub/Shop.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using game::GameState;

/// A store file named for this run: other runs of the same tests may share the folder.
std::string RunStore(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

struct Launch {
    int edition = 1;
    bool offline = false;
    bool noVideo = false;
    std::string clock = "2025-06-10T12:00:00";
    std::string store;
};

struct Play {
    std::ostringstream out;
    playtest::Driver driver;
    explicit Play(const Launch& s = {}) : driver(Options(s), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
        // A player past the first play's tutorial.
        driver.Execute("pref FirstTimePlay 0");
    }
    static playtest::Options Options(const Launch& s) {
        playtest::Options o;
        o.edition = s.edition;
        o.offline = s.offline;
        o.noVideo = s.noVideo;
        o.clock = *engine::DateTime::Parse(s.clock);
        o.store = s.store;
        return o;
    }
    void Run(const std::string& line) { driver.Execute(line); }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::Tween& tween() { return scripts().Get<game::Tween>(); }
    game::Shop& shop() { return scripts().Get<game::Shop>(); }
    game::Ads& ads() { return scripts().Get<game::Ads>(); }
    game::Magnet& magnet() { return scripts().Get<game::Magnet>(); }
    game::Calendar& calendar() { return scripts().Get<game::Calendar>(); }
    game::Purification& purification() { return scripts().Get<game::Purification>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    game::MirrorOfPurification& purificationMirror() {
        return driver.world().Find("Mirrors/MirrorOfPurification").Get<game::MirrorOfPurification>();
    }
    int Pref(const char* key) { return driver.platform().preferences().GetInt(key, -1); }
    template <class F>
    bool StepUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) driver.Step();
        return done();
    }
    /// From the title into the hub, with the video service registered (5 s after start).
    void Hub() {
        Run("hub");
        StepUntil(6, [&] { return driver.platform().video().initialized(); });
        Run("wait 1");
    }
    /// Walks into the point one unit in front of a mirror (the camera looks along +z in the top view).
    void WalkInto(const char* mirror) {
        const engine::Vec3 at = driver.world().Find(std::string("Mirrors/") + mirror).transform().position();
        // From a few steps in front, so that no other mirror lies on the way.
        Run("put " + std::to_string(at.x) + " 0 " + std::to_string(at.z - 4.5f));
        Run("step 2");
        try {
            Run("walk " + std::to_string(at.x) + " " + std::to_string(at.z - 1.0f));
        } catch (const playtest::CommandError&) {
            // The mirror took her in before she reached the point: the walk ends held still.
        }
    }
    void OpenShop() {
        WalkInto("MirrorOfTrade");
        ASSERT_TRUE(StepUntil(4, [&] {
            return tween().tweenState == game::TweenState::Idle &&
                   canvas().multiContentPanelTransform->localScale().x > 0.99f;
        }));
        ASSERT_EQ(attributes().gameState, GameState::ShopPanel);
    }
    float ExitScale() { return canvas().exitContactButton->transform().localScale().x; }
    void Shot(const char* name) {
        try {
            Run(std::string("shot ") + (std::filesystem::temp_directory_path() / name).string());
        } catch (const playtest::CommandError&) {
            // No offscreen drawing here: the pictures are for people, the checks stand alone.
        }
    }
};

TEST(HubMirrors, EachMirrorFiresItsPanelOrWalkIn) {
    struct Case {
        const char* mirror;
        GameState state;
    };
    const Case cases[] = {
        {"MirrorOfLanguage", GameState::LanguagePanel},
        {"MirrorOfTrade", GameState::ShopPanel},
        {"MirrorOfContact", GameState::ContactPanel},
        {"MirrorOfPurification", GameState::EnteringPurification},
        {"VaveroRoZavizadedovoz", GameState::EnteringIntrospection},
    };
    for (const Case& c : cases) {
        Play play;
        play.Hub();
        play.WalkInto(c.mirror);
        EXPECT_EQ(play.attributes().gameState, c.state) << c.mirror;
        EXPECT_EQ(play.attributes().characterActionLocked, c.state != GameState::Hub) << c.mirror;
    }
    // Locked level mirrors do not fire; open, they take her into their worlds.
    const struct {
        const char* mirror;
        GameState whenOpen;
    } locked[] = {{"ZevoraDuVuzovoro", GameState::EnteringIllusion},
                  {"MirrorOfFreedom", GameState::EnteringFreedom}};
    for (const auto& [mirror, whenOpen] : locked) {
        for (const bool open : {false, true}) {
            Play play;
            if (open) play.Run(std::string("pref ") + mirror + "State 1");
            play.Hub();
            play.WalkInto(mirror);
            EXPECT_EQ(play.attributes().gameState, open ? whenOpen : GameState::Hub)
                << mirror << (open ? " (open)" : "");
        }
    }
}

TEST(Shop, SellsEachItemInEachEdition) {
    for (int edition : {1, 2, 3}) {
        Play play({.edition = edition});
        play.Hub();
        play.OpenShop();
        play.Shot(("shop-edition-" + std::to_string(edition) + ".png").c_str());
        const float before = play.attributes().characterEnergyBarValue;
        const int levelBefore = play.attributes().characterLevel;
        play.Run("tap PositiveEnergy30BuyButton");
        EXPECT_EQ(play.driver.platform().houseVideo().shown.size(), 1u) << edition;
        ASSERT_TRUE(play.StepUntil(15, [&] { return !play.shop().purchaseProcessing; })) << edition;
        play.Run("wait 3");  // the bar takes the +30 in
        EXPECT_EQ((play.attributes().characterLevel - levelBefore) * 100 +
                      play.attributes().characterEnergyBarValue - before,
                  30.0f)
            << edition;

        for (const char* buy : {"ZevoraDuVuzovoroBuyButton", "MirrorOfFreedomBuyButton"}) {
            play.StepUntil(4, [&] { return play.attributes().gameState == GameState::Hub; });
            play.Run("wait 2");
            play.OpenShop();
            const std::size_t videos = play.driver.platform().houseVideo().shown.size();
            play.Run(std::string("tap ") + buy);
            const bool viaVideo = edition == 1 && std::string(buy) == "MirrorOfFreedomBuyButton";
            EXPECT_EQ(play.driver.platform().houseVideo().shown.size(), videos + (viaVideo ? 1 : 0)) << buy;
            ASSERT_TRUE(play.StepUntil(3, [&] {
                return play.attributes().cameraMode == game::CameraMode::ShowZevoraDuVuzovoro ||
                       play.attributes().cameraMode == game::CameraMode::ShowMirrorOfFreedom;
            })) << buy;
            ASSERT_TRUE(
                play.StepUntil(8, [&] { return play.attributes().cameraMode == game::CameraMode::TopDown; }));
        }
        EXPECT_EQ(play.Pref("ZevoraDuVuzovoroState"), 1) << edition;
        EXPECT_EQ(play.Pref("MirrorOfFreedomState"), 1) << edition;
        EXPECT_EQ(play.attributes().mirrorOfFreedomState, 1) << edition;
    }
}

// Fault: with a connection but no video, a purchase waited for ever with the exit hidden. Offline it fails
// too, and shows no video that would be left counted as watched.
TEST(Shop, FailsCleanlyOfflineAndWithoutAVideo) {
    for (const Launch& setup : {Launch{.offline = true}, Launch{.noVideo = true}}) {
        Play play(setup);
        play.Hub();
        play.OpenShop();
        play.Run("tap PositiveEnergy30BuyButton");
        play.Run("step 2");
        EXPECT_FALSE(play.shop().purchaseProcessing);
        EXPECT_FALSE(play.attributes().characterActionLocked);
        EXPECT_EQ(play.ExitScale(), 1.0f);
        EXPECT_EQ(play.ads().adsState, 0);
        EXPECT_TRUE(play.driver.platform().houseVideo().shown.empty());
        play.Run("wait 1");
        EXPECT_EQ(play.canvas().purchaseInformationText->text(), "Purchase failed");
        if (setup.offline) play.Shot("shop-failed.png");
    }
}

// Fault: a magnet use that waited for its video, after its panel was closed, took the shop's video and
// left the shop waiting; the wait is dropped when the magnet's panel closes.
TEST(Magnet, AWaitDroppedWithItsPanelLeavesTheShopsVideoToTheShop) {
    Play play;
    play.Hub();
    play.driver.platform().houseVideo().SetVideosOn(false);
    play.Run("tap MagnetButton");
    ASSERT_TRUE(play.StepUntil(3, [&] {
        return play.attributes().gameState == GameState::MagnetPanel &&
               play.tween().tweenState == game::TweenState::Idle;
    }));
    play.Run("tap StartUsingMagnetButton");
    play.tween().WrapMultiContentPanel();  // what the panel's exit button does
    ASSERT_TRUE(play.StepUntil(3, [&] { return play.attributes().gameState == GameState::Hub; }));
    EXPECT_FALSE(play.magnet().startCheckingAdsStates);
    play.driver.platform().houseVideo().SetVideosOn(true);
    play.Run("wait 1");
    play.OpenShop();
    play.Run("tap PositiveEnergy30BuyButton");
    ASSERT_TRUE(play.StepUntil(15, [&] { return !play.shop().purchaseProcessing; }));
    EXPECT_FALSE(play.magnet().usingMagnet);
}

// With no video ready a tap on the start button must still be seen to be taken: the button breathes,
// dimmed, while the use waits, and is itself again once the panel closes.
TEST(Magnet, AUseWaitingForAVideoShowsOnItsButton) {
    Play play;
    play.Hub();
    play.driver.platform().houseVideo().SetVideosOn(false);
    play.Run("tap MagnetButton");
    ASSERT_TRUE(play.StepUntil(3, [&] {
        return play.attributes().gameState == GameState::MagnetPanel &&
               play.tween().tweenState == game::TweenState::Idle;
    }));
    const engine::ImageWidget& button =
        play.canvas().startUsingMagnetButton->object().Get<engine::ImageWidget>();
    EXPECT_EQ(button.color.w, 1.0f);
    play.Run("tap StartUsingMagnetButton");
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 60; ++i) {
        play.driver.Step();
        low = std::min(low, button.color.w);
        high = std::max(high, button.color.w);
    }
    EXPECT_TRUE(play.magnet().startCheckingAdsStates);
    EXPECT_LT(high, 0.9f) << "dimmed";
    EXPECT_GT(high - low, 0.2f) << "and breathing";
    play.tween().WrapMultiContentPanel();
    ASSERT_TRUE(play.StepUntil(3, [&] { return play.attributes().gameState == GameState::Hub; }));
    EXPECT_EQ(button.color.w, 1.0f);
}

TEST(Magnet, GathersTheRemainingBonusPieces) {
    Play play({.edition = 2});
    play.Hub();
    game::EnergyManager& energy = play.scripts().Get<game::EnergyManager>();
    ASSERT_FALSE(energy.bonusSmallPositiveEnergyTransform.empty());
    play.Run("tap MagnetButton");
    ASSERT_TRUE(play.StepUntil(3, [&] {
        return play.tween().tweenState == game::TweenState::Idle &&
               play.attributes().gameState == GameState::MagnetPanel;
    }));
    play.Shot("magnet-panel.png");
    play.Run("tap StartUsingMagnetButton");
    ASSERT_TRUE(play.StepUntil(3, [&] { return play.magnet().collectingEnergy; }));
    play.Run("wait 1.5");
    play.Shot("magnet-gathering.png");
    ASSERT_TRUE(play.StepUntil(60, [&] { return play.magnet().collectingFinished; }));
    EXPECT_TRUE(play.StepUntil(3, [&] { return !play.magnet().usingMagnet; }));
}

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
