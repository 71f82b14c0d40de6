/*
 * Runs short-lived effect objects that destroy themselves through a delayed call. The two visual
 * effects only wait out their lifetime, while the energy pickup moves each frame until the
 * character is near. It then sends its icon to the EnergyManager, hides, and is removed a second
 * later; releaseAttributes marks that last phase and stops Step.
 */
#include "game/hub/SkillEffects.h"

#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
constexpr float kBurstLife = 3.0f;
constexpr float kFlashLife = 6.0f;
constexpr float kBaseHeightDelay = 0.25f;
constexpr float kBobHeight = 0.75f;
constexpr float kBobStep = 0.01f;
constexpr float kReach = 1.75f;
constexpr float kRemoveDelay = 1.0f;
}  // namespace

void MysteriousProtection::Created() {
    After(kBurstLife, &MysteriousProtection::LateDestroy);
}
void MysteriousProtection::LateDestroy() {
    world().Destroy(object());
}

void EnergyTransformParticle::Created() {
    After(kFlashLife, &EnergyTransformParticle::LateDestroy);
}
void EnergyTransformParticle::LateDestroy() {
    world().Destroy(object());
}

void ConvertedSmallPositiveEnergy::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    energyManager = &scripts.Get<EnergyManager>();
    positiveEnergyManager = &scripts.Get<PositiveEnergyManager>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    interfaceSounds = &scripts.Get<InterfaceSounds>();
    energyTransform = &transform();
    After(kBaseHeightDelay, &ConvertedSmallPositiveEnergy::LateSetYValue);
}

void ConvertedSmallPositiveEnergy::LateSetYValue() {
    // If the pickup is collected within the first quarter second, this reads the hidden position,
    // which does no harm because Step has already stopped.
    yValue = energyTransform->position().y;
}

void ConvertedSmallPositiveEnergy::Step() {
    if (releaseAttributes) return;
    // yValue starts at -1, so there is no bobbing until the base height is known, nor with a base
    // at or below 0. With a base of 1 the pickup climbs 0.01 a frame until it passes 1.75, then
    // sinks until it is below 1.
    if (yValue > 0.0f) {
        engine::Vec3 p = energyTransform->position();
        p.y += floatingSpeed;
        energyTransform->SetPosition(p);
        if (p.y > yValue + kBobHeight)
            floatingSpeed = -kBobStep;
        else if (p.y < yValue)
            floatingSpeed = kBobStep;
    }
    if (gameObjectManager->characterCameraTransform)
        energyTransform->SetRotation(gameObjectManager->characterCameraTransform->rotation());
    // The distance includes height: with a vertical gap of 1.5, the character must be within about
    // 0.9 horizontally.
    if (!gameObjectManager->characterTransform ||
        glm::distance(energyTransform->position(), gameObjectManager->characterTransform->position()) >=
            kReach)
        return;
    // The icon starts from the pickup's place, so this must come before the move to
    // invisiblePosition.
    energyManager->SendIcon(EnergyIconKind::SmallPositive, energyTransform->position(),
                            EnergyId::SmallPositive);
    interfaceSounds->PlaySound(1);
    energyTransform->SetPosition(attributes->invisiblePosition);
    releaseAttributes = true;
    After(kRemoveDelay, &ConvertedSmallPositiveEnergy::LateDestroy);
}

void ConvertedSmallPositiveEnergy::LateDestroy() {
    world().Destroy(object());
}

}  // namespace game
