/*
 * Drives one flying attempt from a single per-step routine that does nothing unless flying has
 * begun, time runs and the game is in the freedom level. Slots and formations are both handled
 * through a sliding window over a list, with a progress counter that grows as entries are passed
 * and parked. The formation counter, kept in FlyingSystemObjectManager, ties the parts together:
 * it picks the wind phase and decides when the course is finished. The finish then leaves the step
 * loop and runs through two timed calls, first the pause and then the panel.
 */
#include "game/flying/MirrorOfFreedomLevelGameLogic.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "game/core/Attributes.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/RandomWindSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr float kFlatBattery = 3;
constexpr float kPassedBehind = 5;
constexpr float kFinishShotHold = 4, kPanelDelay = 1.25f;
const engine::Vec3 kFinishShot{10, -5, 15};
constexpr float kFinishShotYaw = 10;
constexpr float kParkFactor = 50;
constexpr const char* kLevelLayer = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/LevelLayer/";

/// The wind of one phase: the band bounds, and the speed it sets (0 keeps the speed).
struct WindPhase {
    float weakLower, weakUpper, mediumLower, mediumUpper, speed;
};
// In each row the weak band ends where the medium one starts, so no value falls between them. The
// tops drop from 0.9 to 0.7 to 0.6 as the phases advance.
constexpr WindPhase kPhases[] = {
    {0.1f, 0.55f, 0.55f, 0.9f, 0},
    {0.1f, 0.4f, 0.4f, 0.7f, 12},
    {0.1f, 0.3f, 0.3f, 0.6f, 13},
};

/// Formations passed when the second and the third phase begin, by level.
struct PhaseCounts {
    int second, third;
};
// Indexed by level id minus one, so it needs a row for each id FlyingSystemLogic accepts, 1 to 10.
// In each row the second count must stay below the third, because the phases are entered in order
// while the count grows.
constexpr PhaseCounts kPhaseCounts[] = {{10, 16}, {10, 16}, {8, 16}, {8, 14}, {6, 16},
                                        {6, 16},  {6, 14},  {6, 12}, {6, 12}, {4, 12}};

/// One chain of slots streamed through a window: fill what came into it, park what was passed.
template <class Fill>
void StreamSlots(LevelObjectManager::TransformList& slots, int& progress, std::vector<bool>& filled,
                 std::vector<bool>& recycled, engine::Vec3 parkAt, Fill fill) {
    // The shortest of the three lists bounds the loop, so flags sized differently from the slots
    // are never indexed past their end.
    const int n = static_cast<int>(std::min({slots.size(), filled.size(), recycled.size()}));
    // Fixed before the loop, so parking a slot moves the window only from the next step on. With
    // progress 5 the slots 5 to 8 are handled; if one is parked, the next step handles 6 to 9.
    const int end = std::min(progress + MirrorOfFreedomLevelGameLogic::kBatteryWindow, n);
    for (int i = progress; i < end; ++i) {
        if (!filled[i]) {
            fill(i);
            filled[i] = true;
        }
        // The recycled flag lets a slot count once, even if the window still covers it and its
        // parking position also has z below 0.
        if (slots[i] && slots[i]->position().z < 0 && !recycled[i]) {
            slots[i]->SetPosition(parkAt);
            ++progress;
            recycled[i] = true;
        }
    }
}

}  // namespace

void MirrorOfFreedomLevelGameLogic::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    energyManager = scripts.TryGet<EnergyManager>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    // The list manager may sit on the shared scripts object or on this component's own object; the
    // shared one wins.
    if (!levelObjectManager) levelObjectManager = object().TryGet<LevelObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    flyingSystem = scripts.TryGet<FlyingSystem>();
    randomWindSystem = scripts.TryGet<RandomWindSystem>();
    characterSpecialEffects = scripts.TryGet<CharacterSpecialEffects>();
    flyingSystemObjectManager = object().TryGet<FlyingSystemObjectManager>();
    if (characterCanvas) {
        levelStars = {characterCanvas->levelEvluationStarOneTransform,
                      characterCanvas->levelEvluationStarTwoTransform,
                      characterCanvas->levelEvluationStarThreeTransform};
        return;
    }
    // Without a canvas the stars are looked up by path. One that is not found stays empty, which
    // LevelEvaluation reads as scale 0.
    const char* names[] = {"LevelEvluationStarOne", "LevelEvluationStarTwo", "LevelEvluationStarThree"};
    for (int k = 0; k < 3; ++k)
        if (engine::Object* star = world().TryFind(std::string(kLevelLayer) + names[k]))
            levelStars[k] = &star->transform();
}

void MirrorOfFreedomLevelGameLogic::Step() {
    FlyingSystemObjectsBehavior();
}

void MirrorOfFreedomLevelGameLogic::FlyingSystemObjectsBehavior() {
    // Only what the whole step depends on is required here. The wind, energy, effects and
    // character managers are optional and are checked where they are used.
    if (!attributes || !flyingSystem || !flyingSystemObjectManager || !levelObjectManager || !levelBackend)
        return;
    if (attributes->timePaused || !flyingSystem->startFlying ||
        attributes->gameState != GameState::FreedomLevel)
        return;
    // EnergyAIBehavior has to run before FlyingSystemLogic, so that a formation passed in this
    // step can switch the phase in the same step.
    LevelEvaluation();
    BatteryMovement();
    PositiveEnergyMovement();
    EnergyAIBehavior();
    FlyingSystemLogic();
    // The noBattery flag makes this fire once; without it the pause would be requested again on
    // each step with a low battery.
    if (!flyingSystem->noBattery && flyingSystem->wingsBattery < kFlatBattery) {
        flyingSystem->noBattery = true;
        flyingSystem->PauseScene();
        // The attempt ends as if List had been taken on the level panel, which is closed already.
        levelBackend->pausePanelButtonId = PauseButton::List;
        levelBackend->pauseAnimationState = 2;
    }
    // Read after FlyingSystemLogic, so a speed set by a new phase already moves the course in this
    // step. At speed 12 and a step of 0.02 s the partitions move 0.24 toward lower z.
    const float step = world().dt() * flyingSystem->flyingSpeed;
    for (const auto& partition : levelObjectManager->partitionTransform)
        if (partition) partition->SetLocalPosition(partition->localPosition() - engine::Vec3{0, 0, step});
}

void MirrorOfFreedomLevelGameLogic::LevelEvaluation() {
    const int c = levelBackend->collectedEnergyInThisLevel;
    const int one = levelBackend->oneStarValue, two = levelBackend->twoStarValue,
              three = levelBackend->threeStarValue;
    int shown = -1;  // how many stars the count earns; -1 when it sits on a threshold
    if (c < one)
        shown = 0;
    else if (c > one && c < two)
        shown = 1;
    else if (c > two && c < three)
        shown = 2;
    else if (c > three)
        shown = 3;
    // On a threshold the stars stay as they are.
    if (shown < 0) return;
    // Compares each star's present scale with what the count earns, so only stars that differ get
    // an animation: 1 to 3 for an earned star, 4 to 6 for one no longer earned. With thresholds
    // 10, 20 and 30 and a count of 15, the first star gets 1 if it is not yet full size, and the
    // other two get 5 and 6 if they are visible.
    for (int k = 0; k < 3; ++k) {
        const float scale = levelStars[k] ? levelStars[k]->localScale().x : 0.0f;
        if (k < shown && scale < 0.99f) levelBackend->PlayLevelStarAnimation(k + 1);
        if (k >= shown && levelStars[k] && scale > 0.001f) levelBackend->PlayLevelStarAnimation(k + 4);
    }
}

void MirrorOfFreedomLevelGameLogic::BatteryMovement() {
    FlyingSystemObjectManager& m = *flyingSystemObjectManager;
    StreamSlots(levelObjectManager->dynamicObjectTransfrom, m.batteryProgress, m.batteryObjectFilled,
                m.batteryObjectRecycled, attributes->invisiblePosition,
                [&](int i) { levelObjectManager->GenerateBatteryObject(OnCarrier(i)); });
}

void MirrorOfFreedomLevelGameLogic::PositiveEnergyMovement() {
    FlyingSystemObjectManager& m = *flyingSystemObjectManager;
    StreamSlots(levelObjectManager->emptyGroupTransfrom, m.positiveEnergyProgress, m.positiveEnergyFilled,
                m.positiveEnergyRecycled, attributes->invisiblePosition, [&](int i) {
                    levelObjectManager->GenerateSmallPositiveEnergy(
                        {.position = engine::Vec3{0}, .parent = InEmptyGroup(i)});
                });
}

void MirrorOfFreedomLevelGameLogic::EnergyAIBehavior() {
    FlyingSystemObjectManager& m = *flyingSystemObjectManager;
    auto& list = m.negativeEnergyAIObjectList;
    const int n = static_cast<int>(list.size());
    // Copied, because the counter in the manager grows inside the loop while the window must stay
    // put.
    const int start = m.energyAIProgress;
    const int end = std::min(start + kFormationWindow, n);
    const float characterZ = gameObjectManager && gameObjectManager->characterTransform
                                 ? gameObjectManager->characterTransform->localPosition().z
                                 : 0.0f;
    for (int i = start; i < end; ++i) {
        if (list[i].recycled) continue;
        // Filling comes first, so a movement that the fill installs is called in this same step.
        // The entry needs a transform by the time it is dereferenced below.
        if (!list[i].filled) m.FillEnergyAIObject(i);
        if (list[i].energyMovement) list[i].energyMovement(i);
        engine::Transform& t = *list[i].transform;
        // Adds the parent's offset to get the depth in the frame the course scrolls in; this holds
        // for a parent that is neither turned nor scaled. A local z of 12 under a parent at -18
        // gives -6, which is passed for a character at 0, since -6 is below -5.
        const float z = t.localPosition().z + (t.parent() ? t.parent()->localPosition().z : 0.0f);
        if (z < characterZ - kPassedBehind) {
            t.SetPosition(attributes->invisiblePosition * kParkFactor);
            ++m.energyAIProgress;
            list[i].recycled = true;
            if (energyManager && energyManager->enableEnergyAlignment)
                energyManager->enableEnergyAlignment = false;
        }
    }
    // Checked on each step, not only when a formation is passed, so a started level with an empty
    // list finishes at once.
    CheckFinishedLevel();
}

void MirrorOfFreedomLevelGameLogic::FlyingSystemLogic() {
    const int id = levelBackend->selectedLevelId;
    if (id < 1 || id > 10 || !randomWindSystem) return;
    FlyingSystemObjectManager& m = *flyingSystemObjectManager;
    const int p = m.flyingSystemLogicProgress, e = m.energyAIProgress;
    const PhaseCounts counts = kPhaseCounts[id - 1];
    int next = 0;
    // The phase counter only moves 0, 1, 2, 3, so each phase is applied once. In level 1 the
    // second begins with 10 formations passed and the third with 16; in level 10 with 4 and 12.
    if (p == 0 && e == 0)
        next = 1;
    else if (p == 1 && e == counts.second)
        next = 2;
    else if (p == 2 && e == counts.third)
        next = 3;
    if (next == 0) return;
    const WindPhase& phase = kPhases[next - 1];
    randomWindSystem->weakWindProbabilityLowerBound = phase.weakLower;
    randomWindSystem->weakWindProbabilityUpperBound = phase.weakUpper;
    randomWindSystem->mediumWindProbabilityLowerBound = phase.mediumLower;
    randomWindSystem->mediumWindProbabilityUpperBound = phase.mediumUpper;
    // Current and target speed are set together, so no difference is left between them.
    if (phase.speed > 0) flyingSystem->flyingSpeed = flyingSystem->targetFlyingSpeed = phase.speed;
    m.flyingSystemLogicProgress = next;
}

void MirrorOfFreedomLevelGameLogic::CheckFinishedLevel() {
    FlyingSystemObjectManager& m = *flyingSystemObjectManager;
    if (!levelBackend->levelStarted ||
        m.energyAIProgress < static_cast<int>(m.negativeEnergyAIObjectList.size()))
        return;
    constexpr int kGlide = 2;
    if (flyingSystem->wingSkillState != -1 && flyingSystem->wingSkillState != kGlide)
        flyingSystem->ResetWingSkills();
    if (characterSpecialEffects) characterSpecialEffects->DisableCharacterNegativeEnergyParticle();
    flyingSystem->HideFlyingUI();
    if (gameObjectManager && gameObjectManager->characterCameraTransform &&
        gameObjectManager->characterTransform) {
        engine::Transform& camera = *gameObjectManager->characterCameraTransform;
        engine::Transform& character = *gameObjectManager->characterTransform;
        // The offset is added in local coordinates, so camera and character should share a parent
        // frame. A character at (0, 2, 0) puts the camera at (10, -3, 15).
        camera.SetLocalPosition(character.localPosition() + kFinishShot);
        camera.LookAt(character.position());
        // The extra yaw goes on after LookAt, which would otherwise overwrite it; it turns the
        // view 10 degrees off the character.
        const engine::Vec3 e = camera.localEuler();
        camera.SetLocalEuler({e.x, e.y + kFinishShotYaw, e.z});
    }
    attributes->cameraMode = CameraMode::FlyingFinish;
    After(kFinishShotHold, &MirrorOfFreedomLevelGameLogic::LatePauseScene);
    // The formation count stays at the end of the list, so clearing this flag is what stops the
    // next step from starting the finish again.
    levelBackend->levelStarted = false;
}

void MirrorOfFreedomLevelGameLogic::LatePauseScene() {
    flyingSystem->PauseScene();
    // Scheduled after the pause, so the timer has to keep counting while the scene is paused. The
    // panel comes 5.25 seconds after the finish: 4 for the shot and 1.25 here.
    After(kPanelDelay, &MirrorOfFreedomLevelGameLogic::LateShowFinishLevelPanel);
}

void MirrorOfFreedomLevelGameLogic::LateShowFinishLevelPanel() {
    engine::World& w = world();
    const std::string root = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/";
    // Each lookup may come back null and the helpers below accept that, so a scene lacking some of
    // these objects still reaches the panel call at the end.
    const auto find = [&](const std::string& path) { return w.TryFind(root + path); };
    const auto scale0 = [](engine::Object* o) {
        if (o) o->transform().SetLocalScale(engine::Vec3{0});
    };
    const auto active = [](engine::Object* o, bool on) {
        if (o) o->SetActive(on);
    };
    const auto opacity0 = [](engine::Object* o) {
        if (o)
            if (auto* g = o->TryGet<engine::Group>()) g->SetOpacity(0);
    };
    scale0(find("EnergyUIObjectPoolLayer"));
    active(find("LevelSelectionLayer/ExitLevelSelectionButton"), false);
    active(find("LevelSelectionLayer/LevelSelectionScrollView"), false);
    active(find("LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView"), false);
    active(find("LevelAnimationLayer"), false);
    scale0(find("LevelLayer"));
    engine::Object* content = find("LevelSelectionLayer/LevelBackendContent");
    active(content, true);
    if (content) {
        active(content->TryFind("GamePauseContent"), false);
        engine::Object* finish = content->TryFind("GameFinishContent");
        active(finish, true);
        opacity0(content);
        if (finish) {
            for (const char* button : {"FinishedListButton", "FinishedRestartButton", "FinishedNextButton"})
                opacity0(finish->TryFind(button));
            // Through the canvas's handles: the middle star's object is named "FinishtarTwo".
            if (const CharacterCanvas* c = characterCanvas)
                for (engine::Transform* star :
                     {c->finishedStarOneTransform.raw(), c->finishedStarTwoTransform.raw(),
                      c->finishedStarThreeTransform.raw()})
                    if (star) scale0(&star->object());
        }
    }
    // Has to come last: by now the content and its buttons have opacity 0 and the stars scale 0,
    // the state the panel is shown from.
    levelBackend->LateShowFinishLevelPanel();
}

}  // namespace game
