// The hint bubbles: the path-finding hint arms beyond 35 units from the Mirror of Trade, both pulse while
// armed and rest at half size otherwise, and nothing moves outside the hub.

#include <gtest/gtest.h>

#include "../core/FlowFixture.h"

namespace {

struct Prompts : testing::Test {
    flow::FlowWorld hub;
    game::Prompt& prompt = hub.scripts().Get<game::Prompt>();
    engine::Transform& pathfinding = *hub.canvas().pathfindingPromptTransform;
    engine::Transform& magnet = *hub.canvas().magnetPromptTransform;

    Prompts() {
        hub.ToHub();
        hub.registry().mirror(game::HubMirror::Trade).transform->SetPosition({79, 0, 94});
    }
    void StandAt(float distance) {
        hub.registry().characterTransform->SetPosition({79 + distance, 0, 94});
        hub.Step();
    }
    /// The largest and then the smallest scale a bubble takes over the next steps.
    std::pair<float, float> Pulse(engine::Transform& bubble, int steps) {
        float top = 0, after = 1;
        for (int i = 0; i < steps; ++i) {
            hub.Step();
            const float x = bubble.localScale().x;
            if (x >= top) top = x, after = 1;
            after = std::min(after, x);
        }
        return {top, after};
    }
};

TEST_F(Prompts, PathfindingHintArmsJustBeyondThirtyFiveUnits) {
    StandAt(35.0f);
    EXPECT_FALSE(prompt.playPathFindingPrompt);
    EXPECT_EQ(pathfinding.localScale().x, 0.5f);
    StandAt(35.01f);
    EXPECT_TRUE(prompt.playPathFindingPrompt);
    const auto [top, after] = Pulse(pathfinding, 60);
    EXPECT_GE(top, 0.98f);
    EXPECT_LT(top, 1.0f);
    EXPECT_EQ(after, 0.5f) << "snaps back to rest once past 0.98, then grows again";
    StandAt(10.0f);
    EXPECT_FALSE(prompt.playPathFindingPrompt);
    EXPECT_EQ(pathfinding.localScale().x, 0.5f);
}

TEST_F(Prompts, MagnetHintFollowsItsSwitchAndNothingMovesOutsideTheHub) {
    StandAt(10.0f);
    prompt.playMagnetPrompt = true;
    hub.Step(10);
    const float grown = magnet.localScale().x;
    EXPECT_GT(grown, 0.6f);
    hub.attributes().gameState = game::GameState::ShopPanel;
    hub.Step(10);
    EXPECT_EQ(magnet.localScale().x, grown);
    hub.attributes().gameState = game::GameState::Hub;
    prompt.playMagnetPrompt = false;
    hub.Step();
    EXPECT_EQ(magnet.localScale().x, 0.5f);
}

}  // namespace
