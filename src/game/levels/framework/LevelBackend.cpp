// The level backend's step, the choice of a level, the pause and finish panel buttons, and the HUD stars.
// The end of a level and its stored result are in LevelBackendResults.cpp.

#include "game/levels/framework/LevelBackend.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

using namespace level_mirrors;

// Seconds between choosing a level and wrapping the list away. The new game state is already set
// during this wait, and `selectedLevel` keeps a second choice out.
constexpr float kLateDelay = 0.5f;
// The HUD stars grow to full once past this scale and vanish once below its opposite.
constexpr float kStarFullSnap = 0.875f;
// At the default step of 1/16 a star starting at 0 reaches 0.875 after 14 frames and is set to
// exactly 1 on the 15th. Hiding mirrors this from 1 down to 0.125, then 0. Testing a range instead
// of equality lets the animation end for other step sizes too.
constexpr float kStarGoneSnap = 0.125f;

/// The state a list state becomes once a level is chosen in it.
GameState ChosenState(GameState s) {
    // A state that is not a list comes back unchanged, so a choice made while already in a level
    // state stays in that state.
    switch (s) {
        case GameState::IntrospectionLevelList:
            return GameState::IntrospectionLevel;
        case GameState::IllusionLevelList:
            return GameState::IllusionLevel;
        case GameState::FreedomLevelList:
            return GameState::FreedomLevel;
        default:
            return s;
    }
}

}  // namespace

void LevelBackend::Created() {
    // Partners fetched with Get are used below without a null test. Those fetched with TryGet may
    // stay null, so code that uses them has to check.
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    tween = &scripts.Get<Tween>();
    controller = scripts.TryGet<Controller>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
    bossLevelData = scripts.TryGet<BossLevelData>();
    languages = scripts.TryGet<Languages>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    positiveEnergyManager = scripts.TryGet<PositiveEnergyManager>();
    levelOpeningAnimation = scripts.TryGet<LevelOpeningAnimation>();
    cameraRig = scripts.TryGet<CameraRig>();
    energyManager = scripts.TryGet<EnergyManager>();
    if (auto* stick = world().TryFind("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick"))
        joystick = stick->TryGet<Joystick>();
    if (gameObjectManager->characterTransform)
        nearestReflectionMirrorTransform = gameObjectManager->characterTransform;
    if (auto* m = world().TryFind("Mirrors/VaveroRoZavizadedovoz"))
        vaveroRoZavizadedovoz = m->TryGet<VaveroRoZavizadedovoz>();
    if (auto* m = world().TryFind("Mirrors/ZevoraDuVuzovoro"))
        zevoraDuVuzovoro = m->TryGet<ZevoraDuVuzovoro>();
    if (auto* m = world().TryFind("Mirrors/MirrorOfFreedom")) mirrorOfFreedom = m->TryGet<MirrorOfFreedom>();
}

void LevelBackend::Step() {
    InputEvents();
    PageLocation();
    PageNavigation();
    ScrollBarAnimation();
    ExitButtonAnimation();
    LevelSelectionTween();
    LevelPauseAnimation();
    LevelStarAnimation();
    // Runs after the star step, so a star that completes on this frame is already counted in
    // `starValue` when the end of the level is tested.
    CheckFinishedLevel();
    LevelFinishAnimation();
    RemainingTimeRewardAnimation();
    RecordAnimation();
    LightColumnParticleAnimation();
    TerrainSynchronization();
    JoystickTween();
    BatteryAnimation();
}

// ---- choosing and panel buttons ----

void LevelBackend::SelectLevel(int buttonId) {
    // The flag is raised only at the end of an accepted choice, so pressing a locked level leaves
    // the list open for another try.
    if (selectedLevel) return;
    const GameState state = attributes->gameState;
    const engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const auto open = [&](int mirror) {
        // A level with no stored entry reads as locked, because the locked value is also the
        // default.
        return store.GetInt(LevelKey(mirror, buttonId), kLevelLocked) != kLevelLocked;
    };
    // The game state decides which mirror's entry is looked up: the same button id is checked
    // under mirror 1, 2 or 3. Any other state refuses the choice.
    const bool allowed =
        ((state == GameState::IntrospectionLevelList || state == GameState::IntrospectionLevel) && open(1)) ||
        ((state == GameState::IllusionLevelList || state == GameState::IllusionLevel) && open(2)) ||
        ((state == GameState::FreedomLevelList || state == GameState::FreedomLevel) && open(3));
    if (!allowed) return;

    selectedLevelId = buttonId;
    attributes->gameState = ChosenState(state);
    // The level build branches on this value, so a Restart or Next left from an earlier panel must
    // not carry over into a freshly chosen level.
    pausePanelButtonId = PauseButton::None;
    After(kLateDelay, &LevelBackend::LateWrapSelectionPanel);
    if (attributes->gameState == GameState::IntrospectionLevel) characterCanvas->changingExposure = 1;
    SetActive(characterCanvas->levelAnimationLayerTransform, true);
    selectedLevel = true;
}

void LevelBackend::levelBackendButtonEvent(int buttonId) {
    // One press takes the panel: the flag is raised before the choice is handled, and further
    // presses are dropped until it is cleared elsewhere.
    if (clickedPauseButtonPanelButton) return;
    clickedPauseButtonPanelButton = true;
    pausePanelButtonId = static_cast<PauseButton>(buttonId);
    CharacterCanvas& c = *characterCanvas;
    // Shared by Restart and List. Clearing `clickedPauseButton` alone would let the pause button
    // respond again, so `levelResetting` takes over blocking it while the reset is pending.
    const auto startResetting = [&] {
        levelStarted = false;
        attributes->characterActionLocked = true;
        clickedPauseButton = false;
        levelResetting = true;
    };
    switch (pausePanelButtonId) {
        case PauseButton::Continue:
            clickedPauseButton = false;
            LateWrapPausePanel();
            break;
        case PauseButton::Restart:
            startResetting();
            LateWrapPausePanel();
            break;
        case PauseButton::List:
            startResetting();
            selectedLevelId = 0;
            // The first-play tutorial lifts this button into its own layer while it points at it.
            if (c.finishedListButton && c.gameFinishContentTransform)
                c.finishedListButton->object().SetParent(&c.gameFinishContentTransform->object());
            LateWrapPausePanel();
            break;
        case PauseButton::ExitMirror:
            levelStarted = false;
            selectedLevelId = 0;
            WrapSelectionPanel();
            break;
        case PauseButton::Next:
            levelStarted = false;
            clickedPauseButton = false;
            // Raised before the panel is wrapped, so whatever the wrap leads to sees the new
            // level: from level 4, Next continues with 5.
            selectedLevelId += 1;
            LateWrapPausePanel();
            break;
        default:
            break;
    }
}

// ---- HUD stars ----

void LevelBackend::PlayLevelStarAnimation(int starId) {
    // With `times` at 8 this gives 1/16 a frame. The panels share the field, so the step is set
    // again for each star request.
    scaleValue = 1.0f / (2 * times);
    // A star asked to show and to hide at once would grow and shrink by the same step for ever: the
    // newer request wins.
    bool* show[] = {&showFirstStar, &showSecondStar, &showThirdStar};
    // Both arrays are indexed by star, so id 5 raises `hideSecondStar` and clears
    // `showSecondStar`.
    bool* hide[] = {&hideFirstStar, &hideSecondStar, &hideThirdStar};
    if (starId >= 1 && starId <= 3) {
        *show[starId - 1] = true;
        *hide[starId - 1] = false;
    } else if (starId >= 4 && starId <= 6) {
        *hide[starId - 4] = true;
        *show[starId - 4] = false;
    }
}

void LevelBackend::LevelStarAnimation() {
    // Outside a level state pending requests are kept, not dropped, and go on once a level state
    // returns.
    if (!IsLevelState(attributes->gameState)) return;
    CharacterCanvas& c = *characterCanvas;
    engine::Ref<engine::Transform>* stars[] = {&c.levelEvluationStarOneTransform,
                                               &c.levelEvluationStarTwoTransform,
                                               &c.levelEvluationStarThreeTransform};
    bool* show[] = {&showFirstStar, &showSecondStar, &showThirdStar};
    bool* hide[] = {&hideFirstStar, &hideSecondStar, &hideThirdStar};
    for (int k = 1; k <= 3; ++k) {
        // A request whose star transform is absent stays pending and does not touch `starValue`.
        if (!*show[k - 1] || !*stars[k - 1]) continue;
        engine::Transform& star = **stars[k - 1];
        if (star.localScale().x < kStarFullSnap) {
            star.SetLocalScale(star.localScale() + engine::Vec3{scaleValue});
        } else {
            star.SetLocalScale(engine::Vec3{1});
            // Stars are visited in ascending order, so when several complete on one frame the
            // highest number remains.
            starValue = k;
            *show[k - 1] = false;
        }
    }
    for (int k = 1; k <= 3; ++k) {
        if (!*hide[k - 1] || !*stars[k - 1]) continue;
        engine::Transform& star = **stars[k - 1];
        if (star.localScale().x > kStarGoneSnap) {
            star.SetLocalScale(star.localScale() - engine::Vec3{scaleValue});
        } else {
            // With `starValue` at 3, losing star 2 gives 1; if star 3 vanishes on the same frame,
            // min(1, 2) keeps it at 1.
            star.SetLocalScale(engine::Vec3{0});
            // Losing star k leaves at most k - 1, whichever other star finished in the same frame.
            starValue = std::min(starValue, k - 1);
            *hide[k - 1] = false;
        }
    }
}

}  // namespace game
