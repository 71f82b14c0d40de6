// The main tutorial from the first mirror on (ids 44-92): into the Vavero ro Zavizadedovoz and its first
// level, back out through the finish panel and the list, to the fountains by path finding, to the shop
// for the free Zevora du Vuzovoro, one skill upgrade, and the closing message that ends the first play.

#include <string>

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
constexpr float kOpening = 0.01f;
constexpr float kOpen = 0.99f;
constexpr float kMostlyOpen = 0.95f;
constexpr float kFullWhite = 0.95f;
constexpr float kWhiteGone = 0.1f;
constexpr float kColumnRisen = 5.0f;
constexpr float kFullSize = 0.95f;
constexpr float kShopTopReach = 5.0f;
constexpr float kSkillsTopReach = 3.0f;
constexpr float kCleanUpDelay = 1.0f;
constexpr int kLastIntrospectionLessonId = 25;
constexpr Vec3 kPointerParked{-5000, 0, 0};
constexpr Beside kBesideListButton{{90, 100}, 135};
constexpr const char* kTopBarPath = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MainLayer/TopBar";
constexpr const char* kUpgradeFramePath =
    "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MultiContentPanel/SkillsContent/SkillsScrollView/"
    "Viewport/SkillsScrollViewContent/MystriousProtectionItem/BriefContent/MystriousProtectionFrame";

CharacterCanvas& C(Tutorial& t) {
    return *t.characterCanvas;
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->object().SetActive(on);
}
template <class W>
void Size(const engine::Ref<W>& w, float s) {
    if (w) w->object().transform().SetLocalScale(Vec3{s});
}
void Size(const engine::Ref<engine::Object>& o, float s) {
    if (o) o->transform().SetLocalScale(Vec3{s});
}
engine::Transform& Of(engine::Component& c) {
    return c.object().transform();
}
float ScaleX(const engine::Ref<engine::Transform>& t) {
    return t ? t->localScale().x : 0.0f;
}
void Point(Tutorial& t, engine::Transform& target, Beside beside) {
    t.PlacePointer(target, beside.offset, beside.angle);
}
bool InHubAtFullSize(Tutorial& t) {
    return t.attributes->gameState == GameState::Hub &&
           t.gameObjectManager->characterTransform->localScale().x > kFullSize;
}
bool ListOpen(Tutorial& t) {
    return ScaleX(C(t).levelSelectionLayerTransform) > kOpen &&
           C(t).exitLevelSelectionButtonCanvasGroup->opacity() > kFullWhite;
}
void ShowButtonLayer(Tutorial& t, bool on) {
    C(t).tutorialButtonLayerTransform->object().SetActive(on);
}
void PointerOff(Tutorial& t) {
    Show(C(t).tutorialImage2Transform, false);
}
void ReturnToMainLayer(Tutorial& t) {
    C(t).pathfindingButtonTransform->object().SetParent(&C(t).mainLayerTransform->object());
}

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
             engine::Button& overlay = *C(t).tutorialButton1;
             Of(overlay).SetPosition(C(t).targetButtonTransform->position());
             Tutorial* self = &t;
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
             auto& column = t.gameObjectManager->lightColumnParticleTransform;
             return column && column->position().y > kColumnRisen;
         },
     .then =
         [](Tutorial& t) {
             Size(C(t).mainTutorialContent, 1);
             Size(C(t).vaveroRoZavizadedovozTutorialText1, 0);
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
    {.id = 61, .until = [](Tutorial& t) { return ScaleX(C(t).pathFindingLayerTransform) > kOpen; }, .next = 62},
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
             t.ReturnPathFindingEntry(*C(t).mirrorOfPurificationButtonTransform);
         },
     .next = 64},
    {.id = 64, .fade = Fade::Out, .next = 65},
    {.id = 65,
     .until =
         [](Tutorial& t) {
             auto& fountain = t.gameObjectManager->fountainParticleTransform;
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
             c.tutorialLayerTransform->SetLocalScale(Vec3{0});
             ShowButtonLayer(t, false);
             Show(c.tutorialYesButton, false);
             c.joystickTransform->SetLocalScale(Vec3{1});
         },
     .next = 70},

    // ---- to the shop, and the free Zevora du Vuzovoro ----
    {.id = 70,
     .fade = Fade::In,
     .first = InHubAtFullSize,
     .each =
         [](Tutorial& t) {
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
             trade.object().SetParent(&C(t).mainLayerTransform->object());
             t.ReturnPathFindingEntry(trade);
         },
     .next = 75},
    {.id = 75, .fade = Fade::Out, .next = 76},
    {.id = 76,
     .until =
         [](Tutorial& t) {
             const auto& content = C(t).shopScrollViewContentTransform;
             const Vec3 top{0, t.attributes->screenHeight, 0};
             return ScaleX(C(t).multiContentPanelTransform) > kOpen &&
                    glm::distance(content->position(), top) < kShopTopReach;
         },
     .then =
         [](Tutorial& t) {
             CharacterCanvas& c = C(t);
             c.shopScrollViewContentTransform->SetPosition({0, t.attributes->screenHeight, 0});
             Show(c.tutorialText16, true);
             Of(*c.tutorialButton2).SetPosition(Of(*c.zevoraDuVuzovoroBuyButton).position());
             Of(*c.tutorialText17).SetPosition(Of(*c.zevoraDuVuzovoroItemPriceText).position());
             Tutorial* self = &t;
             c.tutorialButton2->AddClick([self] { self->TutorialButton2Event(); });
             Show(c.tutorialButton2, true);
             Show(c.tutorialText17, true);
             Point(t, Of(*c.tutorialButton2), kUpLeft);
         },
     .next = 77},
    {.id = 77, .fade = Fade::In, .next = 78},
    {.id = 78, .pulse = true},
    {.id = 79, .fade = Fade::Out, .then = [](Tutorial& t) { Show(C(t).tutorialYesButton, false); }, .next = 80},
    {.id = 80, .until = [](Tutorial& t) { return !t.shop->playPurchaseAnimation; }, .next = 81},
    {.id = 81,
     .fade = Fade::In,
     .then =
         [](Tutorial& t) {
             Size(C(t).tutorialText18, 1);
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
             Of(*C(t).mysteriousProtectionUpgradeButton).object().SetParent(&t.world().Find(kUpgradeFramePath));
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
             if (panel > kOpen && !t.skills->startPlayingMysteriousProtectionLevelUpTween &&
                 t.tween->tweenState == TweenState::Idle)
                 t.tween->WrapMultiContentPanel();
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
             t.world().Service<engine::Platform>().preferences().SetInt("FirstTimePlay", 0);
             t.After(kCleanUpDelay, &Tutorial::DestroyMainTutorialComponents);
         },
     .next = 93},
};

}  // namespace

std::span<const MainStep> MirrorSteps() {
    return kSteps;
}

}  // namespace game::tutorial_steps
