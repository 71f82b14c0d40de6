// The real hub scene through the playtest driver: from launch to the hub, then the hub's panels by taps.

#include <gtest/gtest.h>

#include "../levels/framework/LevelPlay.h"

namespace {

// Each test sends newline-separated commands and reads fields of the latest reply through Last(),
// so the command whose answer is wanted has to come last in its script.
struct HubRoad : testing::Test, fixture::ScenePlay {
    using ScenePlay::Run;  // not the test's own Run
    HubRoad() {
        // A player past the first play's tutorial.
        Do("pref FirstTimePlay 0");
    }
    // Sends its own command, which replaces the reply in Last(): read what a show returned before
    // asking for the state.
    int GameState() {
        Run("state");
        return Last()["gameState"];
    }
};

TEST_F(HubRoad, LaunchLeadsThroughTheTitleIntoTheHub) {
    Run("until gameState 1 10\nstate");
    EXPECT_EQ(Last()["firstTimePlay"], 0);
    EXPECT_EQ(Last()["characterEnergyBarValue"], 95.0);
    Run("hub");
    EXPECT_EQ(GameState(), 2);
    Run("show PathFindingPanelTitle");
    EXPECT_EQ(Last()["text"], "Which mirror do you want to enter?");
}

TEST_F(HubRoad, HubButtonsOpenAndCloseTheirPanels) {
    Run("hub\nwait 1");
    Run("tap TopBar/SettingsButton\nwait 1");
    EXPECT_EQ(GameState(), 10);
    Run("show MultiContentPanelTitle");
    EXPECT_EQ(Last()["text"], "Settings");
    Run("tap ExitContactButton\nwait 1.5");
    EXPECT_EQ(GameState(), 2);
    Run("show NoneOpeningLayer/MultiContentPanel");
    EXPECT_EQ(Last()["scale"][0], 0.0);

    // Calendar and settings close by the same exit button, so this round also shows that the first
    // closing left the button and the panel usable.
    Run("tap TopBar/CalendarButton\nwait 1");
    EXPECT_EQ(GameState(), 9);
    Run("tap ExitContactButton\nwait 1.5");
    EXPECT_EQ(GameState(), 2);
}

TEST_F(HubRoad, PathFindingSendsTheCharacterToTheChosenMirror) {
    // The long wait gives the character time to finish the walk; state comes last so that the
    // position read next is hers.
    Run("hub\nwait 1\ntap MainLayer/PathfindingButton\nwait 1\ntap MirrorOfTradeButton\nwait 20\nstate");
    const auto position = Last()["position"];
    Run("show Mirrors/MirrorOfTrade");
    const auto mirror = Last()["position"];
    // Height is left out, since the mirrors bob. Squares are compared, so the limit of 3 units
    // becomes 9.
    const double dx = double(position[0]) - double(mirror[0]), dz = double(position[2]) - double(mirror[2]);
    EXPECT_LT(dx * dx + dz * dz, 3.0 * 3.0)
        << "the character stands before the Mirror of Trade, some 20 units from her start";
    Run("show NoneOpeningLayer/PathFindingLayer");
    EXPECT_EQ(Last()["scale"][0], 0.0) << "the panel has shrunk away";
}

}  // namespace
