#pragma once
/// The daily sign-in calendar, on "Scripts", and the December event.
///
/// At start it reads the date, clears last month's marks when the month has changed, builds the month's
/// day cells from the template cell (nine to a row, day 1 always first) and decides the event: from 23
/// to 27 December, outside the first play, the character wears a hat, snow falls, gifts lie in the hub
/// and the bonus is larger. Signing plays a 12-frame stamp on the sign button, stores the day and closes
/// the panel; once the panel is shut the bonus flies from the calendar button to the energy bar, one icon
/// every 40th frame (1 medium and 3 large, in the event 2 and 4).
///
/// `ChristmasGift` is the component of each gift box: walked into, it sends +5 to the bar.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
struct Sprite;
class Transform;
}  // namespace engine

namespace game {

class Attributes;
class CharacterCanvas;
class EnergyManager;
class GameObjectManager;
class InterfaceSounds;
class PositiveEnergyManager;
class Tween;

class Calendar final : public engine::Component {
    ENGINE_COMPONENT(Calendar)
  public:
    static constexpr const char* kCellTemplatePath =
        "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MultiContentPanel/CalendarContent/"
        "CalendarFrame/CalendarItem";
    static constexpr const char* kCellParentPath =
        "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MultiContentPanel/CalendarContent/"
        "CalendarFrame/CalendarItems";
    /// The well under the sign button and the energy drawn over it, placed with the button.
    static constexpr const char* kSignCardPath =
        "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MultiContentPanel/CalendarContent/"
        "SigningCard";
    static constexpr int kStampFrames = 12;

    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    EnergyManager* energyManager = nullptr;
    PositiveEnergyManager* positiveEnergyManager = nullptr;
    Tween* tween = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;

    /// The stamp of each day's cell and the cells themselves, by day − 1.
    std::vector<engine::Ref<engine::Object>> markingImages;
    std::vector<engine::Ref<engine::Transform>> calendarItemTranform;
    /// The frames of the stamp animation (set by the scene).
    std::vector<std::shared_ptr<engine::Sprite>> finishSigningImages;

    int today = 1, month = 1, year = 2025;
    int signingImageIndex = 0;
    bool clickedSigning = false;
    bool startPlayingSigningTween = false;
    bool startPlayingCalendarButtonTween = false;
    /// From the end of the stamp until the panel has shut.
    bool addingBonus = false;
    /// The bonus is on its way to the bar (set at the end of the panel's closing).
    bool startPlayingBonusTween = false;
    int bonusNumberOfMediumEnergy = 1;
    int bonusNumberOfLargeEnergy = 3;

    void Started() override;
    void Step() override;

    void ClearSigningData();
    void GenerateItems();
    void MarkToday();
    void CheckSpecialEvents();
    void SignToday();
    void WrapPanel();
    void LateDisableTween();

    /// Days in a month; February has 29 in every year divisible by 4.
    static int DaysIn(int month, int year);
    /// How far apart the grid's columns stand on a screen of this size: a twentieth of its width, spread
    /// more on narrower screens and less on wider ones.
    static float ColumnStep(float screenWidth, float screenHeight);

  private:
    void PlayFinishSigningTween();
    void PlayCalendarButtonPromptTween();
    void PlayBonusTween();
    void SetSignSprite(const char* path);
    void SetCalendarButtonSprite(const char* path);
};

class ChristmasGift final : public engine::Component {
    ENGINE_COMPONENT(ChristmasGift)
  public:
    Attributes* attributes = nullptr;
    EnergyManager* energyManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    engine::Ref<engine::Transform> christmasGiftTransform;
    /// Collected: parked and about to go.
    bool releaseAttributes = false;

    void Started() override;
    void Step() override;
    void LateDestroy();
};

}  // namespace game
