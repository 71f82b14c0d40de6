#include "game/core/Database.h"

#include "game/core/BuildSettings.h"

#include <cmath>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/hub/Purification.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

/// The rest of the progress is read once the hub has settled.
constexpr float kLoadDataDelay = 2.0f;
/// A mirror that has been unlocked shows its shop item greyed out.
constexpr float kBoughtItemOpacity = 0.4f;
/// What a world's progress reads as before any level of it was opened (a thirtieth of a level, in percent).
constexpr float kDefaultProgress = 0.033f;

// First run defaults.
constexpr int kDefaultCharacterLevel = 1;
constexpr float kDefaultBarValue = 95.0f;
constexpr float kDefaultRunningSpeed = 4.0f;
constexpr float kLevelUpEnergy = 100.0f;

}  // namespace

int EnergyPercentage(float barValue, float levelUpEnergy) {
    // Multiplied before dividing: 53 / 100 * 100 comes out a hair below 53 in single precision.
    return static_cast<int>(std::floor(barValue * 100.0f / levelUpEnergy));
}

void Database::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    levelBackend = scripts.TryGet<LevelBackend>();
    LoadImportantData();
}

void Database::Started() {
    After(kLoadDataDelay, &Database::LoadData);
}

void Database::LoadImportantData() {
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    attributes->zevoraDuVuzovoroState = store.GetInt("ZevoraDuVuzovoroState", 0);
    attributes->mirrorOfFreedomState = store.GetInt("MirrorOfFreedomState", 0);
    attributes->vaveroRoZavizadedovozTutorialProgressId =
        store.GetInt("VaveroRoZavizadedovozTutorialProgressId", 1);
    attributes->zevoraDuVuzovoroTutorialProgressId = store.GetInt("ZevoraDuVuzovoroTutorialProgressId", 1);
    attributes->mirrorOfFreedomTutorialProgressId = store.GetInt("MirrorOfFreedomTutorialProgressId", 1);
}

void Database::LoadData() {
    engine::Platform& platform = world().Service<engine::Platform>();
    engine::Preferences& store = platform.preferences();
    UpdateCharacterData();

    attributes->vaveroRoZavizadedovozProgress =
        store.GetFloat("VaveroRoZavizadedovozProgress", kDefaultProgress);
    attributes->zevoraDuVuzovoroProgress = store.GetFloat("ZevoraDuVuzovoroProgress", kDefaultProgress);
    attributes->mirrorOfFreedomProgress = store.GetFloat("MirrorOfFreedomProgress", kDefaultProgress);
    if (levelBackend)
        for (int mirror = 1; mirror <= 3; ++mirror) levelBackend->UpdatMirrorBannerPercentage(mirror);

    // An unlocked mirror can no longer be bought.
    const auto greyOut = [](engine::Ref<engine::Group>& item, engine::Ref<engine::Button>& buy,
                            engine::Ref<engine::TextWidget>& price) {
        if (item) item->SetOpacity(kBoughtItemOpacity);
        if (buy) buy->object().SetActive(false);
        if (price) price->object().SetActive(false);
    };
    CharacterCanvas& c = *characterCanvas;
    if (attributes->zevoraDuVuzovoroState == 1)
        greyOut(c.zevoraDuVuzovoroItemCanvasGroup, c.zevoraDuVuzovoroBuyButton,
                c.zevoraDuVuzovoroItemPriceText);
    if (attributes->mirrorOfFreedomState == 1)
        greyOut(c.mirrorOfFreedomItemCanvasGroup, c.mirrorOfFreedomBuyButton, c.mirrorOfFreedomItemPriceText);

    if (c.calendarText) c.calendarText->SetText(std::to_string(platform.Now().day));

    // The fountains' cooldown goes on from where the last visit ended, but not in a first play, whose
    // tutorial leads to the fountains again on every replay.
    if (auto* timer = world().Find("Scripts").TryGet<Timer>();
        timer && store.GetInt("FirstTimePlay", kFirstTimePlayWhenUnset) == 1)
        timer->ClearWaitingTime();
    else if (timer)
        timer->MinusOfflineTime(store.GetInt("PreviousDay", 0), store.GetInt("PreviousHour", 0),
                                store.GetInt("PreviousMinute", 0), store.GetInt("PreviousSecond", 0));
}

void Database::UpdateCharacterData() {
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    attributes->characterLevel = store.GetInt("CharacterLevel", kDefaultCharacterLevel);
    attributes->characterEnergyBarValue = store.GetFloat("CharacterEnergyBarValue", kDefaultBarValue);
    attributes->characterLevelUpEnergy = kLevelUpEnergy;
    attributes->characterRunningSpeed = store.GetFloat("CharacterRunningSpeed", kDefaultRunningSpeed);
    if (auto* energy = object().TryGet<PositiveEnergyManager>())
        energy->targetEnergyValue = attributes->characterEnergyBarValue;
    CharacterCanvas& c = *characterCanvas;
    if (c.energyLevelText) c.energyLevelText->SetText("Lv." + std::to_string(attributes->characterLevel));
    if (c.energyPercentageText)
        c.energyPercentageText->SetText(std::to_string(
            EnergyPercentage(attributes->characterEnergyBarValue, attributes->characterLevelUpEnergy)));
}

void Database::UpdatePreviousPurificationTime() {
    engine::Platform& platform = world().Service<engine::Platform>();
    // One reading of the clock: four readings could straddle a change of the hour and store a time up to
    // an hour early.
    const engine::DateTime now = platform.Now();
    engine::Preferences& store = platform.preferences();
    store.SetInt("PreviousDay", now.day);
    store.SetInt("PreviousHour", now.hour);
    store.SetInt("PreviousMinute", now.minute);
    store.SetInt("PreviousSecond", now.second);
}

}  // namespace game
