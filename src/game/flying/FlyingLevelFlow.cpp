/*
 * Puts the flying world back to a clean start while the screen is white, builds the chosen course,
 * and writes the level's name once the white has faded. The constructor finds the components once,
 * and the later steps share these pointers along with the backend's selected level id, which must
 * be set beforehand. AtFullWhite tears the last flight down for Restart, List and Next, clears the
 * course in every case, and then lets the recipes build on it. AfterFadeOut finishes the job: it
 * starts the flight that TearDown had switched off. The order matters, since anything built before
 * ClearCourse would be swept away with the old course.
 */
#include "game/flying/FlyingLevelFlow.h"

#include "engine/animation/AnimationController.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextWidget.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingRefs.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/MirrorOfFreedomLevelDataOne.h"
#include "game/flying/RandomWindSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

const engine::Vec3 kNextReference{100, 506, 50};
// Restart puts both the character and her flying reference here, so the flight begins with no gap
// between them.
const engine::Vec3 kRestartPoint{100, 505, 50};
const engine::Vec3 kBridgeStart{100, 500, 6};
const engine::Vec3 kWingSetsPlace{100, 501, 11};
constexpr float kFlightFollow = 0.95f;
// A level id above this builds no course.
constexpr int kCourses = 10;

constexpr const char* kCanvas = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/";
constexpr const char* kStars[] = {"LevelLayer/LevelEvluationStarOne", "LevelLayer/LevelEvluationStarTwo",
                                  "LevelLayer/LevelEvluationStarThree"};
constexpr const char* kBannerText = "LevelAnimationLayer/FlyingOpeningComponent/FlyingLevelInformationText";
constexpr const char* kPanelTitle = "LevelBackendContent/LevelBackendTitle";

// The real part comes first, so this is no rotation at all.
const engine::Quat kUpright{1, 0, 0, 0};

// Gives null both when the path finds nothing and when the object lacks the component, so one test
// covers both cases.
template <class T>
T* Component(engine::World& w, const char* path) {
    engine::Object* o = w.TryFind(path);
    return o ? o->TryGet<T>() : nullptr;
}

engine::Object* Widget(engine::World& w, const char* path) {
    return w.TryFind(std::string(kCanvas) + path);
}

}  // namespace

// With "Level", 3 and "Mirror" the banner reads "Level 3" and the title "Mirror - Level 3"; right
// to left they become "3 Level" and "3 Level - Mirror".
LevelTexts ComposeLevelTexts(const std::string& level, int levelId, const std::string& mirror,
                             bool rightToLeft) {
    const std::string n = std::to_string(levelId);
    if (rightToLeft) return {n + " " + level, n + " " + level + " - " + mirror};
    return {level + " " + n, mirror + " - " + level + " " + n};
}

// The lookups run once, here. A component that is added later is not picked up, and one that is
// not found stays null, which is why the methods test before use. The world is held by reference
// and must outlive this object.
FlyingLevelFlow::FlyingLevelFlow(engine::World& world) : world_(world) {
    attributes_ = Component<Attributes>(world, "Scripts");
    controller_ = Component<Controller>(world, "Scripts");
    objects_ = Component<GameObjectManager>(world, "Scripts");
    languages_ = Component<Languages>(world, "Scripts");
    backend_ = Component<LevelBackend>(world, "Scripts");
    building_ = Component<LevelObjectManager>(world, "Scripts");
    if (!building_) building_ = Component<LevelObjectManager>(world, "LevelScripts");
    flight_ = Component<FlyingSystem>(world, "Scripts");
    wind_ = Component<RandomWindSystem>(world, "Scripts");
    course_ = Component<FlyingSystemObjectManager>(world, "LevelScripts");
    recipes_ = Component<MirrorOfFreedomLevelDataOne>(world, "LevelScripts");
    canvas_ = Component<CharacterCanvas>(world, "Scripts");
    energy_ = Component<EnergyManager>(world, "Scripts");
}

void FlyingLevelFlow::ClearCourse() {
    if (course_) course_->ResetAllObjects();
    if (building_) building_->RecycleAllObjects();
    // The stars of the last flight go out with it: a new one starts with none lit and none stored.
    for (const char* star : kStars)
        if (engine::Object* o = Widget(world_, star)) o->transform().SetLocalScale(engine::Vec3{0});
    // The canvas's own references are cleared too, so a star that the paths above don't find still
    // goes out.
    if (canvas_)
        for (const auto& star :
             {canvas_->levelEvluationStarOneTransform, canvas_->levelEvluationStarTwoTransform,
              canvas_->levelEvluationStarThreeTransform})
            if (star) star->SetLocalScale(engine::Vec3{0});
    if (backend_) {
        backend_->collectedEnergyInThisLevel = 0;
        backend_->starValue = 0;
    }
}

// Called from AtFullWhite alone, which has already checked objects_ and flight_; both are used
// here without a test. The choice is one of Restart, List or Next, so whatever is not flying on is
// List.
void FlyingLevelFlow::TearDown(PauseButton choice) {
    GameObjectManager& g = *objects_;
    engine::Transform* character = Ptr(g.characterTransform);
    engine::Transform* reference = Ptr(g.characterFlyingReferenceTransform);
    const bool flyOn = choice == PauseButton::Restart || choice == PauseButton::Next;
    // The flight's HUD goes with it: a list opened after a flat battery shows over the clouds alone, and
    // a flight flown on gets its HUD back from the opening banner.
    if (canvas_) {
        for (const auto& layer :
             {canvas_->energyBarLayerTransform, canvas_->joystickTransform, canvas_->levelLayerTransform})
            if (layer) layer->SetLocalScale(engine::Vec3{0});
        if (const auto& banner = canvas_->levelAnimationLayerTransform) banner->object().SetActive(true);
    }
    if (backend_) backend_->levelResetting = false;
    if (flyOn) {
        if (character) {
            // Holds for Next. Restart passes through here as well, but its own block further down
            // moves the character and the reference again, so that block has to stay after this
            // one.
            character->SetLocalPosition(flight_->flyingCenter);
            character->SetLocalRotation(kUpright);
        }
        if (reference) reference->SetLocalPosition(kNextReference);
        if (g.characterCameraTransform) {
            // The flight camera's resting pose, so that the flight flown on starts in its usual view.
            g.characterCameraTransform->SetLocalPosition(CameraRig::kFlightView);
            g.characterCameraTransform->SetLocalRotation(engine::FromEuler(CameraRig::kFlightPitch, 0, 0));
        }
        if (g.wingSetsTransform) {
            g.wingSetsTransform->SetLocalPosition(kWingSetsPlace);
            g.wingSetsTransform->object().SetActive(false);
        }
        if (g.lightBridgePlatform) g.lightBridgePlatform->SetActive(false);
    } else if (g.lightBridgePlatform) {
        g.lightBridgePlatform->SetActive(true);
    }
    // Off for all three choices, so the flight doesn't start behind the white; AfterFadeOut turns
    // it on for Restart and Next.
    flight_->startFlying = false;
    if (choice == PauseButton::List) {
        if (character) character->SetLocalPosition(kBridgeStart);
        if (controller_ && controller_->characterAnimator) {
            controller_->characterAnimator->SetBool("Fly", false);
            controller_->characterAnimator->SetBool("Run", false);
        }
        // Also sets the character's rotation back, which the branch above does only when flying
        // on.
        flight_->ResetCharcterWings();
    }
    if (choice == PauseButton::Restart) {
        flight_->characterFlyingReferenceLerpValue = kFlightFollow;
        if (reference) reference->SetLocalPosition(kRestartPoint);
        if (character) character->SetLocalPosition(kRestartPoint);
    }
    if (g.wingBackgroundParticle) g.wingBackgroundParticle->SetActive(false);
    // Picks the clouds' speed from the backend's pausePanelButtonId, not from the choice passed
    // here, so the two must agree. It also ends the pause by clearing timePaused.
    flight_->ResetFlyingEnvironment();
    for (const auto& sign : {flight_->hud.strongWindSign, flight_->hud.mediumWindSign})
        if (sign) sign->SetLocalScale(engine::Vec3{0});
    // The HUD is set by hand to match the wind state that was just put back to 0.
    if (flight_->hud.weakWindSign) flight_->hud.weakWindSign->SetLocalScale(engine::Vec3{1});
    if (flight_->hud.windForceText) flight_->hud.windForceText->SetText("0.1");
}

void FlyingLevelFlow::AtFullWhite(PauseButton choice) {
    // These four are required and without them nothing is done; the other components are optional
    // and tested where they are used.
    if (!attributes_ || !objects_ || !flight_ || !backend_) return;
    GameObjectManager& g = *objects_;
    // PauseScene stops the animator at speed 0, and a restart from the pause panel would otherwise
    // leave her frozen.
    if (controller_ && controller_->characterAnimator) controller_->characterAnimator->speed = 1;
    // Nothing of the last attempt's energy goes on: no icons in flight, no dark glow on her.
    if (energy_) {
        energy_->enableEnergyAlignment = false;
        energy_->ResetCharacterEnergyState(true);
    }
    if (g.characterTransform) g.characterTransform->SetLocalScale(engine::Vec3{1});
    const int id = backend_->selectedLevelId;
    const bool rebuild =
        choice == PauseButton::Restart || choice == PauseButton::List || choice == PauseButton::Next;
    if (rebuild) {
        TearDown(choice);
    } else if (id != 0) {
        // A level picked from the list has no flight to tear down; its wing sets are put in place
        // and shown, where flying on hides them.
        if (g.wingSetsTransform) {
            g.wingSetsTransform->SetLocalPosition(kWingSetsPlace);
            g.wingSetsTransform->object().SetActive(true);
        }
        if (g.wingBackgroundParticle) g.wingBackgroundParticle->SetActive(true);
    }
    // Whatever led here, the course is built on nothing: a flight chosen from the list after a flat
    // battery would otherwise land on top of the course that was rebuilt behind the white.
    ClearCourse();
    if (g.characterTransform && g.flyingSystemRootTransform)
        g.characterTransform->object().SetParent(&g.flyingSystemRootTransform->object());
    flight_->UpdateWingStates();
    if (id != 0) backend_->levelStarted = true;
    // Going back to the list with no level selected builds nothing. List with id 3 does build
    // course 3, while id 11 is past the last course and is left out.
    if (!(id == 0 && choice == PauseButton::List) && id <= kCourses && recipes_)
        recipes_->GenerateLevelObjects(id);
    // A choice of None falls through both branches and leaves the camera mode as it is.
    if (choice == PauseButton::Restart || choice == PauseButton::Next)
        attributes_->cameraMode = CameraMode::Flight;
    else if (choice == PauseButton::List)
        attributes_->cameraMode = CameraMode::FreedomSelection;
    // TearDown has already stopped this sound by way of ResetFlyingEnvironment, but it doesn't run
    // for a level chosen from the list.
    if (wind_ && wind_->ambientSoundAudioSource) wind_->ambientSoundAudioSource->Stop();
    flight_->ResetBattery();
    flight_->ResetWingSkills();
}

void FlyingLevelFlow::AfterFadeOut(PauseButton choice) {
    if (!flight_) return;
    // The next course is another level: its name goes up as it does for one chosen from the list.
    if (choice == PauseButton::None || choice == PauseButton::Next) WriteLevelTexts();
    if (choice == PauseButton::Restart || choice == PauseButton::Next) flight_->startFlying = true;
}

void FlyingLevelFlow::WriteLevelTexts() {
    if (!backend_ || !languages_ || !attributes_) return;
    // The world's name is read back from the canvas's label, so that label must already hold its
    // text in the current language.
    const std::string mirror =
        canvas_ && canvas_->mirrorOfFreedomText ? canvas_->mirrorOfFreedomText->text() : "";
    const bool rightToLeft = ReadsRightToLeft(attributes_->languageId);
    const LevelTexts texts =
        ComposeLevelTexts(languages_->levelString, backend_->selectedLevelId, mirror, rightToLeft);
    const auto write = [&](const char* path, const std::string& text) {
        if (engine::Object* o = Widget(world_, path))
            if (auto* label = o->TryGet<engine::TextWidget>()) label->SetText(text);
    };
    // The canvas's own reference comes first; the path is searched only when there is none, and a
    // path that finds no text widget is passed over silently.
    if (canvas_ && canvas_->flyingLevelInformationText)
        canvas_->flyingLevelInformationText->SetText(texts.banner);
    else
        write(kBannerText, texts.banner);
    if (canvas_ && canvas_->levelBackendTitle)
        canvas_->levelBackendTitle->SetText(texts.title);
    else
        write(kPanelTitle, texts.title);
}

}  // namespace game
