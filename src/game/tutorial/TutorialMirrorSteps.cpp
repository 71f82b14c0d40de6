// The main tutorial from the first mirror on (ids 44-69): into the Vavero ro Zavizadedovoz and its first
// level, back out through the finish panel and the list, and to the fountains by path finding.

#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CharacterCanvas.h"

namespace game::tutorial_steps {

namespace {

using engine::Vec3;

// Passed to PlaceYes in step 66, before step 67 fades the Yes button in.
constexpr float kMessageYes = 0.2f;
// Step 52 compares against this to catch the layer starting to shrink: at scale 0.96 it still
// waits, at 0.94 the list button counts as used.
constexpr float kMostlyOpen = 0.95f;
// Serves two fades: the white panel in step 45 and the exit button in ListOpen. It stays below 1
// so a fade need not land exactly on full opacity.
constexpr float kFullWhite = 0.95f;
constexpr float kWhiteGone = 0.1f;
// Height in world y that the light column must pass in step 50: 4.9 keeps waiting, 5.1 moves on.
constexpr float kColumnRisen = 5.0f;
constexpr int kLastIntrospectionLessonId = 25;
// Far to the left, so the pointer image is out of view without being deactivated.
constexpr Vec3 kPointerParked{-5000, 0, 0};
constexpr Beside kBesideListButton{{90, 100}, 135};

// Scale alone is not enough, because step 51 meets the same layer at open scale with the finish
// panel's list button on it. The opacity of the exit button tells the plain list apart, and also
// holds the step until that button has faded in.
bool ListOpen(Tutorial& t) {
    return ScaleX(C(t).levelSelectionLayerTransform) > kOpen &&
           C(t).exitLevelSelectionButtonCanvasGroup->opacity() > kFullWhite;
}
// Undoes the Lift of step 58. Only the path finding button is moved; without this it would stay
// out of the main layer after the hint ends.
void ReturnToMainLayer(Tutorial& t) {
    C(t).pathfindingButtonTransform->object().SetParent(&C(t).mainLayerTransform->object());
}

// Steps are linked by next, not by place in the array, and the ids have a gap: index 0 holds 44,
// but index 24 holds 69, since 68 has no entry. The last link, 70, is the first id of the shop
// steps, so renumbering here must be matched there.
const MainStep kSteps[] = {
    // ---- into the mirror and its first level ----
    {.id = 44,
     .until = [](Tutorial& t) { return t.attributes->gameState == GameState::EnteringIntrospection; },
     .then = [](Tutorial& t) { C(t).tutorialUntouchableLayerTransform->object().SetActive(false); },
     .next = 45},
    {.id = 45,
     .until = [](Tutorial& t) { return C(t).whitePanelCanvasGroup->opacity() > kFullWhite; },
     .then = [](Tutorial& t) { t.RecoverLayerOrder(); },
     .next = 46},
    {.id = 46,
     .until = [](Tutorial& t) { return ListOpen(t) && C(t).targetButtonTransform; },
     .then =
         [](Tutorial& t) {
             // The condition of this step has already checked targetButtonTransform, so it can be
             // dereferenced here. The overlay takes the target's position now and is shown in step
             // 47; if the target moved in between, the overlay would not follow.
             engine::Button& overlay = *C(t).tutorialButton1;
             Of(overlay).SetPosition(C(t).targetButtonTransform->position());
             Tutorial* self = &t;
             // The handler outlives this lambda call, so it keeps a plain pointer, and the
             // Tutorial must live as long as the button can be clicked. Step 48 has no condition
             // and no next, so the table alone never leaves it; this click is the way on.
             overlay.AddClick([self] { self->TutorialButton1Event(); });
         },
     .next = 47},
    {.id = 47,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialButton1, true);
             Point(t, Of(*C(t).tutorialButton1), kDownRight);
         },
     .next = 48},
    {.id = 48, .pulse = true},
    {.id = 49,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             // A tutorial already finished (its cards are gone) stays finished.
             int& lesson = t.attributes->vaveroRoZavizadedovozTutorialProgressId;
             // The variable is a reference, so this writes straight into the attributes. Progress
             // 0, 7 or 25 becomes 1 and the lessons start over, while 26 is left as it is.
             if (lesson <= kLastIntrospectionLessonId) lesson = 1;
             C(t).tutorialImage2Transform->SetPosition(kPointerParked);
             C(t).tutorialImage2Transform->SetEuler({0, 0, 135});
             Show(C(t).pauseButton, false);
         },
     .next = 50},

    // ---- finish the level, leave the mirror world ----
    {.id = 50,
     // The level's build brings the pause button back with the skill buttons: the first level is left
     // only through its finish.
     .each = [](Tutorial& t) { Show(C(t).pauseButton, false); },
     .until =
         [](Tutorial& t) {
             // A level whose time ran out raises no column: its finish panel is what comes next all the
             // same, and waiting for the column would leave the new player stuck from there on.
             const HourglassTimer* timer = t.levelBackend ? t.levelBackend->hourglassTimer : nullptr;
             // Checked before the column, so a level that ended on time passes even when no column
             // exists. Without a backend the timer is null and only the column counts.
             if (timer && timer->timeOver) return true;
             auto& column = t.gameObjectManager->lightColumnParticleTransform;
             // The column may not exist yet, so the handle is tested before its position is read;
             // until it appears the step simply keeps waiting.
             return column && column->position().y > kColumnRisen;
         },
     .then =
         [](Tutorial& t) {
             Size(C(t).mainTutorialContent, 1);
             Size(C(t).vaveroRoZavizadedovozTutorialText1, 0);
             // Something scaled to 0 is not drawn, so the layer and its content must be back at 1
             // before step 51 fades in. The mirror world text stays at 0, leaving only the pointer
             // to guide the player.
             C(t).tutorialLayerTransform->SetLocalScale(Vec3{1});
             PointerOff(t);
         },
     .next = 51},
    {.id = 51,
     .fade = Fade::In,
     .first =
         [](Tutorial& t) {
             return ScaleX(C(t).levelSelectionLayerTransform) > kOpen &&
                    C(t).finishedListButtonCanvasGroup->opacity() > kOpen;
         },
     .then =
         [](Tutorial& t) {
             engine::Transform& list = Of(*C(t).finishedListButton);
             Point(t, list, kBesideListButton);
             t.Lift(list);
             ShowButtonLayer(t, true);
         },
     .next = 52},
    {.id = 52,
     .pulse = true,
     .until = [](Tutorial& t) { return ScaleX(C(t).levelSelectionLayerTransform) < kMostlyOpen; },
     .then =
         [](Tutorial& t) {
             PointerOff(t);
             ShowButtonLayer(t, false);
         },
     .next = 53},
    {.id = 53, .fade = Fade::Out, .next = 54},
    {.id = 54,
     .fade = Fade::In,
     .first = ListOpen,
     .then =
         [](Tutorial& t) {
             // Lifting takes the button out of the selection layer, and step 55 has to put it
             // back, or the list would lack its exit button next time.
             engine::Transform& exit = Of(*C(t).exitLevelSelectionButton);
             t.Lift(exit);
             ShowButtonLayer(t, true);
             Point(t, exit, kUpRight);
         },
     .next = 55},
    {.id = 55,
     .pulse = true,
     .until = [](Tutorial& t) { return ScaleX(C(t).levelSelectionLayerTransform) < kOpen; },
     .then =
         [](Tutorial& t) {
             PointerOff(t);
             engine::Transform& layer = *C(t).levelSelectionLayerTransform;
             // The layer is already shrinking when this runs. It goes to full scale first so the
             // button is re-parented under a layer of scale 1, not one of some partial scale.
             layer.SetLocalScale(Vec3{1});
             Of(*C(t).exitLevelSelectionButton).object().SetParent(&layer.object());
         },
     .next = 56},
    {.id = 56, .fade = Fade::Out, .next = 57},
    {.id = 57, .until = InHubAtFullSize, .next = 58},

    // ---- to the Mirror of Purification and its fountains ----
    {.id = 58,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             // Paired with ReturnToMainLayer in step 59, which runs as soon as the path finding
             // layer starts to open. Step 61 then waits for the higher degree of opening before an
             // entry in that layer is lifted.
             t.Lift(*C(t).pathfindingButtonTransform);
             Point(t, *C(t).pathfindingButtonTransform, kUpLeft);
         },
     .next = 59},
    {.id = 59,
     .pulse = true,
     .until = [](Tutorial& t) { return ScaleX(C(t).pathFindingLayerTransform) > kOpening; },
     .then =
         [](Tutorial& t) {
             PointerOff(t);
             ReturnToMainLayer(t);
         },
     .next = 60},
    {.id = 60, .fade = Fade::Out, .next = 61},
    {.id = 61,
     .until = [](Tutorial& t) { return ScaleX(C(t).pathFindingLayerTransform) > kOpen; },
     .next = 62},
    {.id = 62,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             t.Lift(*C(t).mirrorOfPurificationButtonTransform);
             Show(C(t).tutorialText13, true);
             Point(t, *C(t).mirrorOfPurificationButtonTransform, kDownLeft);
         },
     .next = 63},
    {.id = 63,
     .pulse = true,
     .until = [](Tutorial& t) { return t.tween->tweenState == TweenState::MarkerToPurification; },
     .then =
         [](Tutorial& t) {
             Show(C(t).tutorialText13, false);
             PointerOff(t);
             // The choice is read from the tween state, not from a click, so choosing another
             // destination leaves step 63 waiting. Once the marker heads for the Mirror of
             // Purification, the entry lifted in step 62 goes back.
             t.ReturnPathFindingEntry(*C(t).mirrorOfPurificationButtonTransform);
         },
     .next = 64},
    {.id = 64, .fade = Fade::Out, .next = 65},
    {.id = 65,
     .until =
         [](Tutorial& t) {
             auto& fountain = t.gameObjectManager->fountainParticleTransform;
             // The white cover must be nearly gone and the fountain both present and active, so
             // the message does not come up before there is something to see. The null test has to
             // precede the activeSelf call.
             return C(t).whitePanelCanvasGroup->opacity() < kWhiteGone && fountain &&
                    fountain->object().activeSelf();
         },
     .next = 66},
    {.id = 66,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText14, 1);
             t.PlaceYes(kMessageYes);
         },
     .next = 67},
    {.id = 67, .fade = Fade::YesIn, .next = 68},
    {.id = 69,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             Size(c.tutorialText14, 0);
             c.tutorialUntouchableLayerTransform->object().SetActive(false);
             // Leaves the player free to walk: layer at 0, button layer and Yes button hidden,
             // joystick back at 1. Step 70 has to raise the layer and the button layer again
             // before its own hint can be seen.
             c.tutorialLayerTransform->SetLocalScale(Vec3{0});
             ShowButtonLayer(t, false);
             Show(c.tutorialYesButton, false);
             c.joystickTransform->SetLocalScale(Vec3{1});
         },
     .next = 70},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run of the program. Look
// steps up by id, not by index.
std::span<const MainStep> MirrorSteps() {
    return kSteps;
}

}  // namespace game::tutorial_steps
