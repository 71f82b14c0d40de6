// The hub's screen panels: the multi-content panel, the path-finding panel, the back key.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "game/hub/Shop.h"

namespace {

using game::GameState;
using game::PanelMode;
using game::TweenState;

/// Stores the main tutorial as done, so that the hub's panels and the back key answer.
void ReturningPlayer(engine::Preferences& store) {
    store.SetInt("FirstTimePlay", 0);
}

struct HubPanel {
    const char* name;
    void (game::Tween::*expand)();
    PanelMode mode;
    GameState state;
};

constexpr HubPanel kHubPanels[] = {
    {"calendar", &game::Tween::ExpandCalendarPanel, PanelMode::Calendar, GameState::CalendarPanel},
    {"settings", &game::Tween::ExpandSettingsPanel, PanelMode::Settings, GameState::SettingsPanel},
    {"magnet", &game::Tween::ExpandMagnetPanel, PanelMode::Magnet, GameState::MagnetPanel},
    {"skills", &game::Tween::ExpandSkillsPanel, PanelMode::Skills, GameState::SkillsPanel},
};

TEST(Panels, HubPanelsTravelFromTheirButtonInEightFramesAndCloseBackToTheHub) {
    flow::FlowWorld hub(ReturningPlayer);
    hub.ToHub();
    auto& tween = hub.tween();
    auto& panel = *hub.canvas().multiContentPanelTransform;
    const engine::Vec3 centre = hub.attributes().screenCenter;
    for (const HubPanel& row : kHubPanels) {
        SCOPED_TRACE(row.name);
        (tween.*row.expand)();
        EXPECT_EQ(tween.multiContentPanelMode, row.mode) << "the mode is taken at the tap";
        hub.Wait(0.5);
        ASSERT_EQ(tween.tweenState, TweenState::MultiContentPanelExpanding);
        EXPECT_EQ(hub.attributes().gameState, row.state);
        EXPECT_EQ(hub.StepsUntilIdle(), 8);
        EXPECT_EQ(panel.localScale().x, 1.0f);
        EXPECT_NEAR(glm::distance(panel.position(), centre), 0.0f, 1e-3f);

        tween.WrapMultiContentPanel();
        hub.Wait(0.6);
        hub.StepsUntilIdle();
        EXPECT_EQ(panel.localScale().x, 0.0f);
        EXPECT_EQ(tween.multiContentPanelMode, PanelMode::None);
        EXPECT_EQ(hub.attributes().gameState, GameState::Hub);
    }
}

TEST(Panels, ContactPanelGrowsInPlaceInFifteenFramesAndGivesTheHubBackASecondAfterClosing) {
    flow::FlowWorld hub(ReturningPlayer);
    hub.ToHub();
    auto& tween = hub.tween();
    // What the Mirror of Contact does when the character walks in.
    hub.attributes().gameState = GameState::ContactPanel;
    hub.canvas().mainLayerTransform->SetLocalScale(engine::Vec3{0});
    tween.multiContentPanelMode = PanelMode::Contact;
    tween.ShowMultiContentPanel();
    EXPECT_EQ(hub.StepsUntilIdle(), 15);
    EXPECT_EQ(hub.canvas().multiContentPanelTitle->text(), "Contact us");

    tween.WrapMultiContentPanel();
    hub.Wait(0.6);
    hub.StepsUntilIdle();
    EXPECT_EQ(hub.attributes().gameState, GameState::Hub);
    EXPECT_EQ(hub.canvas().mainLayerTransform->localScale().x, 0.0f);
    hub.Wait(1.05);
    EXPECT_EQ(hub.canvas().mainLayerTransform->localScale().x, 1.0f) << "the main layer comes back 1 s later";
}

// A mirror's walk-in sets its game state while the hub panel's delayed opening is still pending: the
// panel must not replace that state, or the white fade finds a panel state at full white and stays white.
TEST(Panels, HubPanelTappedJustBeforeAMirrorFiresLeavesTheMirrorsGameState) {
    for (const HubPanel& row : kHubPanels) {
        SCOPED_TRACE(row.name);
        flow::FlowWorld hub(ReturningPlayer);
        hub.ToHub();
        auto& tween = hub.tween();
        (tween.*row.expand)();
        hub.Wait(0.2);
        hub.attributes().gameState = GameState::EnteringIntrospection;
        hub.Wait(0.4);
        EXPECT_EQ(hub.attributes().gameState, GameState::EnteringIntrospection);
        EXPECT_EQ(tween.multiContentPanelMode, PanelMode::None);
        EXPECT_EQ(tween.tweenState, TweenState::Idle);
    }
}

// A hub panel refused because another animation runs must not stay chosen: the panel buttons would all
// refuse from then on.
TEST(Panels, RefusedHubPanelGivesUpItsModeSoTheButtonsStillWork) {
    flow::FlowWorld hub(ReturningPlayer);
    hub.ToHub();
    auto& tween = hub.tween();
    // The frosted glass slides in and, outside the language panel's state, keeps running.
    tween.FrostedGlassLayerMovingIn();
    tween.ExpandMagnetPanel();  // the magnet's button leaves a running animation alone
    hub.Wait(0.6);
    EXPECT_EQ(tween.multiContentPanelMode, PanelMode::None);
    tween.tweenState = TweenState::Idle;

    tween.ExpandCalendarPanel();
    EXPECT_EQ(tween.multiContentPanelMode, PanelMode::Calendar);
    hub.Wait(0.5);
    EXPECT_EQ(tween.tweenState, TweenState::MultiContentPanelExpanding);
}

// The contact, shop and quit panels are asked for after the hub's interface has gone. Refused because a
// reward is still on its way, they must open once it has arrived: kept chosen but never shown, they would
// leave the player in a panel state with no panel, no interface and every other panel refused.
TEST(Panels, CentrePanelRefusedDuringARewardOpensOnceTheRewardHasArrived) {
    struct Case {
        PanelMode mode;
        GameState state;
        const char* title;
    };
    const Case cases[] = {{PanelMode::Contact, GameState::ContactPanel, "Contact us"},
                          {PanelMode::Shop, GameState::ShopPanel, "Shop"},
                          {PanelMode::Quit, GameState::Hub, "Quit"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.title);
        flow::FlowWorld hub(ReturningPlayer);
        hub.ToHub();
        auto& tween = hub.tween();
        auto& shop = hub.scripts().Get<game::Shop>();
        hub.attributes().gameState = row.state;
        hub.canvas().mainLayerTransform->SetLocalScale(engine::Vec3{0});
        shop.purchaseProcessing = true;
        tween.multiContentPanelMode = row.mode;
        tween.ShowMultiContentPanel();
        hub.Wait(1);
        EXPECT_EQ(hub.canvas().multiContentPanelTransform->localScale().x, 0.0f) << "not while it is busy";

        shop.purchaseProcessing = false;
        hub.Step();
        hub.StepsUntilIdle();
        EXPECT_EQ(hub.canvas().multiContentPanelTransform->localScale().x, 1.0f);
        EXPECT_EQ(hub.canvas().multiContentPanelTitle->text(), row.title);
    }
}

// The back key hides the hub's interface and locks the character before it asks for the quit panel; if
// another animation runs, the panel must come once it is done, or the player is left with nothing.
TEST(Panels, BackKeyDuringAnotherAnimationOpensTheQuitPanelOnceItEnds) {
    engine::HeadlessOptions android;
    android.runningPlatform = engine::RunningPlatform::Android;
    flow::FlowWorld hub(ReturningPlayer, android);
    hub.ToHub();
    auto& tween = hub.tween();
    tween.ExpandPathfindingPanel();
    hub.Wait(0.55);
    ASSERT_EQ(tween.tweenState, TweenState::PathfindingPanelExpanding);
    hub.PressBack();
    EXPECT_TRUE(hub.attributes().characterActionLocked);
    EXPECT_EQ(tween.multiContentPanelMode, PanelMode::Quit);
    hub.StepsUntilIdle();
    EXPECT_EQ(hub.canvas().multiContentPanelTransform->localScale().x, 1.0f) << "the quit panel opened";
    EXPECT_EQ(hub.canvas().multiContentPanelTitle->text(), "Quit");
    EXPECT_FALSE(hub.canvas().exitContactButton->object().activeSelf());

    hub.canvas().noExitButton->Click();
    hub.Wait(0.6);
    hub.StepsUntilIdle();
    hub.Wait(1.05);
    EXPECT_FALSE(hub.attributes().characterActionLocked);
    EXPECT_EQ(hub.canvas().mainLayerTransform->localScale().x, 1.0f);
}

TEST(Panels, BackKeyAnswersOnlyOnAndroidInTheHubWithThePanelAway) {
    struct Case {
        const char* name;
        engine::RunningPlatform platform;
        int firstTimePlay;
        bool panelOpen;
        bool opens;
    };
    const Case cases[] = {
        {"android hub", engine::RunningPlatform::Android, 0, false, true},
        {"desktop", engine::RunningPlatform::Desktop, 0, false, false},
        {"first play", engine::RunningPlatform::Android, 1, false, false},
        {"panel open", engine::RunningPlatform::Android, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HeadlessOptions options;
        options.runningPlatform = c.platform;
        flow::FlowWorld hub(
            [&](engine::Preferences& store) { store.SetInt("FirstTimePlay", c.firstTimePlay); }, options);
        hub.ToHub();
        if (c.panelOpen) {
            hub.tween().ExpandSettingsPanel();
            hub.Wait(0.5);
            hub.StepsUntilIdle();
        }
        const PanelMode before = hub.tween().multiContentPanelMode;
        hub.PressBack();
        EXPECT_EQ(hub.tween().multiContentPanelMode, c.opens ? PanelMode::Quit : before);
    }
}

// Two exit taps in a row: the second delayed shrink must not start on the panel the first has closed, or
// the shrink never ends and every other animation waits for ever.
TEST(Panels, SecondExitTapAfterThePanelClosedStartsNoShrink) {
    flow::FlowWorld hub(ReturningPlayer);
    hub.ToHub();
    auto& tween = hub.tween();
    tween.ExpandCalendarPanel();
    hub.Wait(0.5);
    hub.StepsUntilIdle();
    tween.WrapMultiContentPanel();
    hub.Wait(0.3);
    tween.WrapMultiContentPanel();
    hub.Wait(1.0);
    EXPECT_EQ(tween.tweenState, TweenState::Idle);
    EXPECT_EQ(hub.canvas().multiContentPanelTransform->localScale().x, 0.0f);
    EXPECT_EQ(tween.multiContentPanelMode, PanelMode::None);
}

TEST(Panels, MirrorChoiceAimsByCameraModeGlidesTheMarkerAndShrinksThePanel) {
    flow::FlowWorld hub(ReturningPlayer);
    hub.ToHub();
    auto& tween = hub.tween();
    auto& attributes = hub.attributes();
    const engine::Transform& trade = *hub.registry().mirror(game::HubMirror::Trade).transform;

    tween.ExpandPathfindingPanel();
    hub.Wait(0.5);
    EXPECT_EQ(hub.StepsUntilIdle(), 8);
    engine::Vec3 m = trade.position();  // the mirrors bob: where it is at the moment of the choice
    hub.canvas().mirrorOfTradeButton->Click();
    EXPECT_TRUE(attributes.selectedTeleportDestination);
    EXPECT_EQ(tween.tweenState, TweenState::MarkerToTrade);
    EXPECT_NEAR(glm::distance(tween.targetPosition, m - trade.forward()), 0.0f, 1e-4f);
    hub.StepsUntilIdle();
    const engine::Vec3 button = hub.canvas().mirrorOfTradeButtonTransform->position();
    EXPECT_LE(glm::distance(hub.canvas().selectedAreaTransform->position(), button), 0.1f);
    hub.Wait(0.55);
    EXPECT_EQ(tween.tweenState, TweenState::PathfindingPanelWrapping);
    hub.StepsUntilIdle();
    EXPECT_EQ(hub.canvas().pathFindingLayerTransform->localScale().x, 0.0f);

    // A second choice waits for the first to be reached; in third person the walk ends half a unit past the
    // mirror; any other camera mode keeps the previous target.
    attributes.selectedTeleportDestination = false;
    attributes.cameraMode = game::CameraMode::ThirdPerson;
    const engine::Vec3 c = hub.registry().characterTransform->position();
    m = trade.position();
    tween.MoveToMirrorOfTradeButton();
    EXPECT_NEAR(glm::distance(tween.targetPosition, m - 0.5f * engine::SafeNormalize(c - m)), 0.0f, 1e-3f);
    const engine::Vec3 previous = tween.targetPosition;
    attributes.selectedTeleportDestination = false;
    attributes.cameraMode = game::CameraMode::Still;
    tween.MoveToVaveroRoZavizadedovoz();
    EXPECT_EQ(tween.targetPosition, previous);
}

TEST(Panels, LockedMirrorsAreMarkedLockedWhenChosen) {
    flow::FlowWorld hub(ReturningPlayer);
    hub.ToHub();
    auto& tween = hub.tween();
    auto& attributes = hub.attributes();
    const auto choose = [&](void (game::Tween::*choice)()) {
        attributes.selectedTeleportDestination = false;
        (tween.*choice)();
        return attributes.targetMirrorLocked;
    };
    EXPECT_TRUE(choose(&game::Tween::MoveToZevoraDuVuzovoroButton));
    EXPECT_TRUE(choose(&game::Tween::MoveToMirrorOfFreedomButton));
    EXPECT_FALSE(choose(&game::Tween::MoveToMirrorOfTradeButton));
    attributes.mirrorOfFreedomState = 1;
    EXPECT_FALSE(choose(&game::Tween::MoveToMirrorOfFreedomButton));
    // An unlocked Dizurevo leaves the lock as it was.
    attributes.zevoraDuVuzovoroState = 1;
    attributes.targetMirrorLocked = true;
    EXPECT_TRUE(choose(&game::Tween::MoveToZevoraDuVuzovoroButton));
}

}  // namespace
