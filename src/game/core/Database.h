#pragma once
/// Loads the stored progress, on "Scripts".
///
/// All progress lives in the preferences, each key written by its owner at the moment its value changes.
/// This component reads: the mirror unlocks and the lesson progress at creation (other components test
/// them as they start), the rest two seconds after start, when it also shows the loaded values on the
/// hub's bar and banners. The only keys it writes are the four of the time the last purification visit
/// ended.

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CharacterCanvas;
class LevelBackend;

class Database final : public engine::Component {
    ENGINE_COMPONENT(Database)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    LevelBackend* levelBackend = nullptr;

    void Created() override;
    void Started() override;

    /// The unlock states and the three lesson progresses.
    void LoadImportantData();
    /// The rest of the progress, then the hub's bar, banners and calendar button (delayed, 2 s after start).
    void LoadData();
    /// Level, bar energy and running speed, and the bar's two texts.
    void UpdateCharacterData();
    /// Stores the local time now as the end of the last purification visit.
    void UpdatePreviousPurificationTime();
};

/// The bar's percentage of a level's energy, as the whole number it shows.
int EnergyPercentage(float barValue, float levelUpEnergy);

}  // namespace game
