#include "game/ui/Prompt.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

/// Beyond this distance from the Mirror of Trade the player is far enough out to be shown the way back.
constexpr float kFarFromCentre = 35.0f;
/// Share per second of the way to full size that an armed bubble grows.
constexpr float kPulseShare = 2.14f;
/// Past this scale the bubble snaps back to rest and grows again.
constexpr float kPulseTop = 0.98f;

}  // namespace

void Prompt::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    originalScale = engine::Vec3{0.5f};
}

void Prompt::Step() {
    if (attributes->gameState != GameState::Hub) return;
    CheckDistance();
    PlayPathFindingPrompt();
    PlayMagnetPrompt();
}

void Prompt::CheckDistance() {
    const float d = glm::distance(gameObjectManager->characterTransform->position(),
                                  gameObjectManager->mirror(HubMirror::Trade).transform->position());
    if (d <= kFarFromCentre) {
        playPathFindingPrompt = false;
    } else if (!playPathFindingPrompt) {
        playPathFindingPrompt = true;
        if (characterCanvas->pathfindingPromptTransform)
            characterCanvas->pathfindingPromptTransform->SetLocalScale(originalScale);
    }
}

namespace {

void Pulse(engine::Ref<engine::Transform>& bubble, bool armed, engine::Vec3 rest, float dt) {
    if (!bubble) return;
    const engine::Vec3 scale = bubble->localScale();
    if (armed && scale.x < kPulseTop) {
        const float f = std::clamp(dt * kPulseShare, 0.0f, 1.0f);
        bubble->SetLocalScale(scale + (engine::Vec3{1} - scale) * f);
    } else {
        bubble->SetLocalScale(rest);
    }
}

}  // namespace

void Prompt::PlayPathFindingPrompt() {
    Pulse(characterCanvas->pathfindingPromptTransform, playPathFindingPrompt, originalScale, world().dt());
}

void Prompt::PlayMagnetPrompt() {
    Pulse(characterCanvas->magnetPromptTransform, playMagnetPrompt, originalScale, world().dt());
}

}  // namespace game
