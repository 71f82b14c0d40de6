#pragma once
/// The ten flying courses of the Zevire di Vuvovaz, built at full white when a flight starts or restarts:
/// one partition, the battery and pickup slots along the first part of the course, 25 formations at
/// their slots, the shuffle, the movements, the star thresholds and the banner's progress line.
/// On "LevelScripts"; all the courses share one procedure and differ in the rows of FreedomLevelRows.cpp.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class TextWidget;
}

namespace game {

class Attributes;
class FlyingSystemObjectManager;
class LevelBackend;
class LevelObjectManager;

class MirrorOfFreedomLevelDataOne final : public engine::Component {
    ENGINE_COMPONENT(MirrorOfFreedomLevelDataOne)
  public:
    Attributes* attributes = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    FlyingSystemObjectManager* flyingSystemObjectManager = nullptr;
    /// The progress line of the level's opening banner.
    engine::Ref<engine::TextWidget> flyingProgressInformationText;

    void Created() override;

    /// Levels 1-10; any other id builds nothing.
    void GenerateLevelObjects(int levelId);
    void GenerateLevel(int levelId);
    void GenerateBatteries();
    void GeneratePositiveEnergy();
    void SetStarValues();
};

}  // namespace game
