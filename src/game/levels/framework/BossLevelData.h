#pragma once
/// The boss levels: the tenth, twentieth and thirtieth levels of the Vavero ro Zavizadedovoz and the
/// Zevora du Vuzovoro and the tenth of the Zevire di Vuvovaz open only when the level before them is done
/// and the character has reached a level that the edition sets. Writes the condition on each locked boss
/// button and opens a boss level once the condition is met. On "Scripts"; no state of its own (the result
/// lives in the stored level state).

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CharacterCanvas;
class LevelBackend;
class Languages;

class BossLevelData final : public engine::Component {
    ENGINE_COMPONENT(BossLevelData)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    LevelBackend* levelBackend = nullptr;
    Languages* languages = nullptr;

    void Created() override;

    /// Opens boss level `levelId` of the mirror of the current game state if it is locked and the
    /// character's level is high enough; true when it opened.
    bool UnlockBossLevel(int levelId);
    /// Writes the seven condition lines in the current language.
    void UpdateBossLevelCondition();
    /// Paints each locked boss button locked and hides the condition of each open one.
    void UpdateBosslevelButtonState();
};

}  // namespace game
