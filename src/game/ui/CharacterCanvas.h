#pragma once
/// The registry of every screen widget, on "Scripts".
///
/// When enabled it finds the interface's layers and widgets once, each by its full path or by its name
/// during a walk down one layer, and keeps each in a public field; no other component searches the
/// screen. It wires every button in the same step that finds it (the rows, with their clicks, are in
/// CharacterCanvasWidgets.cpp).
///
/// A walk takes every active node at or below its root, depth first: an inactive object and everything
/// below it is passed over, so a child the scene keeps hidden is not found and its field stays empty.
/// Where several nodes bear one name, the field keeps the last and each such button is wired.
///
/// The tutorials' widgets are found the same way, but only those of a tutorial that can still run.
///
/// The interface at start: at 0.5 s the stored language is applied, at 1.25 s three panel backgrounds
/// are set, at 2 s the hub layers are shrunk to nothing until the title has been tapped.

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/HubWidgets.h"
#include "game/ui/LevelWidgets.h"
#include "game/ui/TutorialWidgets.h"

namespace game {

class Attributes;
class GameObjectManager;
class Tween;
class Languages;
class Controller;
class Settings;
class HubInterfaceEffects;

class CharacterCanvas final : public engine::Component,
                              public HubWidgets,
                              public LevelWidgets,
                              public TutorialWidgets {
    ENGINE_COMPONENT(CharacterCanvas)
  public:
    /// Where every path of the screen interface begins.
    static constexpr const char* kPrefix = "CharacterCanvas/CharacterCanvasTotalLayer/";

    // ---- components on "Scripts" ----
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Tween* tween = nullptr;
    Languages* languages = nullptr;
    Controller* controller = nullptr;
    Settings* settings = nullptr;
    HubInterfaceEffects* hubInterfaceEffects = nullptr;

    // ---- layer roots: the walks start here ----
    engine::Ref<engine::Object> energyBarRoot;
    engine::Ref<engine::Object> mainLayerRoot;
    engine::Ref<engine::Object> exitContentRoot;
    engine::Ref<engine::Object> contactContentRoot;
    engine::Ref<engine::Object> calendarContentRoot;
    engine::Ref<engine::Object> settingContentRoot;
    engine::Ref<engine::Object> magnetContentRoot;
    engine::Ref<engine::Object> shopContentRoot;
    engine::Ref<engine::Object> skillsContentRoot;
    engine::Ref<engine::Object> levelLayerRoot;
    engine::Ref<engine::Object> hourglassRoot;
    engine::Ref<engine::Object> windSignRoot;
    engine::Ref<engine::Object> unlockPuzzleLayerRoot;
    engine::Ref<engine::Object> levelBackendRoot;
    engine::Ref<engine::Object> levelAnimationLayerRoot;
    engine::Ref<engine::Object> pathFindingLayerRoot;
    engine::Ref<engine::Object> frostedGlassLayerRoot;
    engine::Ref<engine::Object> mainTutorialContentRoot;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialContentRoot;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialContentRoot;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialContentRoot;

    // ---- widgets found by full path ----
    engine::Ref<engine::TextWidget> conversionText;  // where right-to-left texts are laid out and broken
    engine::Ref<engine::Object> splashLayer;
    engine::Ref<engine::Group> splashBlackPanelCanvasGroup;
    engine::Ref<engine::Object> openingLayer;
    engine::Ref<engine::Transform> noneOpeningLayerTransform;
    engine::Ref<engine::ImageWidget> heading;
    engine::Ref<engine::TextWidget> subheadingText;
    engine::Ref<engine::Group> subheadingCanvasGroup;
    engine::Ref<engine::Transform> joystickTransform;
    engine::Ref<engine::Group> joystickBackgroundCanvasGroup;
    engine::Ref<engine::Group> joystickControllerCanvasGroup;
    engine::Ref<engine::Transform> languageSelectionPanelTransform;
    engine::Ref<engine::Group> languageSelectionPanelCanvasGroup;
    engine::Ref<engine::Transform> purchasePositiveEnergyUITransform;
    engine::Ref<engine::Transform> mainLayerTransform;
    engine::Ref<engine::Transform> energyUIObjectPoolLayerTransform;
    engine::Ref<engine::Transform> multiContentPanelTransform;
    engine::Ref<engine::Transform> levelLayerTransform;
    engine::Ref<engine::Transform> unlockPuzzleLayerTransform;
    engine::Ref<engine::Group> unlockPuzzleLayerCanvasGroup;
    engine::Ref<engine::Object> wingsSelectionLayer;
    engine::Ref<engine::Transform> wingsDescriptionBackgroundTransform;
    engine::Ref<engine::Group> wingsDescriptionBackgroundCanvasGroup;
    engine::Ref<engine::Transform> wingSetStatesTransform;
    engine::Ref<engine::Transform> wingSetLockTransform;
    engine::Ref<engine::TextWidget> wingsTitleText;
    engine::Ref<engine::TextWidget> wingsDescriptionText;
    engine::Ref<engine::TextWidget> wingSetConditionText;
    engine::Ref<engine::Button> selectWingsButton;
    engine::Ref<engine::Transform> selectWingsButtonTransform;
    engine::Ref<engine::Transform> levelSelectionLayerTransform;
    engine::Ref<engine::ImageWidget> levelSelectionBackground;
    engine::Ref<engine::Object> levelSelectionScrollView;
    engine::Ref<engine::ScrollView> levelSelectionScrollRect;
    engine::Ref<engine::Object> mirrorOfFreedomLevelSelectionScrollView;
    engine::Ref<engine::ScrollView> mirrorOfFreedomLevelSelectionScrollRect;
    engine::Ref<engine::TextWidget> levelSelectionTitle;
    engine::Ref<engine::TextWidget> mirrorOfFreedomLevelSelectionTitle;
    engine::Ref<engine::Transform> mirrorLevelScrollViewContentTransform;
    engine::Ref<engine::Transform> vaveroRoZavizadedovozScrollViewContentTransform;
    engine::Ref<engine::Transform> zevoraDuVuzovoroScrollViewContentTransform;
    engine::Ref<engine::Group> levelSelectionScrollBarCanvasGroup;
    engine::Ref<engine::Transform> mirrorOfFreedomLevelScrollViewContentTransform;
    engine::Ref<engine::Transform> mirrorOfFreedomScrollViewContentTransform;
    engine::Ref<engine::Group> mirrorOfFreedomLevelSelectionScrollBarCanvasGroup;
    engine::Ref<engine::Transform> levelAnimationLayerTransform;
    engine::Ref<engine::TextWidget> remainingTimeRewardTitleText;
    engine::Ref<engine::Button> exitLevelSelectionButton;
    engine::Ref<engine::Group> exitLevelSelectionButtonCanvasGroup;
    engine::Ref<engine::ImageWidget> contactBackground;
    engine::Ref<engine::TextWidget> multiContentPanelTitle;
    engine::Ref<engine::TextWidget> exitText;
    engine::Ref<engine::Button> exitContactButton;
    engine::Ref<engine::Transform> tutorialUntouchableLayerTransform;
    engine::Ref<engine::Transform> tutorialLayerTransform;
    engine::Ref<engine::Group> tutorialLayerCanvasGroup;
    engine::Ref<engine::Transform> tutorialYesButtonTransform;
    engine::Ref<engine::Button> tutorialYesButton;
    engine::Ref<engine::Group> tutorialYesButtonCanvasGroup;
    engine::Ref<engine::Transform> tutorialButtonLayerTransform;
    engine::Ref<engine::Transform> whitePanelTransform;
    engine::Ref<engine::Group> whitePanelCanvasGroup;
    engine::Ref<engine::Rect> energyTransformArcRectTransform;

    // ---- pictures ----
    std::shared_ptr<engine::Sprite> topDownCameraSprite;
    std::shared_ptr<engine::Sprite> thirdPersonCameraSprite;
    std::shared_ptr<engine::Sprite> advancedSwitchOffSprite;
    std::shared_ptr<engine::Sprite> advancedSwitchOnSprite;

    // ---- hub interface effects: ramps that other components start by setting a state ----
    /// Sky brightness ramp: 0 idle, 1 brighten toward 1.0, 2 dim toward 0.85.
    int changingExposure = 0;
    /// Main light ramp: 0 idle, 1 brighten to the level's target, 2 dim toward 0.35.
    int changingLightIntensity = 0;
    /// Where the sky ramp stands; it starts from here, not from the sky's current value.
    float skyboxExposure = 1.02f;

    void Enabled() override;

    /// `Attributes::firstTimePlay` from the store.
    void SetImportantValues();
    /// The four pictures, from their holder objects under "Sprites".
    void GetSprites();
    void InitializeAttributes();
    /// Applies the stored language (delayed, 0.5 s after enable).
    void CheckLanguage();
    /// The backgrounds of the path-finding panel, the multi-content panel and the level selection
    /// (delayed, 1.25 s after enable).
    void LoadSprites();
    /// Takes the canvas's reference size and hides the hub layers (delayed, 2 s after enable).
    void LateInitializeAttributes();
    /// Finds the level interface once, after the level scene has loaded for the first time: each level
    /// layer is shown for its walk and hidden again (CharacterCanvasLevelRows.cpp).
    void ProcessSecondaryUI();

  private:
    void FindLayerRoots();
    void FindWidgetsByPath();
    void WalkHubLayers();
    /// The tutorials' widgets: the main tutorial's during a first play, each mirror tutorial's while its
    /// lessons are not over (CharacterCanvasTutorial.cpp).
    void FindTutorialWidgets();
};

}  // namespace game
