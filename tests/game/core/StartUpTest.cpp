// The start-up chain from launch to the title: splash, white fade, title pulse.

#include <gtest/gtest.h>

#include "FlowFixture.h"

namespace {

using game::GameState;
using game::TweenState;

TEST(StartUp, SplashThenWhiteThenTitle) {
    flow::FlowWorld hub;
    auto& attributes = hub.attributes();
    auto& canvas = hub.canvas();
    hub.Wait(2.0);
    EXPECT_EQ(hub.tween().tweenState, TweenState::SplashFadeIn);
    // The black fades in at 0.714 a second: full after 1.4 s.
    hub.Wait(1.5);
    EXPECT_FALSE(hub.tween().tweenState == TweenState::SplashFadeIn);
    hub.Wait(0.6);
    EXPECT_FALSE(canvas.splashLayer) << "the splash layer is destroyed half a second after it is black";
    EXPECT_EQ(hub.tween().tweenState, TweenState::WhiteFadeOut);
    EXPECT_EQ(attributes.gameState, GameState::Splash);
    // The first fade-out runs at the splash's rate, so the title comes 1.4 s later, not 0.73 s.
    hub.Wait(1.0);
    EXPECT_EQ(attributes.gameState, GameState::Splash);
    hub.Wait(0.5);
    EXPECT_EQ(attributes.gameState, GameState::Title);
    EXPECT_EQ(hub.tween().tweenState, TweenState::HeadingPulse);
    EXPECT_EQ(canvas.whitePanelTransform->localScale().x, 0.0f);
}

}  // namespace
