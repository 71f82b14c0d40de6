// The pause panel: it grows out of the pause button over the level and shrinks back into it; the finish
// panel leaves by the same way, shrinking where it stands.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/SoundSource.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/SceneNodes.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

constexpr float kLateDelay = 0.5f;
constexpr float kOpenSnap = 0.875f;
constexpr float kShutSnap = 0.125f;

// The level's HUD (its hourglass, stars and buttons) lies under the frosted panel and showed through it
// as a ghost; it fades out as the panel grows, and back in as the panel goes back into its button to let
// her play on. A panel left for another level keeps it hidden, as the white then the new level follow.
void FadeHudUnderPausePanel(CharacterCanvas& c, int pauseAnimationState, PauseButton chosen) {
    engine::Group* hud =
        c.levelLayerTransform ? c.levelLayerTransform->object().TryGet<engine::Group>() : nullptr;
    if (!hud || !c.levelSelectionLayerTransform) return;
    const float panel = c.levelSelectionLayerTransform->localScale().x;
    const bool pauseShown = panel > 0.0f && c.gamePauseContentTransform &&
                            c.gamePauseContentTransform->object().activeInHierarchy();
    float opacity = 1.0f;
    if (pauseShown) {
        const bool fading =
            pauseAnimationState == 1 || (pauseAnimationState == 2 && chosen == PauseButton::Continue);
        opacity = fading ? 1.0f - std::min(panel / kOpenSnap, 1.0f) : 0.0f;
    }
    hud->SetOpacity(opacity);
}

}  // namespace

void LevelBackend::LateShowPausePanel() {
    // The button waits while its panel shows or moves: a panel closing after Continue gives the button back
    // as it ends, and one opened over it again would leave the button answering under the open panel.
    const engine::Transform* layer = characterCanvas->levelSelectionLayerTransform.get();
    const bool panelAway = pauseAnimationState == 0 && (!layer || layer->localScale().x == 0.0f);
    if (levelResetting || clickedPauseButton || !panelAway) return;
    clickedPauseButton = true;
    attributes->characterActionLocked = true;
    enabledSwipe = false;
    if (controller) controller->cameraControl = false;
    if (hourglassTimer) {
        hourglassTimer->startHourglassTimer = false;
        if (hourglassTimer->hourglassSounds) hourglassTimer->hourglassSounds->Stop();
    }
    if (attributes->gameState == GameState::FreedomLevel)
        if (auto* flight = world().Find("Scripts").TryGet<FlyingSystem>()) flight->PauseScene();
    SetActive(characterCanvas->exitLevelSelectionButton, false);
    After(kLateDelay, &LevelBackend::ShowPausePanel);
}

void LevelBackend::ShowPausePanel() {
    CharacterCanvas& c = *characterCanvas;
    scaleValue = 1.0f / times;
    engine::Transform& layer = *c.levelSelectionLayerTransform;
    const engine::Vec3 button =
        c.pauseButton ? c.pauseButton->transform().position() : attributes->screenCenter;
    layer.SetLocalScale(engine::Vec3{0});
    layer.SetPosition(button);
    movingDirection = (attributes->screenCenter - button) / times;

    // How far along the level the character is: in flight the share of the formations she has passed,
    // with one decimal; walking, as the crow flies from the destination.
    GameObjectManager& g = *gameObjectManager;
    if (c.levelProgressBar && attributes->gameState == GameState::FreedomLevel) {
        engine::Object* scripts = world().TryFind("LevelScripts");
        const auto* course = scripts ? scripts->TryGet<FlyingSystemObjectManager>() : nullptr;
        const std::size_t count = course ? course->negativeEnergyAIObjectList.size() : 0;
        c.levelProgressBar->SetValue(count ? static_cast<float>(course->energyAIProgress) / count : 0.0f);
        if (c.levelProgressText) {
            char text[16];
            std::snprintf(text, sizeof text, "%.1f%%", std::floor(c.levelProgressBar->value() * 100));
            c.levelProgressText->SetText(text);
        }
    } else if (c.levelProgressBar && g.characterTransform && g.destinationTransform) {
        const float distance =
            glm::distance(g.characterTransform->position(), g.destinationTransform->position());
        c.levelProgressBar->SetValue(1.0f - distance / totalLevelDistance);
        if (c.levelProgressText)
            c.levelProgressText->SetText(
                std::to_string(static_cast<int>(std::floor(c.levelProgressBar->value() * 100))) + "%");
    }
    if (c.levelSelectionScrollView) c.levelSelectionScrollView->SetActive(false);
    if (c.mirrorOfFreedomLevelSelectionScrollView)
        c.mirrorOfFreedomLevelSelectionScrollView->SetActive(false);
    SetActive(c.levelBackendContentTransform, true);
    SetActive(c.gamePauseContentTransform, true);
    SetActive(c.gameFinishContentTransform, false);
    SetActive(c.levelAnimationLayerTransform, false);
    pauseAnimationState = 1;
}

void LevelBackend::LevelPauseAnimation() {
    FadeHudUnderPausePanel(*characterCanvas, pauseAnimationState, pausePanelButtonId);
    if (pauseAnimationState == 0) return;
    CharacterCanvas& c = *characterCanvas;
    engine::Transform& layer = *c.levelSelectionLayerTransform;
    const float scale = layer.localScale().x;
    if (pauseAnimationState == 1) {
        if (scale < kOpenSnap) {
            layer.SetLocalScale(engine::Vec3{scale + scaleValue});
            layer.SetPosition(layer.position() + movingDirection);
        } else {
            layer.SetLocalScale(engine::Vec3{1});
            layer.SetPosition(attributes->screenCenter);
            pauseAnimationState = 0;
        }
        return;
    }
    if (scale > kShutSnap) {
        layer.SetLocalScale(engine::Vec3{scale - scaleValue});
        // The finish panel shrinks where it stands; the pause panel goes back into its button.
        const bool finishShown =
            c.gameFinishContentTransform && c.gameFinishContentTransform->object().activeSelf();
        if (!finishShown) layer.SetPosition(layer.position() + movingDirection);
        return;
    }
    layer.SetLocalScale(engine::Vec3{0});
    if (c.pauseButton) layer.SetPosition(c.pauseButton->transform().position());
    clickedPauseButton = false;
    if (!levelResetting) attributes->characterActionLocked = false;
    switch (pausePanelButtonId) {
        case PauseButton::Restart:
        case PauseButton::List:
        case PauseButton::Next:
            // Her HUD stays away until the level she goes to gives it back.
            SetScale(c.levelLayerTransform, 0);
            After(kLateDelay, &LevelBackend::ShowGradientWhitePanelTween);
            break;
        case PauseButton::Continue:
            enabledSwipe = true;
            if (controller) controller->cameraControl = true;
            if (hourglassTimer) hourglassTimer->startHourglassTimer = true;
            if (attributes->gameState == GameState::FreedomLevel)
                if (auto* flight = world().Find("Scripts").TryGet<FlyingSystem>()) flight->ResumeScene();
            break;
        default:
            break;
    }
    clickedPauseButtonPanelButton = false;
    pauseAnimationState = 0;
    FadeHudUnderPausePanel(c, pauseAnimationState, pausePanelButtonId);  // whole again as she plays on
}

void LevelBackend::LateWrapPausePanel() {
    if (clickedPauseButton) return;
    clickedPauseButton = true;
    After(kLateDelay, &LevelBackend::WrapPausePanel);
}

void LevelBackend::WrapPausePanel() {
    CharacterCanvas& c = *characterCanvas;
    const bool finishShown =
        c.gameFinishContentTransform && c.gameFinishContentTransform->object().activeSelf();
    scaleValue = finishShown ? 1.0f / (2 * times) : 1.0f / times;
    engine::Transform& layer = *c.levelSelectionLayerTransform;
    layer.SetLocalScale(engine::Vec3{1});
    layer.SetPosition(attributes->screenCenter);
    const engine::Vec3 button =
        c.pauseButton ? c.pauseButton->transform().position() : attributes->screenCenter;
    movingDirection = (button - attributes->screenCenter) / times;
    SetActive(c.levelAnimationLayerTransform, true);
    if (!levelResetting) attributes->characterActionLocked = false;
    clickedPauseButton = false;
    pauseAnimationState = 2;
}

}  // namespace game
