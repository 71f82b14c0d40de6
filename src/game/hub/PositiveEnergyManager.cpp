/*
 * Keeps two values of the character's energy apart: the applied one and the shown one. AddEnergy
 * takes an id from the queue, and CheckLevelUp changes targetEnergyValue and the level at once and
 * stores them. The shown characterEnergyBarValue catches up in Step, as long as playTween is set
 * and the game is in a state with a bar. A level-up passes from the first half to the second
 * through triggerLevelUpMode.
 */
#include "game/hub/PositiveEnergyManager.h"

#include <cmath>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Database.h"
#include "game/hub/EnergyBar.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

/// The pulse ends once the percentage text has grown past this.
constexpr float kPulseEnd = 1.08f;
/// Share of the way per step, not scaled by frame time: a pulse from 1 takes ten steps.
constexpr float kPulseShare = 0.15f;

// In any other state the pulse is held rather than dropped: playTween stays set, and the pulse
// goes on when one of these states returns.
bool BarShown(GameState s) {
    return s == GameState::Hub || s == GameState::IntrospectionLevel || s == GameState::CalendarPanel ||
           s == GameState::PurificationActive || s == GameState::IllusionLevel ||
           s == GameState::FreedomLevel;
}

}  // namespace

int EnergyAmount(int energyId) {
    switch (static_cast<EnergyId>(energyId)) {
        case EnergyId::SmallPositive:
            return 1;
        case EnergyId::MediumPositive:
            return 3;
        case EnergyId::LargePositive:
            return 10;
        case EnergyId::SmallNegative:
            return -1;
        case EnergyId::LargeNegative:
            return -5;
        case EnergyId::AdReward:
            return 30;
        case EnergyId::Gift:
            return 5;
    }
    return 0;
}

void PositiveEnergyManager::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    energyBar = &scripts.Get<EnergyBar>();
    energyManager = &scripts.Get<EnergyManager>();
    skills = &scripts.Get<Skills>();
    database = &scripts.Get<Database>();
    // These two may be absent, so each is tested before use.
    levelBackend = scripts.TryGet<LevelBackend>();
    shop = scripts.TryGet<Shop>();
}

void PositiveEnergyManager::Step() {
    PlayEnergyPercentageTextTween();
}

void PositiveEnergyManager::AddEnergyToQueue(int energyId) {
    energyManager->energyQueue.push_back(energyId);
}

void PositiveEnergyManager::AddEnergy() {
    auto& queue = energyManager->energyQueue;
    if (queue.empty()) return;
    const int id = queue.front();
    queue.pop_front();
    // An unknown id is consumed and changes nothing, not even the stored keys.
    if (id < static_cast<int>(EnergyId::SmallPositive) || id > static_cast<int>(EnergyId::Gift)) return;
    CheckLevelUp(EnergyAmount(id));
}

// Applies one amount to the bar and, where it fills, to the level. With 100 to a level, 95 + 10
// raises the level and leaves 5, and a total of exactly 100 leaves 0. 3 - 5 stops at 0; a loss
// never takes a level away.
void PositiveEnergyManager::CheckLevelUp(int addingEnergy) {
    const float levelUp = attributes->characterLevelUpEnergy;
    const float total = targetEnergyValue + static_cast<float>(addingEnergy);
    if (total <= 0.0f) {
        targetEnergyValue = 0.0f;
    } else if (total < levelUp) {
        targetEnergyValue = total;
    } else {
        // One level per amount: the largest amount is 30, so the remainder stays below a level.
        ++attributes->characterLevel;
        // Only noted here, because the label and skills are rebuilt when the bar is next on
        // screen.
        triggerLevelUpMode = true;
        targetEnergyValue = targetEnergyValue - levelUp + static_cast<float>(addingEnergy);
    }
    // A level counts the whole amount, even where the bar stopped at empty: its stars are judged on it.
    const GameState state = attributes->gameState;
    if (levelBackend && (state == GameState::IntrospectionLevel || state == GameState::IllusionLevel ||
                         state == GameState::FreedomLevel))
        levelBackend->collectedEnergyInThisLevel += addingEnergy;
    UpdateValuesToDatabase();
}

// Writes the applied value, not the one still easing on the bar, so leaving in the middle of a
// pulse stores the full amount.
void PositiveEnergyManager::UpdateValuesToDatabase() {
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    store.SetInt("CharacterLevel", attributes->characterLevel);
    store.SetFloat("CharacterEnergyBarValue", targetEnergyValue);
}

void PositiveEnergyManager::UpdateEnergyBarValue() {
    // During the shop's reward the bar is read back from the store, so the shown value jumps to it.
    if (shop && shop->playPurchaseAnimation) {
        database->UpdateCharacterData();
        return;
    }
    CharacterCanvas& c = *characterCanvas;
    if (c.energyLevelText) c.energyLevelText->SetText("Lv." + std::to_string(attributes->characterLevel));
    if (c.energyPercentageText)
        c.energyPercentageText->SetText(std::to_string(
            EnergyPercentage(attributes->characterEnergyBarValue, attributes->characterLevelUpEnergy)));
}

void PositiveEnergyManager::PlayEnergyPercentageTextTween() {
    if (!playTween || !BarShown(attributes->gameState)) return;
    // Runs once even if several levels were gained while the bar was hidden, as the flag doesn't
    // count them.
    if (triggerLevelUpMode) {
        energyBar->SwitchEnergyBarInformation();
        skills->SetSkillsData();
        skills->CheckSkillsUpgrade();
        triggerLevelUpMode = false;
    }
    engine::Transform& percentage = *characterCanvas->energyPercentageTextTransform;
    engine::Transform& level = *characterCanvas->energyLevelTextTransform;
    // The text's own scale is the pulse's clock. The ease approaches targetScale without quite
    // reaching it, so the end must lie below it: 1.08 against 1.1. A targetScale of 1.08 or less
    // would keep the pulse running without end.
    if (percentage.localScale().x < kPulseEnd) {
        percentage.SetLocalScale(engine::EaseToward(percentage.localScale(), targetScale, kPulseShare));
        level.SetLocalScale(engine::EaseToward(level.localScale(), targetScale, kPulseShare));
        // Falls as well as rises: after a level-up from 95 with 10 points, it eases from 95 down
        // to 5.
        attributes->characterEnergyBarValue =
            engine::EaseToward(attributes->characterEnergyBarValue, targetEnergyValue, kPulseShare);
        UpdateEnergyBarValue();
    } else {
        // Ten eased steps leave about a fifth of the way (0.85 to the tenth is 0.197), so the last
        // part is a jump: from 0 toward 10, the bar has reached about 8 before it is set to 10. A
        // pulse that begins with the text already past 1.08 comes straight here.
        percentage.SetLocalScale(targetScale);
        level.SetLocalScale(targetScale);
        attributes->characterEnergyBarValue = targetEnergyValue;
        UpdateEnergyBarValue();
        playTween = false;
    }
}

}  // namespace game
