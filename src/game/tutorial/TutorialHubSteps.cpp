// The main tutorial's first hub lessons (ids 1-26): the welcome, the joystick and the target sign, the
// first energy, the camera, and collecting along a signed path.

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

// Shares of the screen height given to PlaceYes: on a 768-high screen 0.2 centres the button at
// 153.6 and 0.18 at 138.24.
constexpr float kWelcomeYes = 0.2f;
constexpr float kEnergyYes = 0.18f;
constexpr float kJoystickShowDelay = 2.0f;
// Compared with a full 3D distance, so height counts too: the target sign stands at y 1, and a
// character at y 0 must come within about 1.73 of it on the ground.
constexpr float kTargetReach = 2.0f;

// A direction sign on the ground: the rows that place it supply y as 0.
struct SignRow {
    float x, z, yaw;
};
// The count of three is repeated as a literal in row 6, which places the signs, and in row 7,
// which destroys them; change all of them together.
constexpr SignRow kFirstSigns[] = {
    {100.44f, 90.71f, 205.73f}, {101.78f, 92.74f, 203.4f}, {103.06f, 94.74f, 199.1f}};
constexpr SignRow kEnergySign{102.15f, 97.18f, 150.07f};
// Eight signs, a count repeated as a literal in rows 24 and 26. They lead from beside the spot of
// the first energy towards the last path energy at (122.33, 113.08).
constexpr SignRow kPathSigns[] = {{102.38f, 100.11f, -139.4f}, {105.29f, 102.57f, -129.1f},
                                  {107.46f, 103.85f, -131.3f}, {111.42f, 106.68f, -126.0f},
                                  {113.47f, 107.96f, -126.0f}, {115.96f, 109.42f, -126.52f},
                                  {118.32f, 110.64f, -119.7f}, {120.47f, 111.65f, -117.9f}};
constexpr Vec3 kTargetSign{103.96f, 1, 97.36f};
constexpr Vec3 kFirstEnergy{101.23f, 0.7f, 98.54f};
constexpr Vec3 kPathEnergies[] = {
    {103.52f, 0.7f, 101.47f}, {109.43f, 0.7f, 105.4f}, {122.33f, 0.7f, 113.08f}};

// Moves each small and medium bonus energy to the invisible position, skipping empty entries. Only
// positions change here, not activation, so it has to run before a lesson places its own energy:
// run afterwards, it would carry that one away as well.
void ParkBonusEnergies(Tutorial& t) {
    for (auto* list : {&t.energyManager->bonusSmallPositiveEnergyTransform,
                       &t.energyManager->bonusMediumPositiveEnergyTransform})
        for (auto& energy : *list)
            if (energy) energy->SetPosition(t.attributes->invisiblePosition);
}

// One row answers to one id, and `next` names the id that follows its action. Ids 2, 5, 10, 13,
// 15, 17 and 23 have no row, so the table rests on them until something else moves the id: a
// delayed MoveTo call for 2, 5, 13, 15 and 23, while 10 and 17 follow a Yes button that has just
// faded in.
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
             // The id goes to 2, which has no row, so nothing more happens until the delayed call.
             // Row 3 then fades in the Yes button that PlaceYes has left at alpha 0.
             t.After(kTimedAdvance, &Tutorial::MoveTo3);
         },
     .next = 2},
    {.id = 3, .fade = Fade::YesIn},

    // ---- the joystick and the target sign ----
    {.id = 4,
     .until =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             // This condition does the work as well as the test: each check takes one alphaValue
             // off both the text and the image, so it must run once a frame. From 1 at 0.05 a
             // frame the fade takes about 20 frames.
             c.tutorialText1CanvasGroup->SetOpacity(c.tutorialText1CanvasGroup->opacity() - t.alphaValue);
             c.tutorialImage1CanvasGroup->SetOpacity(c.tutorialImage1CanvasGroup->opacity() - t.alphaValue);
             // Only the image is tested, as the text falls by the same amount. A threshold is used
             // because repeated float subtraction need not land on exactly 0; the action below
             // then writes the exact zeros.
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
             // Placed by shares of the screen, so it keeps its relative place at any resolution:
             // (409.8, 307.2) on 1366 × 768.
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
             engine::Object& sign =
                 t.world().Clone(t.world().resources().Template("Particles/TargetPositionSign"));
             sign.transform().SetPosition(kTargetSign);
             // Row 7 measures the character's distance to this reference, so it has to be set
             // before the id moves on.
             t.targetPositionSign = &sign;
             // Signs are numbered from 1 while the table is indexed from 0.
             for (int i = 0; i < 3; ++i)
                 t.PlaceDirectionSign(i + 1, {kFirstSigns[i].x, 0, kFirstSigns[i].z}, kFirstSigns[i].yaw);
             // Walls at z 87 and 100 and at x 98.79 and 105.81 enclose the target sign at (103.96,
             // 97.36) and the three signs leading to it.
             t.SetFence(87, 100, 98.79f, 105.81f);
         },
     .next = 7},
    {.id = 7,
     .fadeOutMeanwhile = true,
     .until =
         [](Tutorial& t) {
             // The reference is tested first: with no sign there is nothing to measure, and the
             // step keeps waiting.
             return t.targetPositionSign &&
                    glm::distance(t.gameObjectManager->characterTransform->position(),
                                  t.targetPositionSign->transform().position()) < kTargetReach;
         },
     .then =
         [](Tutorial& t) {
             // The references are dropped before the object is destroyed, so nothing here keeps
             // pointing at it. The sign is then looked up by its clone name, and one that is
             // already gone is simply passed over.
             t.targetPositionSign = nullptr;
             t.targetDirectionSign = nullptr;
             if (engine::Object* sign = t.world().TryFind("TargetPositionSign(Clone)"))
                 t.world().Destroy(*sign);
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
             // Parking comes before PlaceSmallEnergy, which puts energy 0 back into the field as
             // the only bonus energy to find.
             ParkBonusEnergies(t);
             // Only the first wall moves, from z 87 to 94.53. The energy at z 98.54 lies between
             // it and the second wall, which row 6 set at 100.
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
             // Row 14 shows this button again without setting its alpha, so the zero written here
             // is what row 16 fades in from.
             c.tutorialYesButtonCanvasGroup->SetOpacity(0);
             GiveJoystick(t);
             if (t.controller->characterAnimator) t.controller->characterAnimator->SetBool("Run", false);
             c.tutorialUntouchableLayerTransform->object().SetActive(true);
             // The untouchable layer is activated just above, so the pinned energy bar and its
             // pool can be seen while the player collects but take no touches.
             t.Pin(*c.energyBarLayerTransform);
             t.Pin(*c.energyUIObjectPoolLayerTransform);
             c.energyBarLayerTransform->SetLocalScale(Vec3{1});
         },
     .next = 12},
    {.id = 12,
     .until = [](Tutorial& t) { return t.SmallEnergyCollected(0); },
     .then =
         [](Tutorial& t) {
             // Row 9 placed a single sign, numbered 1.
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
             // Sets the position directly instead of calling PlaceYes; the button is still at
             // alpha 0 from row 11.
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
             // The pointer is placed from the button's screen position, so this comes after the
             // button has changed parent.
             t.PlacePointer(camera, kUpLeft.offset, kUpLeft.angle);
             Show(c.tutorialText6, true);
         },
     .next = 21},
    {.id = 21,
     .pulse = true,
     .until = [](Tutorial& t) { return t.attributes->cameraMode == CameraMode::ThirdPerson; },
     .then =
         [](Tutorial& t) {
             // The wanted camera mode is reached, so the button stays in view but can no longer be
             // tapped, and the mode cannot be switched back during the fade-out.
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
             // Energy 0 is used a second time here, after row 12 saw it collected; row 26 waits
             // for it again together with 1 and 2.
             for (int i = 0; i < 3; ++i) t.PlaceSmallEnergy(i, kPathEnergies[i]);
             for (int i = 0; i < 8; ++i)
                 t.PlaceDirectionSign(i + 1, {kPathSigns[i].x, 0, kPathSigns[i].z}, kPathSigns[i].yaw);
             // The area widens to z 96.53 to 115.7 and x 99 to 124, enough to hold the three
             // energies and all eight signs.
             t.SetFence(96.53f, 115.7f, 99, 124);
         },
     .next = 25},
    {.id = 25, .pulse = true, .until = [](Tutorial& t) { return t.joystick->isMoving; }, .next = 26},
    {.id = 26,
     .fadeOutMeanwhile = true,
     .until =
         [](Tutorial& t) {
             // The order of collecting does not matter; the signs only suggest one.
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
};

}  // namespace

// The span views the static table without copying it, so it stays valid for as long as the program
// runs.
std::span<const MainStep> HubSteps() {
    return kSteps;
}

}  // namespace game::tutorial_steps
