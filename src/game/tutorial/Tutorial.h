#pragma once
/// The guided tutorials, on "Scripts": the first play's main tutorial and one tutorial for each level
/// mirror, four progress machines run once a frame in that order.
///
/// Each machine keeps its id in `Attributes` and maps it to at most one step. The main tutorial's steps
/// are rows of one table (TutorialHubSteps.cpp for the hub, TutorialMirrorSteps.cpp for the mirror, the
/// fountains, the shop and the skills): a row waits for a fade, the pointer's pulse and a condition, then
/// acts and names the next id. A mirror tutorial is a list of lessons of five ids each (trigger, fade-in,
/// Yes fade-in, Yes wait, close), all run by the same five phases (TutorialLessons.cpp). The shared
/// mechanics (fades, pointer, Yes placement, lifting widgets in front of the tutorial layer, holding the
/// character, clean-ups) are Tutorial.cpp.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
class Group;
}  // namespace engine

namespace game {

class Attributes;
class CharacterCanvas;
class Tween;
class Controller;
class Joystick;
class GameObjectManager;
class EnergyManager;
class LevelObjectManager;
class LevelBackend;
class FlyingSystem;
class Languages;
class Magnet;
class Shop;
class Skills;

/// The object behind a reference, or null where it was never set or is gone (a finished tutorial's
/// widgets, a level widget before the level scene is in).
template <class T>
T* Present(const engine::Ref<T>& ref) {
    return ref ? ref.get() : nullptr;
}

class Tutorial final : public engine::Component {
    ENGINE_COMPONENT(Tutorial)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Tween* tween = nullptr;
    Controller* controller = nullptr;
    Joystick* joystick = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    EnergyManager* energyManager = nullptr;
    /// The level scene's building interface, once the level scene is in.
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    /// Read and paused by the flying lessons.
    FlyingSystem* flyingSystem = nullptr;
    Languages* languages = nullptr;
    Magnet* magnet = nullptr;
    Shop* shop = nullptr;
    Skills* skills = nullptr;

    /// The pointer's pulse: 0 brightening, 1 fading.
    int imageAlphaDirection = 0;
    /// Alpha change per frame of every tutorial fade (a full fade takes 20 frames).
    float alphaValue = 0.05f;
    engine::Ref<engine::Object> targetPositionSign;
    engine::Ref<engine::Object> targetDirectionSign;

    void Created() override;
    void Step() override;

    void MainTutorial();
    void VaveroRoZavizadedovozTutorial();
    void ZevoraDuVuzovoroTutorial();
    void MirrorOfFreedomTutorial();

    // ---- clicks ----
    void TutorialYesButtonEvent();
    void TutorialButton1Event();
    void TutorialButton2Event();

    // ---- timed advances and delayed calls ----
    void MoveTo3();
    void MoveTo6();
    void MoveTo14();
    void MoveTo16();
    void MoveTo24();
    void MoveTo31();
    void LateShowJoystick();

    void RecoverLayerOrder();
    void DestroyMainTutorialComponents();
    void DestroyVaveroRoZavizadedovozTutorialComponents();
    void DestroyZevoraDuVuzovoroTutorialComponents();
    void DestroyMirrorOfFreedomTutorialComponents();

    // ---- shared mechanics, used by the step rows ----
    /// One step of the tutorial layer's fade; true once it is complete (the alpha is then exact).
    bool LayerFadeIn();
    bool LayerFadeOut();
    bool YesFadeIn();
    void PointerPulse();
    /// The pointer beside a widget: its screen position plus an offset given for the 1366 × 768 screen.
    void PlacePointer(const engine::Transform& target, engine::Vec2 offset, float angle);
    /// The Yes button at alpha 0, centred at `height` of the screen's height, activated.
    void PlaceYes(float height);
    /// In front of the tutorial layer and touchable; shown but untouchable; back to a parent.
    void Lift(engine::Transform& widget);
    void Pin(engine::Transform& widget);
    /// Into or out of a parent hidden at scale 0, without taking its scale.
    void ScaledMove(engine::Transform& widget, engine::Transform& newParent, engine::Transform& hiddenParent);
    /// A panel pinned over the tutorial layer would hide the pointer and a message: while it is, both
    /// are drawn from the button layer; then they go back to the main content.
    void BringToFront(engine::Transform* message);
    void SendBack(engine::Transform* message);
    void RecentreJoystick();
    void HaltCharacter();
    void ReleaseCharacter();
    /// The wall's world position; the fence walls keep their other coordinate.
    void SetFence(float wallOneZ, float wallTwoZ, float wallThreeX, float wallFourX);
    void SetWallOne(float z);
    engine::Object& PlaceDirectionSign(int number, engine::Vec3 position, float yaw);
    void DestroyDirectionSigns(int count);
    /// A small bonus energy at a place, activated.
    void PlaceSmallEnergy(int index, engine::Vec3 position);
    bool SmallEnergyCollected(int index) const;
    /// Moves the entry (or the marker after it) back into every open "PathFindingPanel".
    void ReturnPathFindingEntry(engine::Transform& entry);
    void ScatterSmallEnergies();
    engine::Vec2 ScreenSize() const;
    engine::Transform& Wall(const char* name);
    /// The level run, once it is on "Scripts".
    LevelBackend* Run();
};

}  // namespace game
