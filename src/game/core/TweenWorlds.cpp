// The work behind the white: entering a mirror world, leaving it, and rebuilding a level; and the one
// load of the level scene, with its wiring.

#include "engine/physics/NavAgent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingLevelFlow.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Purification.h"
#include "game/hub/PurificationArea.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

// Does the work that has to stay hidden behind the white panel, choosing it from the fade's
// direction and the game state. HandleResources runs once per fade and either enters a world,
// leaves one, or rebuilds and starts a level. The first entry loads the level scene and stops
// there; when the scene exists, LoadOtherObjects wires its parts and resumes through
// ContinueProcessAfterLoadingScene, which later entries reach directly. Parts that live in the
// level scene are looked up only then, so much of the code tests them before use. The hub's
// mirrors, banners and gifts are brought back in RestoreHub, which the leaving paths share.
constexpr float kFadeOutDelay = 1.0f;
constexpr const char* kLevelScene = "Level";
constexpr const char* kSmallFountainPath = "Particles/SmallPositiveEnergyFountainParticle";

// The purification area (where its fountains stand: PurificationArea.h).
constexpr float kWorldRunningSpeed = 4.0f;
constexpr float kAreaMaximumRunningSpeed = 4.24f;
constexpr float kHubRunningSpeed = 3.75f;
constexpr float kHubMaximumRunningSpeed = 4.0f;
constexpr engine::Vec3 kBackInHubEuler{0.0f, 180.0f, 0.0f};
constexpr int kFountainVisits = 3;

// A state listed here goes down the loading path of HandleResources and returns early; a new
// world's entering state must be added here as well as in ContinueProcessAfterLoadingScene.
bool EntersWorld(GameState state) {
    return state == GameState::EnteringIntrospection || state == GameState::EnteringPurification ||
           state == GameState::EnteringIllusion || state == GameState::EnteringFreedom;
}

void ShowObject(engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}

/// The fence round the fountain area: the first four starred rails of the level pools, borrowed while she
/// is there.
struct AreaWall {
    engine::Vec3 position;
    // In degrees about the vertical axis; it turns the direction in which the length runs.
    float yaw;
    // Written as the z scale, with x and y left at 1.
    float length;
};
// Each position is a corner and not the middle of its rail; the rail runs from there along its
// yaw. The first starts at (13.36, 12.64) and goes 22 at 45 degrees, about 15.6 on x and on z,
// which ends near (28.9, 28.2), where the fourth starts. The four close a rectangle of 22 by 16,
// so a change to one length or corner has to be carried to its neighbours.
constexpr AreaWall kAreaWalls[] = {
    {{13.36f, 0.7f, 12.64f}, 45.0f, 22.0f},
    {{40.26f, 0.7f, 16.92f}, -135.0f, 22.0f},
    {{24.63f, 0.7f, 1.31f}, -45.0f, 16.0f},
    {{28.93f, 0.7f, 28.27f}, 135.0f, 16.0f},
};

// Raises or parks the borrowed rails. Parking changes only the position; yaw and length stay as
// they were, so whoever uses the pieces next must set all three, as the raising branch does.
void PlaceAreaWalls(LevelObjectManager& building, bool up, engine::Vec3 parked) {
    auto& walls = building.obstacleWithStarTwoPool.entries;
    // Bounded by both counts, so a pool with two pieces gives two walls instead of reading past
    // its end.
    for (std::size_t i = 0; i < std::size(kAreaWalls) && i < walls.size(); ++i) {
        engine::Transform& wall = *walls[i];
        if (!up) {
            wall.SetPosition(parked);
            continue;
        }
        const AreaWall& w = kAreaWalls[i];
        wall.SetPosition(w.position);
        wall.SetRotation(engine::FromEuler(0.0f, w.yaw, 0.0f));
        wall.SetLocalScale({1.0f, 1.0f, w.length});
    }
}

// Needs pools that are already filled, so it comes after GenerateLevelObjects. The manager is
// handed the address of each pool's reference heights, so the level object manager has to stay
// alive as long as they are used. Everything is switched off at the end, and entering a world
// switches it on.
void ShareLevelEnergy(EnergyManager& energy, LevelObjectManager& building) {
    EnergyPools& pools = building.energyPools;
    const std::pair<EnergyPoolKind, EnergyPool*> kinds[] = {
        {EnergyPoolKind::SmallPositive, &pools.smallPositive},
        {EnergyPoolKind::MediumPositive, &pools.mediumPositive},
        {EnergyPoolKind::LargePositive, &pools.largePositive},
        {EnergyPoolKind::SmallNegative, &pools.smallNegative},
        {EnergyPoolKind::LargeNegative, &pools.largeNegative}};
    for (auto [kind, pool] : kinds) energy.WatchPool(kind, pool->pool.entries, &pool->referenceYValues);
    energy.DeactivateAllEnergy();
}

}  // namespace

void Tween::HandleResources() {
    // Once per fade: the flag is cleared on every step in which the white is still fading.
    if (handleResourcesOnce) return;
    // Set before the work starts, so a further call in the same fade returns at the test above,
    // even while the scene is still loading.
    handleResourcesOnce = true;
    if (tweenState == TweenState::WhiteFadeIn && EntersWorld(attributes->gameState)) {
        // After the first visit the scene is already wired, and the entry goes on at once.
        // Otherwise the scene is requested, but only if it is not there yet, so that it is not
        // added twice.
        if (attributes->loadedLevelObjects) {
            ContinueProcessAfterLoadingScene();
        } else if (!world().SceneLoaded(kLevelScene)) {
            // The white stays up; the scene's bootstrap calls LoadOtherObjects once everything exists.
            world().LoadSceneAdditive(kLevelScene);
        }
        // Entering has nothing in common with the cases below, and the call above may already have
        // changed tweenState to Idle.
        return;
    }
    // A copy, so the tests below all see the state the fade began with, even if one of the called
    // methods changes it.
    const GameState state = attributes->gameState;
    if (tweenState == TweenState::WhiteFadeIn) {
        if (state == GameState::PurificationFinished) LeavePurification();
        if (state == GameState::LeavingIntrospection || state == GameState::LeavingIllusion)
            LeaveWalkingWorld();
        if (state == GameState::LeavingFreedom) LeaveFreedomWorld();
        // The same level states mean two things: while the white comes in the course is rebuilt,
        // and while it goes out the run starts. The change of course is thus covered by the white.
        if ((state == GameState::IntrospectionLevel || state == GameState::IllusionLevel) && levelBackend)
            RebuildLevel();
        if (state == GameState::FreedomLevel && levelBackend)
            FlyingLevelFlow(world()).AtFullWhite(levelBackend->pausePanelButtonId);
    } else if (tweenState == TweenState::WhiteFadeOut) {
        if ((state == GameState::IntrospectionLevel || state == GameState::IllusionLevel) && levelBackend)
            StartLevel();
        if (state == GameState::FreedomLevel && levelBackend) StartFlyingLevel();
    }
}

// The order matters: the parts are looked up, the attributes set, the pools generated and shared,
// then the skills and level data are prepared, and only at the end is the world entered. Entering
// places and activates things that these steps create.
void Tween::LoadOtherObjects() {
    engine::Object& levelScripts = world().Find("LevelScripts");
    vaveroRoZavizadedovozLevelDataOne = levelScripts.TryGet<VaveroRoZavizadedovozLevelDataOne>();
    levelObjectManager = levelScripts.TryGet<LevelObjectManager>();
    // The layouts build through the interface that lives beside them in the level scene.
    if (vaveroRoZavizadedovozLevelDataOne && !vaveroRoZavizadedovozLevelDataOne->levelObjectManager)
        vaveroRoZavizadedovozLevelDataOne->levelObjectManager = levelObjectManager;
    vaveroRoZavizadedovozLevelDataTwo = levelScripts.TryGet<VaveroRoZavizadedovozLevelDataTwo>();
    // The interface is filled in only where it is unset, so a layout that already has one keeps
    // it.
    if (vaveroRoZavizadedovozLevelDataTwo && !vaveroRoZavizadedovozLevelDataTwo->levelObjectManager)
        vaveroRoZavizadedovozLevelDataTwo->levelObjectManager = levelObjectManager;
    vaveroRoZavizadedovozLevelDataThree = levelScripts.TryGet<VaveroRoZavizadedovozLevelDataThree>();
    if (vaveroRoZavizadedovozLevelDataThree && !vaveroRoZavizadedovozLevelDataThree->levelObjectManager)
        vaveroRoZavizadedovozLevelDataThree->levelObjectManager = levelObjectManager;
    zevoraDuVuzovoroLevelDataOne = levelScripts.TryGet<ZevoraDuVuzovoroLevelDataOne>();
    zevoraDuVuzovoroLevelDataTwo = levelScripts.TryGet<ZevoraDuVuzovoroLevelDataTwo>();
    zevoraDuVuzovoroLevelDataThree = levelScripts.TryGet<ZevoraDuVuzovoroLevelDataThree>();
    for (ZevoraDuVuzovoroLevelData* layout :
         {zevoraDuVuzovoroLevelDataOne, zevoraDuVuzovoroLevelDataTwo, zevoraDuVuzovoroLevelDataThree})
        if (layout && !layout->levelObjectManager) layout->levelObjectManager = levelObjectManager;
    if (levelObjectManager) levelObjectManager->InitializeLevelAttributes();
    gameObjectManager->ProcessOtherLevelObjects();
    // The flying world's objects come with the flying world.
    if (world().TryFind("FlyingSystemRoot/Cloud")) {
        gameObjectManager->ProcessFlyingSystemObjects();
        // The wind and the flight sit on this component's own object, not on the level scene's
        // scripts.
        engine::Object& scripts = object();
        if (auto* wind = scripts.TryGet<RandomWindSystem>()) wind->InitializeAttributes();
        if (auto* flight = scripts.TryGet<FlyingSystem>()) {
            flight->FindHud();
            flight->InitializeAttributes();
        }
    }
    gameObjectManager->DestroyObjects();
    characterCanvas->ProcessSecondaryUI();
    if (levelBackend) levelBackend->GetUIElemets();
    // The building interface fills every pool, the level energies' too; the energy manager watches the same
    // pieces for pickups, so that what a layout places is what she collects.
    if (levelObjectManager) levelObjectManager->GenerateLevelObjects();
    if (energyManager && levelObjectManager) ShareLevelEnergy(*energyManager, *levelObjectManager);
    if (unlockPuzzle) unlockPuzzle->InitializeAttributes();
    if (skills) skills->InitializeSkillObjects();
    // Brings the data of all three level mirrors up to date before any of their worlds is entered.
    if (levelBackend)
        for (LevelMirror mirror : {LevelMirror::Introspection, LevelMirror::Dizurevo, LevelMirror::Freedom})
            levelBackend->UpdateLevelData(static_cast<int>(mirror));
    ContinueProcessAfterLoadingScene();
    // Set last, so HandleResources takes the short way only when all the wiring is done.
    attributes->loadedLevelObjects = true;
}

// The common end of both entry paths. The entering states exclude each other, so at most one of
// the worlds is set up; the fade-out is scheduled in any case, so the white does not stay up.
void Tween::ContinueProcessAfterLoadingScene() {
    attributes->selectedTeleportDestination = false;
    if (attributes->gameState == GameState::EnteringPurification) EnterPurification();
    if (attributes->gameState == GameState::EnteringIntrospection ||
        attributes->gameState == GameState::EnteringIllusion)
        EnterWalkingWorld();
    if (attributes->gameState == GameState::EnteringFreedom) EnterFreedomWorld();
    After(kFadeOutDelay, &Tween::FadeGradientWhitePanelTween);
    // Idle from now on, while the fade-out waits for its delay of 1; the timer and not this state
    // brings it on.
    tweenState = TweenState::Idle;
}

// Sets up the fountain area in place of the hub. LeavePurification undoes the wall group, the
// speeds, the rails and, through RestoreHub, the camera mode, mirrors and banners, so a change to
// those here needs its counterpart there.
void Tween::EnterPurification() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    if (c.mainLayerTransform) c.mainLayerTransform->object().SetActive(false);
    if (c.pathFindingLayerTransform) c.pathFindingLayerTransform->object().SetActive(false);
    ShowObject(g.wallGroup, false);
    controller->rotateCharacter = 0;
    attributes->characterRegularRunningSpeed = attributes->characterRunningSpeed = kWorldRunningSpeed;
    attributes->characterMaximumRunningSpeed = kAreaMaximumRunningSpeed;
    attributes->cameraMode = CameraMode::Purification;

    // Only these four mirrors are hidden, while the banners go from every mirror.
    for (HubMirror hidden :
         {HubMirror::Purification, HubMirror::Trade, HubMirror::Contact, HubMirror::Language})
        if (g.mirror(hidden).transform) g.mirror(hidden).transform->object().SetActive(false);
    for (GameObjectManager::Mirror& m : g.mirrors)
        if (m.bannerTransform) m.bannerTransform->object().SetActive(false);

    if (g.characterTransform) {
        g.characterTransform->SetPosition(kAreaCharacterPosition);
        // Written explicitly because both ways back to the hub in these files leave her at scale
        // 0.
        g.characterTransform->SetLocalScale(engine::Vec3{1});
        g.characterTransform->SetEuler(kAreaCharacterEuler);
    }
    if (attributes->specialEventId == 1) ShowObject(g.christmasHat, true);

    if (energyManager) {
        energyManager->ActivateAllEnergy();
        energyManager->ResetCharacterEnergyState(true);
    }
    if (levelObjectManager) {
        // The pool is activated before the rails are taken from it, so the fence is up and
        // visible.
        levelObjectManager->ActivateAllLevelObjects();
        PlaceAreaWalls(*levelObjectManager, true, attributes->invisiblePosition);
    }
    if (engine::Object* fountain = world().TryFind("FountainParticle")) {
        fountain->SetActive(true);
        fountain->transform().SetPosition(kMainFountainPosition);
    }
    // Without the template the small fountains are left out and the rest of the area is still set
    // up.
    if (world().resources().HasTemplate(kSmallFountainPath))
        for (engine::Vec3 at : kSmallFountainPositions) {
            engine::Object& small = world().Clone(world().resources().Template(kSmallFountainPath));
            small.transform().SetPosition(at);
        }
    if (purification) {
        // Every visit starts with three fountains and both progress flags cleared, whatever the
        // last one left behind.
        purification->numberOfAvailableFountain = kFountainVisits;
        purification->startProvidingEnergy = false;
        purification->startCheckingComplete = false;
    }
}

void Tween::LeavePurification() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    if (c.joystickTransform) c.joystickTransform->SetLocalScale(engine::Vec3{0});
    if (c.energyBarLayerTransform) c.energyBarLayerTransform->SetLocalScale(engine::Vec3{0});
    ShowObject(g.wallGroup, true);
    RestoreHub();
    if (levelObjectManager) {
        // The borrowed rails are parked before the pool is switched off; otherwise they would
        // still stand around the area when the next world activates the pool.
        PlaceAreaWalls(*levelObjectManager, false, attributes->invisiblePosition);
        levelObjectManager->DeactivateAllLevelObjects();
    }
    if (energyManager) energyManager->DeactivateAllEnergy();
    attributes->characterRegularRunningSpeed = attributes->characterRunningSpeed = kHubRunningSpeed;
    attributes->characterMaximumRunningSpeed = kHubMaximumRunningSpeed;
    if (g.characterTransform) {
        const engine::Ref<engine::Transform>& mirror = g.mirror(HubMirror::Purification).transform;
        // RestoreHub has already switched this mirror on again. If it is not bound she keeps her
        // place, but is still hidden at scale 0 and turned.
        if (mirror) g.characterTransform->SetPosition(mirror->position());
        g.characterTransform->SetLocalScale(engine::Vec3{0});
        g.characterTransform->SetEuler(kBackInHubEuler);
    }
}

// Switches on every mirror and banner without asking which were hidden, so it serves both entries,
// which hide different ones. The wall group and her speeds are not touched here; the callers
// restore those.
void Tween::RestoreHub() {
    GameObjectManager& g = *gameObjectManager;
    attributes->cameraMode = CameraMode::TopDown;
    for (GameObjectManager::Mirror& m : g.mirrors) {
        if (m.transform) m.transform->object().SetActive(true);
        if (m.bannerTransform) m.bannerTransform->object().SetActive(true);
    }
    ShowObject(g.bonusSmallPositiveEnergyGroup, true);
    ShowObject(g.bonusMediumPositiveEnergyGroup, true);
    ShowObject(g.christmasGiftGroup, true);
}

}  // namespace game
