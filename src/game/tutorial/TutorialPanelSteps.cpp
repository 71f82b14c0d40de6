// The main tutorial's hub panels (ids 27-43, run 36-38, 27-35, 39-43): the energy bar, the magnet and
// path finding to the Vavero ro Zavizadedovoz.

#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/Magnet.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CharacterCanvas.h"

namespace game::tutorial_steps {

namespace {

using engine::Vec3;

// Low on purpose of the test in step 37: the level text counts as showing early in its fade, as
// soon as its opacity passes 0.1.
constexpr float kLevelTextShowing = 0.1f;

// The array follows the running order, which is not numeric: 36 to 38, then 27 to 35, then 39 to
// 43. Control follows next, so 38 leads back to 27 and 35 jumps to 39. The final next, 44, is the
// first id of the mirror steps.
const MainStep kSteps[] = {
    // ---- the energy bar ----
    {.id = 36,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Show(c.tutorialText10, true);
             // The bar leaves its own layer for the length of the hint; step 37 gives it back to
             // energyBarLayerTransform.
             t.Lift(*c.energyBarTransform);
             t.PlacePointer(*c.energyBarTransform, kDownRight.offset, kDownRight.angle);
         },
     .next = 37},
    {.id = 37,
     .pulse = true,
     .until =
         [](Tutorial& t) {
             // The mode alone could change before its text can be read, so the text must have
             // begun to show as well.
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
             // The panel has yet to open, as step 28 waits for that. Its scale is saved and set to
             // 1 only while the exit button is pinned and hidden, then restored before the Lift,
             // so pinning works at full size and the panel does not appear open early.
             const Vec3 scale = panel.localScale();
             panel.SetLocalScale(Vec3{1});
             t.Pin(Of(*c.exitContactButton));
             Show(c.exitContactButton, false);
             panel.SetLocalScale(scale);
             t.Lift(panel);
             t.ScatterSmallEnergies();
             // Copies the price label's current text, so the two labels agree. Either one may be
             // absent, and then the copy is skipped.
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
             // The fade-out runs while the panel opens and the two need not end together. Forcing
             // 0 gives step 31 a clean start for its fade-in, wherever the fade had got to.
             C(t).tutorialLayerCanvasGroup->SetOpacity(0);
             // Step 29 leads to 30, which has no entry in this table, while 31 has. The delayed
             // call bridges that gap; drop it and the magnet part stops here.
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
             // Cleared before step 34 begins to poll it. A true left from earlier use would end
             // that step at once, before the player had collected anything.
             t.magnet->noMoreEnergy = false;
             engine::Transform& start = Of(*c.startUsingMagnetButton);
             start.object().SetParent(&c.magnetContentTransform->object());
             start.object().SetActive(false);
             // Set before step 33 hands over the joystick, so the player is already confined when
             // movement starts. The limits 108.6 to 115.7 and 113.6 to 124 last until step 42 sets
             // far wider ones.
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
             // Takes back the control given in step 33, so the player stands still while the path
             // finding button is pointed out.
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
             // Hidden by scale, not deactivated, while the path finding layer opens. Step 40 moves
             // it back to the main layer and step 41 restores its scale to 1.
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
             t.ScaledMove(*C(t).pathfindingButtonTransform, *C(t).mainLayerTransform,
                          *C(t).mainLayerTransform);
         },
     .next = 41},
    {.id = 41,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Show(c.tutorialText12, true);
             engine::Transform& main = *c.mainLayerTransform;
             // Pinning is done with the main layer and the button both at scale 1, and only then
             // does the main layer go to 0, since the path finding layer is open in its place.
             // Pinning after the collapse would work with a zero scale.
             main.SetLocalScale(Vec3{1});
             c.pathfindingButtonTransform->SetLocalScale(Vec3{1});
             t.Pin(*c.pathfindingButtonTransform);
             main.SetLocalScale(Vec3{0});
             // The new parent is set before the Pin, so the layer is pinned under openingLayer and
             // not under its former parent.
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
             // Ends what step 41 set up: the entry lifted there goes back, and the text brought to
             // the front is sent back. The fence is widened before step 43 releases the character
             // for the walk.
             t.ReturnPathFindingEntry(*C(t).vaveroRoZavizadedovozButtonTransform);
         },
     .next = 43},
    {.id = 43,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             // Recentring comes before the Pin, so the joystick is pinned in its rest position.
             t.RecentreJoystick();
             t.Pin(*C(t).joystickTransform);
             t.ReleaseCharacter();
             // Shows up after a delay without holding the table: next is 44 straight away, and
             // that step waits for the game state to change to EnteringIntrospection.
             t.After(kTimedAdvance, &Tutorial::LateShowJoystick);
         },
     .next = 44},
};

}  // namespace

// Hands out a view of the static array, not a copy; it stays valid for the whole run.
std::span<const MainStep> PanelSteps() {
    return kSteps;
}

}  // namespace game::tutorial_steps
