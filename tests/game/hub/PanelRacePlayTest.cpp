// Two hub panels never open at once: the path-finding panel opens half a second after its button, and a
// mirror she walks into during that half second opens its own panel instead, which then opens whole and
// closes again.

#include <gtest/gtest.h>

#include <string>

#include "HubPlay.h"
#include "game/core/Attributes.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using game::GameState;

// She walks up to the Mirror of Contact; `tapAhead` steps before it takes her in, the path-finding button
// is pressed. Returns the steps the walk took until the mirror took her in.
int WalkIntoContact(fixture::HubPlay& hub, int tapAhead, int knownSteps) {
    const engine::Vec3 at = hub.driver.world().Find("Mirrors/MirrorOfContact").transform().position();
    hub.Run("put " + std::to_string(at.x) + " 0 " + std::to_string(at.z - 4.5f));
    hub.Run("step 2");
    hub.Run("stick 0 1");
    int steps = 0;
    while (hub.attributes().gameState == GameState::Hub && steps < 300) {
        if (knownSteps > 0 && steps == knownSteps - tapAhead) {
            hub.Run("tap PathfindingButton");
            steps += 2;  // a press and a release
            continue;
        }
        hub.driver.Step();
        ++steps;
    }
    hub.Run("stick off");
    return steps;
}

TEST(PanelRace, AMirrorTakenDuringThePathFindingButtonsDelayKeepsTheScreenToItself) {
    int walk = 0;
    {
        fixture::HubPlay hub;
        hub.Hub();
        walk = WalkIntoContact(hub, 0, 0);
        ASSERT_EQ(hub.attributes().gameState, GameState::ContactPanel);
    }
    ASSERT_GT(walk, 10);
    fixture::HubPlay hub;
    hub.Hub();
    WalkIntoContact(hub, 6, walk);
    ASSERT_EQ(hub.attributes().gameState, GameState::ContactPanel);
    game::CharacterCanvas& canvas = hub.canvas();
    ASSERT_TRUE(hub.StepUntil(4, [&] { return canvas.multiContentPanelTransform->localScale().x >= 1.0f; }))
        << "the contact panel stopped at " << canvas.multiContentPanelTransform->localScale().x;
    EXPECT_EQ(canvas.pathFindingLayerTransform->localScale().x, 0.0f) << "the path-finding panel opened too";
    hub.Run("tap ExitContactButton");
    EXPECT_TRUE(hub.StepUntil(4, [&] { return hub.attributes().gameState == GameState::Hub; }));
}

}  // namespace
