/*
 * Opens boss levels by character level and keeps their buttons and condition lines in step with
 * the stored level state. One table drives all of it: `UnlockBossLevel` looks up a single row and
 * writes the store, while the two update methods walk every row and only touch the interface.
 * `Created` must have run first, since it caches the components that the other methods use without
 * checking.
 */
#include "game/levels/framework/BossLevelData.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using namespace level_mirrors;

/// One boss level: its mirror and number, where its condition line is kept, and the character level that
/// opens it in the first edition and in the later ones.
struct BossRow {
    int mirror;
    int level;
    // A pointer to member, so that the table can be constant; `characterCanvas->*` finds the
    // actual text at run time, and it may be null.
    engine::Ref<engine::TextWidget> CharacterCanvas::*condition;
    int firstEdition;
    int laterEditions;
};

constexpr BossRow kBossLevels[] = {
    {1, 10, &CharacterCanvas::mirrorOfIntrospctionLevel10ConditionText, 10, 5},
    {1, 20, &CharacterCanvas::mirrorOfIntrospctionLevel20ConditionText, 20, 15},
    {1, 30, &CharacterCanvas::mirrorOfIntrospctionLevel30ConditionText, 30, 20},
    {2, 10, &CharacterCanvas::zevoraDuVuzovoroLevel10ConditionText, 15, 10},
    {2, 20, &CharacterCanvas::zevoraDuVuzovoroLevel20ConditionText, 25, 20},
    {2, 30, &CharacterCanvas::zevoraDuVuzovoroLevel30ConditionText, 35, 25},
    {3, 10, &CharacterCanvas::mirrorOfFreedomLevel10ConditionText, 25, 20},
};

// Null means that the level is no boss level, as for mirror 3, level 20.
const BossRow* Find(int mirror, int level) {
    for (const BossRow& row : kBossLevels)
        if (row.mirror == mirror && row.level == level) return &row;
    return nullptr;
}

// Gives 0 when no edition is set, which `UnlockBossLevel` takes as "cannot open". Mirror 2, level
// 10 needs character level 15 in mode 1 and 10 in mode 2 or above.
int Required(const BossRow& row, int platformMode) {
    if (platformMode < 1) return 0;
    return platformMode == 1 ? row.firstEdition : row.laterEditions;
}

}  // namespace

void BossLevelData::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    levelBackend = &scripts.Get<LevelBackend>();
    languages = scripts.TryGet<Languages>();
    levelBackend->bossLevelData = this;
}

bool BossLevelData::UnlockBossLevel(int levelId) {
    const int mirror = MirrorOfState(attributes->gameState);
    const GameState s = attributes->gameState;
    // Only from the entering, list and level states of a mirror, not from its leaving state.
    if (s == GameState::LeavingIntrospection || s == GameState::LeavingIllusion ||
        s == GameState::LeavingFreedom || mirror == 0)
        return false;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const std::string key = LevelKey(mirror, levelId);
    // A level never stored reads as locked. Any other value ends here, so the result of a level
    // already open is not overwritten with 0.
    if (store.GetInt(key, kLevelLocked) != kLevelLocked) return false;
    const BossRow* row = Find(mirror, levelId);
    if (!row) return false;
    const int required = Required(*row, attributes->platformMode);
    if (required == 0 || attributes->characterLevel < required) return false;

    if (auto& text = characterCanvas->*row->condition) text->object().SetActive(false);
    store.SetInt(key, 0);
    // The state is read back after the write, so the button is painted from what the store now
    // holds.
    levelBackend->UpdateLevelButtonStateImage(mirror, levelId, store.GetInt(key, kLevelLocked));
    return true;
}

void BossLevelData::UpdateBossLevelCondition() {
    // Without an edition `Required` gives 0, and the lines would read "Lv.0"; they are left as
    // they are.
    if (attributes->platformMode < 1) return;
    const std::string unlock = languages ? languages->unlockString : std::string("Unlock");
    const std::string character = languages ? languages->yourCharacterString : std::string("Your character");
    const bool rightToLeft = ReadsRightToLeft(attributes->languageId);
    for (const BossRow& row : kBossLevels) {
        engine::Ref<engine::TextWidget>& text = characterCanvas->*row.condition;
        if (!text) continue;
        const std::string level = "Lv." + std::to_string(Required(row, attributes->platformMode));
        // The pieces are joined in reverse for right-to-left languages: "Lv.10 Your character
        // :Unlock" against "Unlock: Your character Lv.10".
        text->SetText(rightToLeft ? level + " " + character + " :" + unlock
                                  : unlock + ": " + character + " " + level);
    }
}

void BossLevelData::UpdateBosslevelButtonState() {
    const engine::Preferences& store = world().Service<engine::Platform>().preferences();
    for (const BossRow& row : kBossLevels) {
        // Only locked buttons are repainted; an open level just loses its condition line, which is
        // not shown again here.
        if (store.GetInt(LevelKey(row.mirror, row.level), kLevelLocked) == kLevelLocked)
            levelBackend->UpdateLevelButtonStateImage(row.mirror, row.level, kLevelLocked);
        else if (auto& text = characterCanvas->*row.condition)
            text->object().SetActive(false);
    }
}

}  // namespace game
