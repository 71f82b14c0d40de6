// The level lists, carried by the one shared panel layer that also carries the pause and finish panels:
// the lists open and close by scale steps, scroll by themselves to the page of the highest open level and
// snap to a page after a drag.

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

constexpr float kLateDelay = 0.5f;
constexpr float kStopNavigationDelay = 1.5f;
constexpr float kFadeScrollBarDelay = 3.0f;
// A layer that has grown this far jumps to full size on the next call, and one that has shrunk to
// kShutSnap jumps to zero, so added float steps never have to land exactly on 1 or 0.
constexpr float kOpenSnap = 0.875f;
constexpr float kShutSnap = 0.125f;
constexpr float kTouchesFrom = 0.9f;  // the list takes drags once it is this large
constexpr float kSnapsFrom = 0.95f;
constexpr float kOnPage = 10.0f;      // content this near a page stands on it
constexpr float kStopNear = 20.0f;    // a drag stops the automatic scrolling only this near its page
constexpr int kChoosePageFrame = 45;  // frames after a release before the page is chosen
constexpr float kNavigationShare = 2.86f;
constexpr float kSnapShare = 1.43f;
// Added per call, not per second: a full fade takes about 25 calls whatever the frame time is.
constexpr float kFadeStep = 0.04f;

/// The list a game state shows: its content, scroll bar, scroller, pages and current page.
struct ShownList {
    engine::Transform* content = nullptr;
    engine::Group* scrollBar = nullptr;
    engine::ScrollView* scroller = nullptr;
    const std::vector<float>* pages = nullptr;
    int* currentPage = nullptr;
    // Pages are numbered from 1 up to and including this one, so the pages vector needs at least
    // maximumPage + 1 entries.
    int maximumPage = 0;
};

// A level's state gives the same list as its list state, and the two walking worlds share one
// scroll view and one page number. The entering and leaving states give an empty ShownList, so
// gliding, dragging and page snapping pause while the game is in one of them.
ShownList ListOf(LevelBackend& b) {
    CharacterCanvas& c = *b.characterCanvas;
    switch (b.attributes->gameState) {
        case GameState::IntrospectionLevelList:
        case GameState::IntrospectionLevel:
        case GameState::IllusionLevelList:
        case GameState::IllusionLevel:
            return {c.mirrorLevelScrollViewContentTransform.raw(),
                    c.levelSelectionScrollBarCanvasGroup.raw(),
                    c.levelSelectionScrollRect.raw(),
                    &b.pagePosition,
                    &b.currentPageId,
                    b.maximumPageNumber};
        case GameState::FreedomLevelList:
        case GameState::FreedomLevel:
            return {c.mirrorOfFreedomLevelScrollViewContentTransform.raw(),
                    c.mirrorOfFreedomLevelSelectionScrollBarCanvasGroup.raw(),
                    c.mirrorOfFreedomLevelSelectionScrollRect.raw(),
                    &b.mirrorOfFreedomPagePosition,
                    &b.mirrorOfFreedomCurrentPageId,
                    b.mirrorOfFreedomMaximumPageNumber};
        default:
            return {};
    }
}

// currentPage is read without a null test of its own; that holds because ListOf fills pages and
// currentPage together. The range test covers the current page alone, not its neighbours.
bool Ready(const ShownList& list) {
    return list.content && list.pages && *list.currentPage >= 0 &&
           *list.currentPage < static_cast<int>(list.pages->size());
}

/// Moves the content toward the local x `target` by the share `k` of the frame.
void MoveToward(engine::Transform& content, float target, float share) {
    const engine::Vec3 at = content.localPosition();
    const engine::Vec3 goal{target, 0, 0};
    // An easing step that shrinks with the distance left: at 1/60 s and a rate of 2.86 the share
    // is about 0.048, so content 300 units away moves about 14. The clamp keeps a very long frame
    // from overshooting the page. Since y and z aim at 0, any sideways offset is eased out too.
    content.SetLocalPosition(at + (goal - at) * std::clamp(share, 0.0f, 1.0f));
}

/// Ends a glide that has come near enough: the page stands exactly in the middle of the list, where the
/// last share of the way would have left it up to a few units aside.
void Settle(engine::Transform& content, float page) {
    content.SetLocalPosition({page, 0, 0});
}

/// One frame of a fade: 1 raises the opacity to full, 2 lowers it to nothing; then the state rests.
void Fade(engine::Group* group, int& state) {
    // Without a group the state is kept rather than cleared, so a requested fade waits until there
    // is something to fade.
    if (!group || state == 0) return;
    if (state == 1) {
        group->SetOpacity(group->opacity() + kFadeStep);
        if (group->opacity() >= 1.0f) {
            group->SetOpacity(1.0f);
            state = 0;
        }
    } else if (state == 2) {
        group->SetOpacity(group->opacity() - kFadeStep);
        if (group->opacity() <= 0.0f) {
            group->SetOpacity(0.0f);
            state = 0;
        }
    }
}

void SetInertia(engine::Ref<engine::ScrollView>& scroller, bool on) {
    if (!scroller) return;
    scroller->inertia = on;
    // Speed left over from an earlier drag would otherwise keep pushing the content while the
    // automatic glide moves it.
    if (!on) scroller->StopMovement();
}

}  // namespace

// ---- the list ----

void LevelBackend::ShowLevelSelectionPanel() {
    CharacterCanvas& c = *characterCanvas;
    // The pause panel writes this same field with another step, so each opening sets it afresh.
    // With times = 10 the step is 0.05: the layer reaches about 0.9 after 18 calls and snaps to 1
    // on the next.
    scaleValue = 1.0f / (2 * times);
    c.levelSelectionLayerTransform->SetLocalScale(engine::Vec3{0});
    // The pause panel leaves the shared layer standing at its button, so the list has to be
    // centred again.
    c.levelSelectionLayerTransform->SetPosition(attributes->screenCenter);
    // The exit starts invisible and is faded in by PageNavigation once the list stands on its
    // page.
    if (c.exitLevelSelectionButtonCanvasGroup) c.exitLevelSelectionButtonCanvasGroup->SetOpacity(0.0f);
    const GameState s = attributes->gameState;
    const bool walking = s == GameState::IntrospectionLevelList || s == GameState::IntrospectionLevel ||
                         s == GameState::IllusionLevelList || s == GameState::IllusionLevel;
    const bool flying = s == GameState::FreedomLevelList || s == GameState::FreedomLevel;
    // Each list is headed by its world's name, worded as the path-finding panel words it.
    const bool illusion = s == GameState::EnteringIllusion || s == GameState::IllusionLevelList ||
                          s == GameState::IllusionLevel;
    const auto& world = illusion ? c.zevoraDuVuzovoroText : c.vaveroRoZavizadedovozText;
    if (c.levelSelectionTitle && world) c.levelSelectionTitle->SetText(world->text());
    if (c.mirrorOfFreedomLevelSelectionTitle && c.mirrorOfFreedomText)
        c.mirrorOfFreedomLevelSelectionTitle->SetText(c.mirrorOfFreedomText->text());
    // In an entering state neither flag is set, and the scroll views keep whatever visibility they
    // already have.
    if (walking || flying) {
        if (c.levelSelectionScrollView) c.levelSelectionScrollView->SetActive(walking);
        if (c.mirrorOfFreedomLevelSelectionScrollView)
            c.mirrorOfFreedomLevelSelectionScrollView->SetActive(flying);
    }
    SetActive(c.exitLevelSelectionButton, true);
    // The pause and finish contents sit on the same layer and would otherwise show together with
    // the list.
    SetActive(c.levelBackendContentTransform, false);
    SetActive(c.levelAnimationLayerTransform, false);
    clickedPauseButton = clickedPauseButtonPanelButton = selectedLevel = false;
    // 1 grows the layer, 2 shrinks it, 0 rests; LevelSelectionTween takes one step per call.
    levelSelectionTweenState = 1;
}

void LevelBackend::LevelSelectionTween() {
    if (levelSelectionTweenState == 0) return;
    engine::Transform& layer = *characterCanvas->levelSelectionLayerTransform;
    const float scale = layer.localScale().x;
    if (levelSelectionTweenState == 1) {
        if (scale < kOpenSnap) {
            layer.SetLocalScale(engine::Vec3{scale + scaleValue});
            return;
        }
        // The state must change before the page is calculated: CalculateSuitablePageId and ListOf
        // know the list states but not the entering ones, so the glide would have no target.
        GameState& s = attributes->gameState;
        if (s == GameState::EnteringIntrospection)
            s = GameState::IntrospectionLevelList;
        else if (s == GameState::EnteringFreedom)
            s = GameState::FreedomLevelList;
        else if (s == GameState::EnteringIllusion)
            s = GameState::IllusionLevelList;
        layer.SetLocalScale(engine::Vec3{1});
        CalculateSuitablePageId();
        // Inertia stays off in both lists during the glide; PageNavigation turns it on again for
        // the shown list when it arrives.
        SetInertia(characterCanvas->levelSelectionScrollRect, false);
        SetInertia(characterCanvas->mirrorOfFreedomLevelSelectionScrollRect, false);
        startNavigation = true;
        // Until the delayed call sets this flag, a drag cannot cancel the opening glide and a
        // release does not start the snap to a page.
        enableStopNavigation = false;
        After(kStopNavigationDelay, &LevelBackend::LateEnableStopNavigation);
        levelSelectionTweenState = 0;
        return;
    }
    if (scale > kShutSnap) {
        layer.SetLocalScale(engine::Vec3{scale - scaleValue});
        return;
    }
    layer.SetLocalScale(engine::Vec3{0});
    // Where the closed list leads: out of the world, into the chosen level, or first the character's turn
    // toward the level on the world's first level of this visit.
    const bool introspectionPlayed =
        levelOpeningAnimation && levelOpeningAnimation->vaveroRoZavizadedovozPlayedOnce;
    const bool dizurevoPlayed = levelOpeningAnimation && levelOpeningAnimation->zevoraDuVuzovoroPlayedOnce;
    switch (attributes->gameState) {
        case GameState::IntrospectionLevelList:
        case GameState::LeavingIntrospection:
        case GameState::LeavingIllusion:
        case GameState::LeavingFreedom:
            After(kLateDelay, &LevelBackend::ShowGradientWhitePanelTween);
            break;
        // The first visit's turn of the character comes before the white panel; once the opening
        // has been played, the white panel follows directly.
        case GameState::IntrospectionLevel:
            After(kLateDelay, introspectionPlayed ? &LevelBackend::ShowGradientWhitePanelTween
                                                  : &LevelBackend::LateRotateCharacter);
            break;
        case GameState::IllusionLevel:
            After(kLateDelay, dizurevoPlayed ? &LevelBackend::ShowGradientWhitePanelTween
                                             : &LevelBackend::LateRotateCharacter);
            break;
        // No played-once flag is consulted here: the character turns each time.
        case GameState::FreedomLevel:
            After(kLateDelay, &LevelBackend::LateRotateCharacter);
            break;
        default:
            break;
    }
    enableStopNavigation = false;
    levelSelectionTweenState = 0;
}

void LevelBackend::CalculateSuitablePageId() {
    const GameState s = attributes->gameState;
    // Levels 10, 20 and 30 have pages of their own between the groups of nine: 9 open levels give
    // page 1, 10 give page 2, 11 to 19 page 3, 20 page 4, 21 to 29 page 5, and 30 page 6. A count
    // of zero also gives page 1.
    const auto walkingPage = [](int n) {
        if (n <= 9) return 1;
        if (n == 10) return 2;
        if (n <= 19) return 3;
        if (n == 20) return 4;
        if (n <= 29) return 5;
        return 6;
    };
    if (s == GameState::IntrospectionLevelList || s == GameState::IntrospectionLevel)
        currentPageId = walkingPage(numberOfAvailableIntrospectionLevels);
    else if (s == GameState::IllusionLevelList || s == GameState::IllusionLevel)
        currentPageId = walkingPage(numberOfAvailableIllusionLevels);
    else if (s == GameState::FreedomLevelList || s == GameState::FreedomLevel)
        mirrorOfFreedomCurrentPageId = numberOfAvailableFreedomLevels <= 9 ? 1 : 2;
}

void LevelBackend::PageNavigation() {
    if (!startNavigation) return;
    const ShownList list = ListOf(*this);
    if (!Ready(list)) return;
    const float page = (*list.pages)[*list.currentPage];
    // Each easing step covers just a share of the way, so the glide would creep on without this
    // distance at which it counts as arrived.
    if (std::abs(list.content->localPosition().x - page) <= kOnPage) {
        Settle(*list.content, page);
        if (list.scroller) list.scroller->inertia = true;
        exitButtonAnimationState = 1;
        startNavigation = false;
        return;
    }
    MoveToward(*list.content, page, world().dt() * kNavigationShare);
}

void LevelBackend::InputEvents() {
    if (attributes->firstTimePlay != 0) return;
    if (characterCanvas->levelSelectionLayerTransform->localScale().x <= kTouchesFrom) return;
    const ShownList list = ListOf(*this);
    if (!Ready(list)) return;
    const auto& touches = world().Service<engine::Input>().touches();
    if (touches.empty()) return;
    // Only the first touch is followed; further fingers have no effect on the list.
    const engine::Touch& touch = touches.front();
    const auto dragging = [&] {
        // Clearing this also resets PageLocation's frame counter, so a new drag starts the wait
        // for the snap from zero.
        startPageLocation = false;
        scrollBarAnimationState = 1;
        exitButtonAnimationState = 2;
    };
    if (touch.phase == engine::TouchPhase::Began) dragging();
    if (touch.phase == engine::TouchPhase::Moved) {
        const float page = (*list.pages)[*list.currentPage];
        // With the page at -1200, content at -1150 is 50 units off and glides on despite the drag,
        // while at -1185 it is 15 off and the drag takes over.
        if (std::abs(list.content->localPosition().x - page) < kStopNear && enableStopNavigation)
            startNavigation = false;
        dragging();
    }
    if (touch.phase == engine::TouchPhase::Ended && enableStopNavigation) {
        startPageLocation = true;
        After(kFadeScrollBarDelay, &LevelBackend::LateFadeScrollBar);
    }
}

void LevelBackend::PageLocation() {
    if (!startPageLocation) {
        startPageLocationTime = 0;
        return;
    }
    if (characterCanvas->levelSelectionLayerTransform->localScale().x <= kSnapsFrom) return;
    const ShownList list = ListOf(*this);
    if (!Ready(list)) return;
    ++startPageLocationTime;
    const std::vector<float>& pages = *list.pages;
    int& current = *list.currentPage;
    const float x = list.content->localPosition().x;
    // Page positions fall as the numbers rise. With pages 1 to 3 at 0, -100 and -200 and x at
    // -160, the loop ends on page 2; page 3 is then 40 away against 60, so the choice moves on to
    // 3. An x left of none of the tested pages keeps the current page.
    if (startPageLocationTime == kChoosePageFrame) {
        for (int k = 1; k <= list.maximumPage - 1; ++k)
            if (x < pages[k]) current = k;
        // The test against maximumPage comes first because it keeps current + 1 from reading past
        // the last page.
        if (current != list.maximumPage && std::abs(x - pages[current + 1]) < std::abs(x - pages[current]))
            ++current;
    } else if (startPageLocationTime > kChoosePageFrame) {
        if (std::abs(x - pages[current]) <= kOnPage) {
            Settle(*list.content, pages[current]);
            exitButtonAnimationState = 1;
            startPageLocation = false;
        } else {
            // The page was chosen once and stays fixed while the content glides there, at half the
            // rate of the opening glide.
            MoveToward(*list.content, pages[current], world().dt() * kSnapShare);
        }
    }
}

void LevelBackend::ScrollBarAnimation() {
    // Outside the list and level states there is no scroll bar, so a pending fade waits in its
    // state.
    Fade(ListOf(*this).scrollBar, scrollBarAnimationState);
}

void LevelBackend::ExitButtonAnimation() {
    Fade(characterCanvas->exitLevelSelectionButtonCanvasGroup.raw(), exitButtonAnimationState);
}

void LevelBackend::LateFadeScrollBar() {
    scrollBarAnimationState = 2;
    exitButtonAnimationState = 1;
}

void LevelBackend::LateEnableStopNavigation() {
    enableStopNavigation = true;
}

// A member without arguments, so that After can call it once the list has closed.
void LevelBackend::LateRotateCharacter() {
    if (levelOpeningAnimation) levelOpeningAnimation->startRotating = true;
}

void LevelBackend::ShowGradientWhitePanelTween() {
    tween->ShowGradientWhitePanelTween();
}

void LevelBackend::WrapSelectionPanel() {
    GameState& s = attributes->gameState;
    // The leaving state is set at once, though the panel shrinks later. ListOf then returns
    // nothing, which stops gliding and dragging, and a second press falls through to the return
    // below. LevelSelectionTween reads the same state at the end to lead out of the world.
    if (s == GameState::IntrospectionLevelList || s == GameState::IntrospectionLevel)
        s = GameState::LeavingIntrospection;
    else if (s == GameState::IllusionLevelList || s == GameState::IllusionLevel)
        s = GameState::LeavingIllusion;
    else if (s == GameState::FreedomLevelList || s == GameState::FreedomLevel)
        s = GameState::LeavingFreedom;
    else
        // Only an open list (or its level) is left: the exit, not yet faded in, answers while the list
        // still grows, and a list closed in its world's entering state would lead nowhere.
        return;
    attributes->characterActionLocked = true;
    CharacterCanvas& c = *characterCanvas;
    SetScale(c.energyBarLayerTransform, 0);
    SetScale(c.joystickTransform, 0);
    SetScale(c.levelLayerTransform, 0);
    SetActive(c.levelAnimationLayerTransform, true);
    // Forgets the last choice made on the pause panel, which LevelPauseAnimation would otherwise
    // still find here.
    pausePanelButtonId = PauseButton::None;
    After(kLateDelay, &LevelBackend::LateWrapSelectionPanel);
}

void LevelBackend::LateWrapSelectionPanel() {
    // Shrinking starts from whatever scale the layer has by now, so a list left while still
    // growing turns back from there.
    scaleValue = 1.0f / (2 * times);
    levelSelectionTweenState = 2;
}

}  // namespace game
