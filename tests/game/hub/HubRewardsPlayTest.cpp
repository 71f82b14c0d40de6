// The hub's mirrors, magnet and shop on the real scenes, driven through the playtest driver by touch; with
// the faults of a video that never comes and a video left counted for later. The calendar and the fountains
// are in HubClockPlayTest.cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include <unistd.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "HubPlay.h"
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

using Play = fixture::HubPlay;
using Launch = fixture::HubLaunch;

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
    play.OpenMagnet();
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
    play.OpenMagnet();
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
    play.OpenMagnet();
    play.Shot("magnet-panel.png");
    play.Run("tap StartUsingMagnetButton");
    ASSERT_TRUE(play.StepUntil(3, [&] { return play.magnet().collectingEnergy; }));
    play.Run("wait 1.5");
    play.Shot("magnet-gathering.png");
    ASSERT_TRUE(play.StepUntil(60, [&] { return play.magnet().collectingFinished; }));
    EXPECT_TRUE(play.StepUntil(3, [&] { return !play.magnet().usingMagnet; }));
}

}  // namespace
