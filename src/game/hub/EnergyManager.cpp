/*
 * Looks up the components the energy code works with and runs its step. The distance tests come
 * before PlayEnergyTween, so an id queued by a pickup is already there when the icons are moved in
 * the same step. The helpers below serve those tests: Park takes a piece out of play, ScreenPoint
 * gives an icon its start, and walked_ mirrors each pool's entries for the loops that read them.
 */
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
    // These two come from TryGet and may be null, for example where no level is loaded, so
    // LevelRunning, GlidingAtThePeak and MeetNegative check them before use.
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

// Drops the depth, since icons live on a flat screen. Without a character camera the world point
// comes back unchanged.
engine::Vec3 EnergyManager::ScreenPoint(engine::Vec3 worldPoint) const {
    const engine::Camera* camera = gameObjectManager->characterCamera;
    if (!camera) return worldPoint;
    const engine::Vec3 p =
        camera->WorldToScreen(worldPoint, {attributes->screenWidth, attributes->screenHeight});
    return {p.x, p.y, 0.0f};
}

// Copies the entries but keeps only the address of the heights, so that vector must outlive the
// watching. With a null address ReferenceY falls back to the zeros filled in here.
void EnergyManager::WatchPool(EnergyPoolKind kind, const std::vector<engine::Ref<engine::Transform>>& entries,
                              const std::vector<float>* placedReferenceYValues) {
    PiecePool& watched = pool(kind);
    watched.entries = entries;
    watched.referenceYValues.assign(watched.entries.size(), 0.0f);
    watched.placedReferenceYValues = placedReferenceYValues;
    walked_[static_cast<int>(kind)].Take(watched.entries);
}

void EnergyManager::KeepWalkedPools() {
    for (int k = 0; k < kEnergyPoolKinds; ++k) walked_[k].Keep(piecePools[k].entries);
}

engine::Transform& EnergyManager::Piece(EnergyPoolKind kind, std::size_t i) {
    return walked_[static_cast<int>(kind)].At(pool(kind).entries, i);
}

engine::Transform* EnergyManager::LivePiece(EnergyPoolKind kind, std::size_t i) {
    return walked_[static_cast<int>(kind)].Live(i);
}

float EnergyManager::Now() const {
    return static_cast<float>(world().time());
}

}  // namespace game
