/*
 * Puts the character under a slowing cloud and takes her out again. Showing and hiding each write
 * a set of running speeds into the shared attributes, switch the cloud object and flip one flag,
 * which makes repeated calls do nothing. While that flag is up, each step moves the cloud to her
 * position.
 */
#include "game/core/CharacterSpecialEffects.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"

namespace game {

namespace {
// The running speeds under the cloud and without it. The maximum changes only inside the walking levels.
struct Speeds {
    float regular;
    float introspectionMaximum;
    float illusionMaximum;
};
constexpr Speeds kSlowed{2.0f, 2.12f, 2.05f};
constexpr Speeds kNormal{4.0f, 4.24f, 4.1f};

// Sets the current speed along with the regular one, so the change is felt at once instead of
// easing in. In an Introspection level kSlowed gives 2.0 for both and a maximum of 2.12; in the
// hub the maximum stays as it was.
void Apply(Attributes& a, const Speeds& s) {
    a.characterRegularRunningSpeed = s.regular;
    a.characterRunningSpeed = s.regular;
    if (a.gameState == GameState::IntrospectionLevel) a.characterMaximumRunningSpeed = s.introspectionMaximum;
    if (a.gameState == GameState::IllusionLevel) a.characterMaximumRunningSpeed = s.illusionMaximum;
}
}  // namespace

void CharacterSpecialEffects::Created() {
    engine::Object& scripts = world().Find("Scripts");
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
}

void CharacterSpecialEffects::Step() {
    CharacterNegativeEnergyAnimation();
}

// The cloud is a level-scene object: absent until that scene has loaded.
static engine::Object* Cloud(const GameObjectManager& registry) {
    return registry.characterNegativeEnergyParticleTransform
               ? &registry.characterNegativeEnergyParticleTransform->object()
               : nullptr;
}

void CharacterSpecialEffects::ShowCharacterNegativeEnergyParticle() {
    if (showCharacterNegativeEnergyParticle) return;
    Apply(*attributes, kSlowed);
    // With no cloud loaded, the slowdown and the flag still take effect.
    if (engine::Object* cloud = Cloud(*gameObjectManager)) cloud->SetActive(true);
    showCharacterNegativeEnergyParticle = true;
}

void CharacterSpecialEffects::DisableCharacterNegativeEnergyParticle() {
    if (!showCharacterNegativeEnergyParticle) return;
    Apply(*attributes, kNormal);
    if (engine::Object* cloud = Cloud(*gameObjectManager)) cloud->SetActive(false);
    showCharacterNegativeEnergyParticle = false;
}

void CharacterSpecialEffects::CharacterNegativeEnergyAnimation() {
    if (!showCharacterNegativeEnergyParticle) return;
    // The character's transform is read only once a cloud is found.
    if (engine::Object* cloud = Cloud(*gameObjectManager))
        cloud->transform().SetPosition(gameObjectManager->characterTransform->position());
}

}  // namespace game
