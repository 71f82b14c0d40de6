// The main tutorial in the hub (ids 1-43): the welcome, the joystick and the target sign, the first
// energy, the camera, collecting along a signed path, the energy bar, the magnet and path finding to the
// Vavero ro Zavizadedovoz. The ids run 1-26, 36-38, 27-35, 39-43.

#include "engine/animation/AnimationController.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Magnet.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CharacterCanvas.h"

namespace game::tutorial_steps {

namespace {

using engine::Vec3;

constexpr float kWelcomeYes = 0.2f;
constexpr float kEnergyYes = 0.18f;
constexpr float kTimedAdvance = 1.5f;
constexpr float kJoystickShowDelay = 2.0f;
constexpr float kTargetReach = 2.0f;
constexpr float kOpening = 0.01f;
constexpr float kOpen = 0.99f;
constexpr float kLevelTextShowing = 0.1f;

CharacterCanvas& C(Tutorial& t) {
    return *t.characterCanvas;
}
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->object().SetActive(on);
}
template <class W>
void Size(const engine::Ref<W>& w, float s) {
    if (w) w->object().transform().SetLocalScale(Vec3{s});
}

engine::Transform& Of(engine::Component& c) {
    return c.object().transform();
}

struct SignRow {
    float x, z, yaw;
};
constexpr SignRow kFirstSigns[] = {{100.44f, 90.71f, 205.73f}, {101.78f, 92.74f, 203.4f}, {103.06f, 94.74f, 199.1f}};
constexpr SignRow kEnergySign{102.15f, 97.18f, 150.07f};
constexpr SignRow kPathSigns[] = {{102.38f, 100.11f, -139.4f}, {105.29f, 102.57f, -129.1f},
                                  {107.46f, 103.85f, -131.3f}, {111.42f, 106.68f, -126.0f},
                                  {113.47f, 107.96f, -126.0f}, {115.96f, 109.42f, -126.52f},
                                  {118.32f, 110.64f, -119.7f}, {120.47f, 111.65f, -117.9f}};
constexpr Vec3 kTargetSign{103.96f, 1, 97.36f};
constexpr Vec3 kFirstEnergy{101.23f, 0.7f, 98.54f};
constexpr Vec3 kPathEnergies[] = {{103.52f, 0.7f, 101.47f}, {109.43f, 0.7f, 105.4f}, {122.33f, 0.7f, 113.08f}};

void ParkBonusEnergies(Tutorial& t) {
    for (auto* list : {&t.energyManager->bonusSmallPositiveEnergyTransform,
                       &t.energyManager->bonusMediumPositiveEnergyTransform})
        for (auto& energy : *list)
            if (energy) energy->SetPosition(t.attributes->invisiblePosition);
}

/// Takes the joystick away from the player: hidden, knob centred, the character held.
void TakeJoystick(Tutorial& t) {
    Show(C(t).joystickTransform, false);
    t.RecentreJoystick();
    t.joystick->isMoving = false;
    t.HaltCharacter();
}

/// Gives it back: knob centred, in front of the tutorial layer, the character free.
void GiveJoystick(Tutorial& t) {
    t.RecentreJoystick();
    t.Lift(*C(t).joystickTransform);
    Show(C(t).joystickTransform, true);
    t.ReleaseCharacter();
}

bool Opening(const engine::Ref<engine::Transform>& panel) {
    return panel->localScale().x > kOpening;
}
bool Open(const engine::Ref<engine::Transform>& panel) {
    return panel->localScale().x > kOpen;
}

const MainStep kSteps[] = {
    // ---- welcome ----
    {.id = 1,
     .fade = Fade::In,
     .each = [](Tutorial& t) { Show(&t.gameObjectManager->worldCanvasTransform->object(), false); },
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialImage1Transform, true);
             Size(C(t).tutorialText1, 1);
             t.PlaceYes(kWelcomeYes);
             t.After(kTimedAdvance, &Tutorial::MoveTo3);
         },
     .next = 2},
    {.id = 3, .fade = Fade::YesIn},

    // ---- the joystick and the target sign ----
    {.id = 4,
     .until =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             c.tutorialText1CanvasGroup->SetOpacity(c.tutorialText1CanvasGroup->opacity() - t.alphaValue);
             c.tutorialImage1CanvasGroup->SetOpacity(c.tutorialImage1CanvasGroup->opacity() - t.alphaValue);
             return c.tutorialImage1CanvasGroup->opacity() < 0.05f;
         },
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             c.tutorialImage1CanvasGroup->SetOpacity(0);
             c.tutorialText1CanvasGroup->SetOpacity(0);
             Show(c.tutorialImage1Transform, false);
             Show(c.tutorialText1, false);
             c.tutorialImage2CanvasGroup->SetOpacity(0);
             const engine::Vec2 screen = t.ScreenSize();
             c.tutorialImage2Transform->SetPosition({0.3f * screen.x, 0.4f * screen.y, 0});
             Show(c.tutorialImage2Transform, true);
             t.After(kJoystickShowDelay, &Tutorial::MoveTo6);
         },
     .next = 5},
    {.id = 6,
     .pulse = true,
     .until = [](Tutorial& t) { return t.joystick->isMoving; },
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialImage2Transform, false);
             Size(C(t).tutorialText2, 0);
             engine::Object& sign = t.world().Clone(t.world().resources().Template("Particles/TargetPositionSign"));
             sign.transform().SetPosition(kTargetSign);
             t.targetPositionSign = &sign;
             for (int i = 0; i < 3; ++i)
                 t.PlaceDirectionSign(i + 1, {kFirstSigns[i].x, 0, kFirstSigns[i].z}, kFirstSigns[i].yaw);
             t.SetFence(87, 100, 98.79f, 105.81f);
         },
     .next = 7},
    {.id = 7,
     .fadeOutMeanwhile = true,
     .until =
         [](Tutorial& t) {
             return t.targetPositionSign &&
                    glm::distance(t.gameObjectManager->characterTransform->position(),
                                  t.targetPositionSign->transform().position()) < kTargetReach;
         },
     .then =
         [](Tutorial& t) {
             t.targetPositionSign = nullptr;
             t.targetDirectionSign = nullptr;
             if (engine::Object* sign = t.world().TryFind("TargetPositionSign(Clone)")) t.world().Destroy(*sign);
             t.DestroyDirectionSigns(3);
             C(t).joystickTransform->object().SetParent(&C(t).noneOpeningLayerTransform->object());
             Show(C(t).joystickTransform, false);
             t.HaltCharacter();
         },
     .next = 8},

    // ---- the first energy ----
    {.id = 8,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialImage3Transform, true);
             Show(C(t).tutorialText3, true);
             Size(C(t).tutorialText4, 1);
             t.PlaceYes(kEnergyYes);
         },
     .next = 9},
    {.id = 9,
     .fade = Fade::YesIn,
     .then =
         [](Tutorial& t) {
             ParkBonusEnergies(t);
             t.SetWallOne(94.53f);
             t.PlaceSmallEnergy(0, kFirstEnergy);
             t.PlaceDirectionSign(1, {kEnergySign.x, 0, kEnergySign.z}, kEnergySign.yaw);
             Show(Present(t.gameObjectManager->bonusSmallPositiveEnergyGroup), true);
             t.joystick->reset = true;
         },
     .next = 10},
    {.id = 11,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Show(c.tutorialImage3Transform, false);
             Show(c.tutorialText3, false);
             Size(c.tutorialText4, 0);
             c.tutorialYesButtonCanvasGroup->SetOpacity(0);
             GiveJoystick(t);
             if (t.controller->characterAnimator) t.controller->characterAnimator->SetBool("Run", false);
             c.tutorialUntouchableLayerTransform->object().SetActive(true);
             t.Pin(*c.energyBarLayerTransform);
             t.Pin(*c.energyUIObjectPoolLayerTransform);
             c.energyBarLayerTransform->SetLocalScale(Vec3{1});
         },
     .next = 12},
    {.id = 12,
     .until = [](Tutorial& t) { return t.SmallEnergyCollected(0); },
     .then =
         [](Tutorial& t) {
             t.DestroyDirectionSigns(1);
             Show(C(t).joystickTransform, false);
             t.RecentreJoystick();
             t.HaltCharacter();
             t.After(kTimedAdvance, &Tutorial::MoveTo14);
         },
     .next = 13},
    {.id = 14,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialText5, true);
             const engine::Vec2 screen = t.ScreenSize();
             C(t).tutorialYesButtonTransform->SetPosition({0.5f * screen.x, kEnergyYes * screen.y, 0});
             Show(C(t).tutorialYesButton, true);
             t.After(kTimedAdvance, &Tutorial::MoveTo16);
         },
     .next = 15},
    {.id = 16, .fade = Fade::YesIn, .next = 17},
    {.id = 18, .then = [](Tutorial& t) { Show(C(t).tutorialText5, false); }, .next = 19},
    {.id = 19,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             C(t).tutorialYesButtonCanvasGroup->SetOpacity(0);
             Show(C(t).tutorialYesButton, false);
         },
     .next = 20},

    // ---- the camera ----
    {.id = 20,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             engine::Transform& camera = Of(*c.cameraSwitchingButton);
             t.ScaledMove(camera, *c.tutorialButtonLayerTransform, *c.mainLayerTransform);
             t.PlacePointer(camera, kUpLeft.offset, kUpLeft.angle);
             Show(c.tutorialText6, true);
         },
     .next = 21},
    {.id = 21,
     .pulse = true,
     .until = [](Tutorial& t) { return t.attributes->cameraMode == CameraMode::ThirdPerson; },
     .then =
         [](Tutorial& t) {
             t.Pin(Of(*C(t).cameraSwitchingButton));
             Show(C(t).tutorialText6, false);
             Show(C(t).tutorialImage2Transform, false);
         },
     .next = 22},
    {.id = 22,
     .fade = Fade::Out,
     .then = [](Tutorial& t) { t.After(kTimedAdvance, &Tutorial::MoveTo24); },
     .next = 23},

    // ---- collecting along the signs ----
    {.id = 24,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             t.PlacePointer(*t.joystick->joystickBackgroundTransform, {160, 160}, 135);
             Size(c.tutorialText7, 1);
             GiveJoystick(t);
             for (int i = 0; i < 3; ++i) t.PlaceSmallEnergy(i, kPathEnergies[i]);
             for (int i = 0; i < 8; ++i)
                 t.PlaceDirectionSign(i + 1, {kPathSigns[i].x, 0, kPathSigns[i].z}, kPathSigns[i].yaw);
             t.SetFence(96.53f, 115.7f, 99, 124);
         },
     .next = 25},
    {.id = 25, .pulse = true, .until = [](Tutorial& t) { return t.joystick->isMoving; }, .next = 26},
    {.id = 26,
     .fadeOutMeanwhile = true,
     .until =
         [](Tutorial& t) {
             return t.SmallEnergyCollected(0) && t.SmallEnergyCollected(1) && t.SmallEnergyCollected(2);
         },
     .then =
         [](Tutorial& t) {
             t.DestroyDirectionSigns(8);
             Size(C(t).tutorialText7, 0);
             Show(C(t).tutorialImage2Transform, false);
             TakeJoystick(t);
         },
     .next = 36},

    // ---- the energy bar ----
    {.id = 36,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Show(c.tutorialText10, true);
             t.Lift(*c.energyBarTransform);
             t.PlacePointer(*c.energyBarTransform, kDownRight.offset, kDownRight.angle);
         },
     .next = 37},
    {.id = 37,
     .pulse = true,
     .until =
         [](Tutorial& t) {
             return t.attributes->energyBarInformationMode == EnergyBarInformationMode::LevelNext &&
                    C(t).energyLevelTextCanvasGroup->opacity() > kLevelTextShowing;
         },
     .then =
         [](Tutorial& t) {
             C(t).energyBarTransform->object().SetParent(&C(t).energyBarLayerTransform->object());
             Show(C(t).tutorialImage2Transform, false);
             Show(C(t).tutorialText10, false);
         },
     .next = 38},
    {.id = 38, .fade = Fade::Out, .next = 27},

    // ---- the magnet ----
    {.id = 27,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             engine::Transform& magnetButton = Of(*c.magnetButton);
             t.ScaledMove(magnetButton, *c.tutorialButtonLayerTransform, *c.mainLayerTransform);
             Size(c.tutorialText8, 1);
             t.PlacePointer(magnetButton, kDownLeft.offset, kDownLeft.angle);
             engine::Transform& panel = *c.multiContentPanelTransform;
             const Vec3 scale = panel.localScale();
             panel.SetLocalScale(Vec3{1});
             t.Pin(Of(*c.exitContactButton));
             Show(c.exitContactButton, false);
             panel.SetLocalScale(scale);
             t.Lift(panel);
             t.ScatterSmallEnergies();
             if (c.magnetText && c.zevoraDuVuzovoroItemPriceText)
                 c.magnetText->SetText(c.zevoraDuVuzovoroItemPriceText->text());
         },
     .next = 28},
    {.id = 28,
     .pulse = true,
     .until = [](Tutorial& t) { return Opening(C(t).multiContentPanelTransform); },
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText8, 0);
             t.Pin(Of(*C(t).magnetButton));
         },
     .next = 29},
    {.id = 29,
     .fadeOutMeanwhile = true,
     .until = [](Tutorial& t) { return Open(C(t).multiContentPanelTransform); },
     .then =
         [](Tutorial& t) {
             C(t).tutorialLayerCanvasGroup->SetOpacity(0);
             t.After(kTimedAdvance, &Tutorial::MoveTo31);
         },
     .next = 30},
    {.id = 31, .fade = Fade::In, .then = [](Tutorial& t) { Show(C(t).tutorialText9, true); }, .next = 32},
    {.id = 32,
     .pulse = true,
     .until = [](Tutorial& t) { return t.magnet->usingMagnet; },
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Show(c.tutorialText9, false);
             t.SendBack(Present(c.tutorialText9Transform));
             t.magnet->noMoreEnergy = false;
             engine::Transform& start = Of(*c.startUsingMagnetButton);
             start.object().SetParent(&c.magnetContentTransform->object());
             start.object().SetActive(false);
             t.SetFence(108.6f, 115.7f, 113.6f, 124);
         },
     .next = 33},
    {.id = 33,
     .fade = Fade::Out,
     .until = [](Tutorial& t) { return C(t).multiContentPanelTransform->localScale().x < kOpening; },
     .then = [](Tutorial& t) { GiveJoystick(t); },
     .next = 34},
    {.id = 34,
     .until = [](Tutorial& t) { return t.magnet->noMoreEnergy; },
     .then = [](Tutorial& t) { Show(C(t).tutorialImage2Transform, false); },
     .next = 35},
    {.id = 35,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Size(c.tutorialText11, 1);
             TakeJoystick(t);
             engine::Transform& button = *c.pathfindingButtonTransform;
             t.ScaledMove(button, *c.tutorialButtonLayerTransform, *c.mainLayerTransform);
             t.Pin(*c.pathFindingLayerTransform);
             t.PlacePointer(button, kUpLeft.offset, kUpLeft.angle);
         },
     .next = 39},

    // ---- path finding to the Vavero ro Zavizadedovoz ----
    {.id = 39,
     .pulse = true,
     .until = [](Tutorial& t) { return Opening(C(t).pathFindingLayerTransform); },
     .then =
         [](Tutorial& t) {
             C(t).pathfindingButtonTransform->SetLocalScale(Vec3{0});
             Size(C(t).tutorialText11, 0);
             Show(C(t).tutorialImage2Transform, false);
         },
     .next = 40},
    {.id = 40,
     .fadeOutMeanwhile = true,
     .until = [](Tutorial& t) { return Open(C(t).pathFindingLayerTransform); },
     .then =
         [](Tutorial& t) {
             t.ScaledMove(*C(t).pathfindingButtonTransform, *C(t).mainLayerTransform, *C(t).mainLayerTransform);
         },
     .next = 41},
    {.id = 41,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Show(c.tutorialText12, true);
             engine::Transform& main = *c.mainLayerTransform;
             main.SetLocalScale(Vec3{1});
             c.pathfindingButtonTransform->SetLocalScale(Vec3{1});
             t.Pin(*c.pathfindingButtonTransform);
             main.SetLocalScale(Vec3{0});
             c.pathFindingLayerTransform->object().SetParent(Present(c.openingLayer));
             t.Pin(*c.pathFindingLayerTransform);
             t.Lift(*c.vaveroRoZavizadedovozButtonTransform);
             t.BringToFront(Present(c.tutorialText12Transform));
             t.PlacePointer(*c.vaveroRoZavizadedovozButtonTransform, kDownRight.offset, kDownRight.angle);
         },
     .next = 42},
    {.id = 42,
     .pulse = true,
     .until = [](Tutorial& t) { return t.tween->tweenState == TweenState::MarkerToIntrospection; },
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialImage2Transform, false);
             Show(C(t).tutorialText12, false);
             t.SendBack(Present(C(t).tutorialText12Transform));
             t.SetFence(9.75f, 191.1f, 9.599998f, 185.85f);
             Show(&t.gameObjectManager->worldCanvasTransform->object(), true);
             t.ReturnPathFindingEntry(*C(t).vaveroRoZavizadedovozButtonTransform);
         },
     .next = 43},
    {.id = 43,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             t.RecentreJoystick();
             t.Pin(*C(t).joystickTransform);
             t.ReleaseCharacter();
             t.After(kTimedAdvance, &Tutorial::LateShowJoystick);
         },
     .next = 44},
};

}  // namespace

std::span<const MainStep> HubSteps() {
    return kSteps;
}

}  // namespace game::tutorial_steps
