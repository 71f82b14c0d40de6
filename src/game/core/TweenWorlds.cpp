// The work behind the white: entering a mirror world, leaving it, and rebuilding a level.

#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Tween.h"

namespace game {

namespace {

constexpr float kFadeOutDelay = 1.0f;

bool EntersWorld(GameState state) {
    return state == GameState::EnteringIntrospection || state == GameState::EnteringPurification ||
           state == GameState::EnteringIllusion || state == GameState::EnteringFreedom;
}

}  // namespace

void Tween::HandleResources() {
    // Once per fade: the flag is cleared on every step in which the white is still fading.
    if (handleResourcesOnce) return;
    handleResourcesOnce = true;
    if (tweenState == TweenState::WhiteFadeIn && EntersWorld(attributes->gameState) &&
        attributes->loadedLevelObjects)
        ContinueProcessAfterLoadingScene();
}

void Tween::ContinueProcessAfterLoadingScene() {
    attributes->selectedTeleportDestination = false;
    After(kFadeOutDelay, &Tween::FadeGradientWhitePanelTween);
    tweenState = TweenState::Idle;
}

}  // namespace game
