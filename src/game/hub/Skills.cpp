/*
 * Looks up the components the skills work with, schedules the three set-up steps and then drives
 * the animations and cooldowns every frame. The set-up order matters: the offers compare the
 * character level with values that the level step stores in Attributes. The frame work is a fixed
 * list of calls, each of which returns early while its own flag or state is off.
 */
#include "game/hub/Skills.h"

#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/ParticleSounds.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyBar.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {
// The panel's items first, then the levels (the stored progress is read at 2 s), then the offers.
constexpr float kLayoutDelay = 2.0f;
constexpr float kDataDelay = 2.5f;
constexpr float kUpgradeDelay = 2.75f;
}  // namespace

void Skills::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    tween = &scripts.Get<Tween>();
    languages = &scripts.Get<Languages>();
    interfaceSounds = &scripts.Get<InterfaceSounds>();
    particleSounds = &scripts.Get<ParticleSounds>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    energyBar = &scripts.Get<EnergyBar>();
    characterSpecialEffects = &scripts.Get<CharacterSpecialEffects>();
    // Optional, unlike the components fetched with Get: it may stay null, and AnimateShields tests
    // it before use.
    levelBackend = scripts.TryGet<LevelBackend>();
    // The joystick may be missing as well; UseSkill then skips stopping it.
    if (engine::Object* stick =
            world().TryFind("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick"))
        joystick = stick->TryGet<Joystick>();
    After(kLayoutDelay, &Skills::PreSetSkillsLayout);
    After(kDataDelay, &Skills::SetSkillsData);
    After(kUpgradeDelay, &Skills::CheckSkillsUpgrade);
}

void Skills::Step() {
    PlaySkillsButtonPromptTween();
    PageNavigation();
    PlaySkillsPanelTween();
    PlaySkillsLevelUpTween();
    SkillAnimation();
    SkillsRecover();
}

}  // namespace game
