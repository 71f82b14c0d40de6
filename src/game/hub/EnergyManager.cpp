#include "game/hub/EnergyManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Teleport.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/EnergyBar.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

void EnergyManager::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    positiveEnergyManager = &scripts.Get<PositiveEnergyManager>();
    energyBar = &scripts.Get<EnergyBar>();
    skills = &scripts.Get<Skills>();
    interfaceSounds = &scripts.Get<InterfaceSounds>();
    characterSpecialEffects = &scripts.Get<CharacterSpecialEffects>();
    teleport = &scripts.Get<Teleport>();
    levelBackend = scripts.TryGet<LevelBackend>();
    flyingSystem = scripts.TryGet<FlyingSystem>();
    InitializeAttributes();
}

void EnergyManager::Step() {
    CharacterStates();
    CheckDistance();
    PlayEnergyTween();
    EnergyAnimation();
}

void EnergyManager::CheckDistance() {
    CheckLevelDistance();
    CheckBonusDistance();
}

bool EnergyManager::LevelRunning() const {
    return levelBackend && levelBackend->levelStarted;
}

void EnergyManager::Park(engine::Transform& piece) {
    piece.SetPosition(attributes->invisiblePosition);
}

engine::Vec3 EnergyManager::ScreenPoint(engine::Vec3 worldPoint) const {
    const engine::Camera* camera = gameObjectManager->characterCamera;
    if (!camera) return worldPoint;
    const engine::Vec3 p =
        camera->WorldToScreen(worldPoint, {attributes->screenWidth, attributes->screenHeight});
    return {p.x, p.y, 0.0f};
}

float EnergyManager::Now() const {
    return static_cast<float>(world().time());
}

}  // namespace game
