// The main tutorial's end (ids 70-92): to the shop for the free Zevora du Vuzovoro, one skill upgrade,
// and the closing message that ends the first play.

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CharacterCanvas.h"

namespace game::tutorial_steps {

namespace {

using engine::Vec3;

constexpr float kMessageYes = 0.2f;
// Used on the way up here: step 86 wants the skills panel past 0.95 before it looks at the scroll
// position.
constexpr float kMostlyOpen = 0.95f;
// Largest distance from the top position at which the shop list counts as settled; step 76 then
// removes the remainder.
constexpr float kShopTopReach = 5.0f;
constexpr float kSkillsTopReach = 3.0f;
constexpr float kCleanUpDelay = 1.0f;
// Looked up by name when step 85 ends, so renaming or moving any object along this path in the
// scene breaks the return of the skills button.
constexpr const char* kTopBarPath =
    "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MainLayer/TopBar";
// The adjacent literals join into one path with no gap, so each piece but the last must end in a
// slash. The spelling "Mystrious" is part of the lookup and has to match the scene objects.
constexpr const char* kUpgradeFramePath =
    "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MultiContentPanel/SkillsContent/"
    "SkillsScrollView/"
    "Viewport/SkillsScrollViewContent/MystriousProtectionItem/BriefContent/MystriousProtectionFrame";

// Being in the unnamed namespace, this is separate from the function of the same name in the
// mirror steps. It undoes the Lift of step 70.
void ReturnToMainLayer(Tutorial& t) {
    C(t).pathfindingButtonTransform->object().SetParent(&C(t).mainLayerTransform->object());
}

// Steps 78, 82 and 91 have neither a condition nor a next, so the table never leaves them by
// itself; an event such as the overlay click has to. The last next, 93, has no entry here.
const MainStep kSteps[] = {
    // ---- to the shop, and the free Zevora du Vuzovoro ----
    {.id = 70,
     .fade = Fade::In,
     .first = InHubAtFullSize,
     .each =
         [](Tutorial& t) {
             // Step 69 scaled this layer to 0 and hid the button layer, so both must return for
             // the hint to be visible. The two calls set fixed values, so repeating them does no
             // harm.
             C(t).tutorialLayerTransform->SetLocalScale(Vec3{1});
             ShowButtonLayer(t, true);
         },
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText15, 1);
             t.Lift(*C(t).pathfindingButtonTransform);
             Point(t, *C(t).pathfindingButtonTransform, kUpLeft);
         },
     .next = 71},
    {.id = 71,
     .pulse = true,
     .until = [](Tutorial& t) { return ScaleX(C(t).pathFindingLayerTransform) > kOpening; },
     .then =
         [](Tutorial& t) {
             PointerOff(t);
             Size(C(t).tutorialText15, 0);
             ReturnToMainLayer(t);
         },
     .next = 72},
    {.id = 72, .fade = Fade::Out, .next = 73},
    {.id = 73,
     .fade = Fade::In,
     .until = [](Tutorial& t) { return ScaleX(C(t).pathFindingLayerTransform) > kOpen; },
     .then =
         [](Tutorial& t) {
             t.Lift(*C(t).mirrorOfTradeButtonTransform);
             Point(t, *C(t).mirrorOfTradeButtonTransform, kDownRight);
         },
     .next = 74},
    {.id = 74,
     .pulse = true,
     .until = [](Tutorial& t) { return t.tween->tweenState == TweenState::MarkerToTrade; },
     .then =
         [](Tutorial& t) {
             PointerOff(t);
             engine::Transform& trade = *C(t).mirrorOfTradeButtonTransform;
             // The purification entry in step 63 is handed over directly, but this one first goes
             // under the main layer. ReturnPathFindingEntry comes second, so its placement is the
             // one that stands.
             trade.object().SetParent(&C(t).mainLayerTransform->object());
             t.ReturnPathFindingEntry(trade);
         },
     .next = 75},
    {.id = 75, .fade = Fade::Out, .next = 76},
    {.id = 76,
     .until =
         [](Tutorial& t) {
             const auto& content = C(t).shopScrollViewContentTransform;
             // With the list scrolled to its top, the content sits at a height equal to the screen
             // height. On a screen 1080 high, a content y of 1077 is 3 away and passes, while 1070
             // is 10 away and waits. An offset in x counts as well.
             const Vec3 top{0, t.attributes->screenHeight, 0};
             return ScaleX(C(t).multiContentPanelTransform) > kOpen &&
                    glm::distance(content->position(), top) < kShopTopReach;
         },
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             // Must precede the two position copies below. The list may still be up to 5 units
             // off, and the overlay button and text would keep that error against the real ones.
             c.shopScrollViewContentTransform->SetPosition({0, t.attributes->screenHeight, 0});
             Show(c.tutorialText16, true);
             Of(*c.tutorialButton2).SetPosition(Of(*c.zevoraDuVuzovoroBuyButton).position());
             Of(*c.tutorialText17).SetPosition(Of(*c.zevoraDuVuzovoroItemPriceText).position());
             Tutorial* self = &t;
             // The overlay lies on the real buy button and takes the click in its place. It
             // captures the Tutorial pointer by value, so that object must outlive the handler.
             c.tutorialButton2->AddClick([self] { self->TutorialButton2Event(); });
             Show(c.tutorialButton2, true);
             Show(c.tutorialText17, true);
             Point(t, Of(*c.tutorialButton2), kUpLeft);
         },
     .next = 77},
    {.id = 77, .fade = Fade::In, .next = 78},
    {.id = 78, .pulse = true},
    {.id = 79,
     .fade = Fade::Out,
     .then = [](Tutorial& t) { Show(C(t).tutorialYesButton, false); },
     .next = 80},
    {.id = 80, .until = [](Tutorial& t) { return !t.shop->playPurchaseAnimation; }, .next = 81},
    {.id = 81,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText18, 1);
             // Step 80 has held this message back until the purchase animation flag cleared, so
             // the two do not overlap.
             t.PlaceYes(kMessageYes);
         },
     .next = 82},
    {.id = 82, .fade = Fade::YesIn},
    {.id = 83,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText18, 0);
             Show(C(t).tutorialYesButton, false);
         },
     .next = 84},

    // ---- one skill upgrade, and the end ----
    {.id = 84,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText19, 1);
             engine::Transform& skillsButton = Of(*C(t).skillsButton);
             t.Lift(skillsButton);
             // The pointer is made transparent before Point places it, so it is not seen at its
             // previous spot.
             C(t).tutorialImage2CanvasGroup->SetOpacity(0);
             Point(t, skillsButton, kDownLeft);
         },
     .next = 85},
    {.id = 85,
     .pulse = true,
     .until = [](Tutorial& t) { return ScaleX(C(t).multiContentPanelTransform) > kOpening; },
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText19, 0);
             // Gives back the skills button lifted in step 84, once the panel has begun to open.
             // Find returns a reference, so the top bar must exist at this moment.
             Of(*C(t).skillsButton).object().SetParent(&t.world().Find(kTopBarPath));
             C(t).tutorialImage2CanvasGroup->SetOpacity(0);
         },
     .next = 86},
    {.id = 86,
     .fade = Fade::Out,
     .until =
         [](Tutorial& t) {
             return ScaleX(C(t).multiContentPanelTransform) > kMostlyOpen &&
                    glm::length(C(t).skillsScrollViewContentTransform->localPosition()) < kSkillsTopReach;
         },
     .then = [](Tutorial& t) { C(t).skillsScrollViewContentTransform->SetLocalPosition(Vec3{0}); },
     .next = 87},
    {.id = 87,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             engine::Transform& upgrade = Of(*C(t).mysteriousProtectionUpgradeButton);
             // Done only after step 86 has settled the list, so the button is lifted from its
             // final place. Step 88 puts it back under its frame.
             t.Lift(upgrade);
             C(t).tutorialImage2CanvasGroup->SetOpacity(0);
             Point(t, upgrade, kDownLeft);
         },
     .next = 88},
    {.id = 88,
     .pulse = true,
     // At least the second level: a replay after an earlier upgrade has the skill higher already.
     .until = [](Tutorial& t) { return t.attributes->mysteriousProtectionState >= 2; },
     .then =
         [](Tutorial& t) {
             Of(*C(t).mysteriousProtectionUpgradeButton)
                 .object()
                 .SetParent(&t.world().Find(kUpgradeFramePath));
             C(t).tutorialImage2CanvasGroup->SetOpacity(0);
         },
     .next = 89},
    {.id = 89,
     .fade = Fade::Out,
     .until =
         [](Tutorial& t) {
             // The tutorial layer covers the panel's exit: once the upgrade has played, the tutorial
             // closes the panel itself.
             const float panel = ScaleX(C(t).multiContentPanelTransform);
             // This condition also acts. While the panel is open, it starts the closing once the
             // upgrade animation is over and no other tween is running. The Idle test matters
             // because the condition is polled repeatedly and must not cut into a running tween.
             if (panel > kOpen && !t.skills->startPlayingMysteriousProtectionLevelUpTween &&
                 t.tween->tweenState == TweenState::Idle)
                 t.tween->WrapMultiContentPanel();
             // Uses the scale read before the closing was started, so the poll that starts it
             // returns false. Later polls see the panel shrink and pass once it is below kOpening.
             return panel < kOpening;
         },
     .next = 90},
    {.id = 90,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText20, 1);
             t.PlaceYes(kMessageYes);
         },
     .next = 91},
    {.id = 91, .fade = Fade::YesIn},
    {.id = 92,
     .fade = Fade::Out,
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             c.tutorialUntouchableLayerTransform->object().SetActive(false);
             c.tutorialLayerTransform->SetLocalScale(Vec3{0});
             ShowButtonLayer(t, false);
             Show(c.pauseButton, true);
             t.attributes->firstTimePlay = 0;
             // The attribute covers the current session and the stored preference later starts, so
             // the two must change together. Changing only the attribute would let the stored
             // value bring the first play back.
             t.world().Service<engine::Platform>().preferences().SetInt("FirstTimePlay", 0);
             // Destruction waits a second, so it does not happen inside the step that is still
             // running. The layer is already at scale 0, so nothing of the tutorial shows
             // meanwhile.
             t.After(kCleanUpDelay, &Tutorial::DestroyMainTutorialComponents);
         },
     .next = 93},
};

}  // namespace

// The span points into static storage and stays valid; the steps behind it are const and keep no
// state of their own.
std::span<const MainStep> ShopSteps() {
    return kSteps;
}

}  // namespace game::tutorial_steps
