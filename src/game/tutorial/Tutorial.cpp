// The tutorial component: finding its neighbours, the main dispatch over the step table, the clicks, the
// timed advances, and the mechanics every step shares (the clean-ups and the hub world: TutorialWorld.cpp).

#include "game/tutorial/Tutorial.h"

#include <array>
#include <string>

#include "engine/animation/AnimationController.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Magnet.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using tutorial_steps::Fade;
using tutorial_steps::MainStep;

constexpr int kLastMainStep = 92;
// One past the last step, which makes it the right size for a table indexed by id: 0 to 92.
constexpr int kMainFinished = 93;
constexpr float kReferenceWidth = 1366.0f;
constexpr float kReferenceHeight = 768.0f;
// Fades count as done a little before their end and then snap to it, so they do not hang on
// rounding.
constexpr float kFaded = 0.05f;
constexpr float kShown = 0.95f;

/// The step of every main id, built once from the four parts of the table.
const std::array<const MainStep*, kMainFinished>& StepsById() {
    // The entries point into the four parts, which must therefore outlive the table. An id that no
    // part fills stays null, and every step's id has to be below kMainFinished, since it is used
    // as an index unchecked.
    static const auto table = [] {
        std::array<const MainStep*, kMainFinished> byId{};
        for (auto part : {tutorial_steps::HubSteps(), tutorial_steps::PanelSteps(),
                          tutorial_steps::MirrorSteps(), tutorial_steps::ShopSteps()})
            for (const MainStep& step : part) byId[step.id] = &step;
        return byId;
    }();
    return table;
}

void SetScale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale(engine::Vec3{s});
}

}  // namespace

void Tutorial::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    tween = &scripts.Get<Tween>();
    controller = &scripts.Get<Controller>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    energyManager = &scripts.Get<EnergyManager>();
    languages = &scripts.Get<Languages>();
    magnet = &scripts.Get<Magnet>();
    shop = &scripts.Get<Shop>();
    skills = &scripts.Get<Skills>();
    // These two may be absent when the tutorial is created, so they are fetched without insisting;
    // Run and Step look again later.
    levelBackend = scripts.TryGet<LevelBackend>();
    flyingSystem = scripts.TryGet<FlyingSystem>();
    joystick = &world().Find(kJoystickPath).Get<Joystick>();
}

// Looks the backend up again until it is found, then keeps it. The result can still be null, and
// callers have to test it.
LevelBackend* Tutorial::Run() {
    if (!levelBackend) levelBackend = world().Find("Scripts").TryGet<LevelBackend>();
    return levelBackend;
}

void Tutorial::Step() {
    // The building interface comes with the level scene; the game flow finds it there.
    if (!levelObjectManager) levelObjectManager = tween->levelObjectManager;
    if (!flyingSystem) flyingSystem = world().Find("Scripts").TryGet<FlyingSystem>();
    // The main tutorial goes first, so the three lessons after it already see an id it has just
    // changed.
    MainTutorial();
    VaveroRoZavizadedovozTutorial();
    ZevoraDuVuzovoroTutorial();
    MirrorOfFreedomTutorial();
}

// ---- the main dispatch ----

void Tutorial::MainTutorial() {
    // One call takes a step as far as it can go. A first, fade or until that is not ready ends the
    // call, and the next frame begins the same step again from the top. So first and each can run
    // many times, while then runs once the fade and until have both passed.
    const int id = attributes->tutorialProgressId;
    if (attributes->firstTimePlay != 1 || id < 1 || id > kLastMainStep) return;
    const MainStep* step = StepsById()[id];
    if (!step) return;  // an idle id: a timed advance or the Yes button moves it on
    // The layer's fade and the pointer's pulse come before first, so they carry on even while
    // first holds the step back.
    if (step->fadeOutMeanwhile) LayerFadeOut();
    if (step->pulse) PointerPulse();
    if (step->first && !step->first(*this)) return;
    if (step->each) step->each(*this);
    // A finished fade reports true again on later calls, so a step that still waits in until is
    // not held up here.
    switch (step->fade) {
        case Fade::None:
            break;
        case Fade::In:
            if (!LayerFadeIn()) return;
            break;
        case Fade::Out:
            if (!LayerFadeOut()) return;
            break;
        case Fade::YesIn:
            if (!YesFadeIn()) return;
            break;
    }
    if (step->until && !step->until(*this)) return;
    // next is applied after then and overrides an id that then has set. With next at 0 the id is
    // left alone: either then has moved it or the step repeats on the next frame.
    if (step->then) step->then(*this);
    if (step->next) attributes->tutorialProgressId = step->next;
}

// ---- clicks ----

void Tutorial::TutorialYesButtonEvent() {
    // The main tutorial has first claim on the click. If its id is one of those listed, the click
    // is used up there; any other id lets it fall through to the mirror lessons.
    CharacterCanvas& c = *characterCanvas;
    int& main = attributes->tutorialProgressId;
    const auto hideYes = [&] {
        if (c.tutorialYesButton) c.tutorialYesButton->object().SetActive(false);
    };
    switch (main) {
        case 3:
            hideYes();
            main = 4;
            return;
        // These ids just move on by one and leave the button showing.
        case 10:
        case 16:
        case 17:
        case 68:
            ++main;
            return;
        case 82:
            SetScale(c.tutorialText18 ? &c.tutorialText18->transform() : nullptr, 0);
            hideYes();
            main = 83;
            return;
        case 91:
            SetScale(c.tutorialText20 ? &c.tutorialText20->transform() : nullptr, 0);
            hideYes();
            main = 92;
            return;
        default:
            break;
    }
    // Otherwise the first mirror lesson that waits for Yes: Introspection, Dizurevo, Freedom.
    for (int* id :
         {&attributes->vaveroRoZavizadedovozTutorialProgressId,
          &attributes->zevoraDuVuzovoroTutorialProgressId, &attributes->mirrorOfFreedomTutorialProgressId}) {
        // In a lesson every fifth id, 4, 9, 14 and so on, waits for Yes. With the first lesson at
        // 7 and the second at 9, the click passes over the first and moves the second to 10. The
        // return keeps one click from moving two lessons.
        if (*id >= 1 && *id % 5 == 4) {
            ++*id;
            return;
        }
    }
}

void Tutorial::TutorialButton1Event() {
    // Clicks count at step 48 alone; the id becomes 49 below, so a second click does nothing.
    if (attributes->tutorialProgressId != 48) return;
    CharacterCanvas& c = *characterCanvas;
    if (c.tutorialButton1) c.tutorialButton1->object().SetActive(false);
    for (auto* content :
         {Present(c.mainTutorialContent), Present(c.vaveroRoZavizadedovozTutorialContent),
          Present(c.zevoraDuVuzovoroTutorialContent), Present(c.mirrorOfFreedomTutorialContent)})
        if (content) content->transform().SetLocalScale(engine::Vec3{0});
    // The backend is looked up again at this point because it may have arrived since creation.
    // Without one no level is selected, but the step still moves on.
    if (Run()) levelBackend->SelectLevel(1);
    attributes->tutorialProgressId = 49;
}

void Tutorial::TutorialButton2Event() {
    // The check also keeps a repeated click from buying the item twice, as the id is 79 after the
    // first.
    if (attributes->tutorialProgressId != 78) return;
    CharacterCanvas& c = *characterCanvas;
    if (c.tutorialText16) c.tutorialText16->object().SetActive(false);
    if (c.tutorialImage2Transform) c.tutorialImage2Transform->object().SetActive(false);
    if (c.tutorialButton2) c.tutorialButton2->object().SetActive(false);
    if (c.tutorialText17) c.tutorialText17->object().SetActive(false);
    shop->PurchaseItem(2);
    attributes->tutorialProgressId = 79;
}

// ---- timed advances ----

void Tutorial::MoveTo3() {
    attributes->tutorialProgressId = 3;
}

void Tutorial::MoveTo6() {
    CharacterCanvas& c = *characterCanvas;
    // The joystick moves to its new parent first and gets its scale afterwards, so it ends at
    // exactly 1 under that parent.
    Lift(*c.joystickTransform);
    SetScale(Present(c.joystickTransform), 1);
    SetScale(&c.tutorialText2->transform(), 1);
    attributes->tutorialProgressId = 6;
}

void Tutorial::MoveTo14() {
    attributes->tutorialProgressId = 14;
}

void Tutorial::MoveTo16() {
    attributes->tutorialProgressId = 16;
}

void Tutorial::MoveTo24() {
    attributes->tutorialProgressId = 24;
}

void Tutorial::MoveTo31() {
    CharacterCanvas& c = *characterCanvas;
    // The whole panel goes under the untouchable layer, and the start button is then lifted out of
    // it to the button layer, so it is the one part left to press. The pointer is placed last,
    // because it takes its spot from the button.
    Pin(*c.multiContentPanelTransform);
    engine::Transform& start = c.startUsingMagnetButton->transform();
    start.object().SetActive(true);
    Lift(start);
    BringToFront(Present(c.tutorialText9Transform));
    PlacePointer(start, tutorial_steps::kUpRight.offset, tutorial_steps::kUpRight.angle);
    attributes->tutorialProgressId = 31;
}

void Tutorial::LateShowJoystick() {
    characterCanvas->joystickTransform->object().SetActive(true);
}

// ---- fades and the pointer ----

namespace {
// Returns true once the group is fully shown, and on every call after that. The step is added per
// call, not per second: from 0 with a step of 0.1, 0.9 is not yet enough, and the next call passes
// 0.95 and snaps to 1.
bool FadeUp(engine::Group& group, float step) {
    group.SetOpacity(group.opacity() + step);
    if (group.opacity() > kShown) {
        group.SetOpacity(1.0f);
        return true;
    }
    return false;
}
// The mirror of FadeUp: below 0.05 the opacity snaps to 0, and further calls keep returning true.
bool FadeDown(engine::Group& group, float step) {
    group.SetOpacity(group.opacity() - step);
    if (group.opacity() < kFaded) {
        group.SetOpacity(0.0f);
        return true;
    }
    return false;
}
}  // namespace

bool Tutorial::LayerFadeIn() {
    // A fade-in shows the layer: a world lesson's card, closing, and each start of a level hide it by its
    // scale, and the first level may close a card or begin again after the step that showed it.
    if (characterCanvas->tutorialLayerTransform->localScale().x == 0.0f)
        characterCanvas->tutorialLayerTransform->SetLocalScale(engine::Vec3{1});
    return FadeUp(*characterCanvas->tutorialLayerCanvasGroup, alphaValue);
}

bool Tutorial::LayerFadeOut() {
    return FadeDown(*characterCanvas->tutorialLayerCanvasGroup, alphaValue);
}

bool Tutorial::YesFadeIn() {
    return FadeUp(*characterCanvas->tutorialYesButtonCanvasGroup, alphaValue);
}

void Tutorial::PointerPulse() {
    engine::Group* pointer = Present(characterCanvas->tutorialImage2CanvasGroup);
    if (!pointer) return;
    // Direction 0 brightens and 1 dims. It flips past 0.95 and below 0.05 without snapping, so the
    // pulse goes on for as long as steps ask for it.
    pointer->SetOpacity(pointer->opacity() + (imageAlphaDirection == 0 ? alphaValue : -alphaValue));
    if (pointer->opacity() > kShown) imageAlphaDirection = 1;
    if (pointer->opacity() < kFaded) imageAlphaDirection = 0;
}

engine::Vec2 Tutorial::ScreenSize() const {
    return {attributes->screenWidth, attributes->screenHeight};
}

void Tutorial::PlacePointer(const engine::Transform& target, engine::Vec2 offset, float angle) {
    engine::Transform* pointer = Present(characterCanvas->tutorialImage2Transform);
    if (!pointer) return;
    const engine::Vec2 screen = ScreenSize();
    // Offsets are written for a 1366 by 768 screen and stretched by width and height separately:
    // an offset of 100 across becomes 200 on a screen 2732 wide.
    pointer->SetPosition(target.position() + engine::Vec3{offset.x * screen.x / kReferenceWidth,
                                                          offset.y * screen.y / kReferenceHeight, 0.0f});
    pointer->SetEuler({0, 0, angle});
    pointer->object().SetActive(true);
}

// The height is a fraction of the screen, so 0.25 on a screen 768 high puts the button at 192.
// Opacity starts at 0 to give YesFadeIn something to do; left at 1, the fade would be over at
// once.
void Tutorial::PlaceYes(float height) {
    CharacterCanvas& c = *characterCanvas;
    c.tutorialYesButtonCanvasGroup->SetOpacity(0.0f);
    const engine::Vec2 screen = ScreenSize();
    c.tutorialYesButtonTransform->SetPosition({0.5f * screen.x, height * screen.y, 0.0f});
    c.tutorialYesButtonTransform->object().SetActive(true);
}

// ---- where widgets live while the tutorial runs ----

void Tutorial::Lift(engine::Transform& widget) {
    // A lifted widget stays on the button layer until something gives it another parent, as
    // SendBack or RecoverLayerOrder does.
    widget.object().SetParent(&characterCanvas->tutorialButtonLayerTransform->object());
}

void Tutorial::Pin(engine::Transform& widget) {
    widget.object().SetParent(&characterCanvas->tutorialUntouchableLayerTransform->object());
}

void Tutorial::ScaledMove(engine::Transform& widget, engine::Transform& newParent,
                          engine::Transform& hiddenParent) {
    // Layers are hidden here by a scale of 0, and a widget moved under such a parent could not
    // keep its size. The parent is therefore brought to 1 for the move and given its own scale
    // back afterwards.
    const engine::Vec3 scale = hiddenParent.localScale();
    hiddenParent.SetLocalScale(engine::Vec3{1});
    widget.object().SetParent(&newParent.object());
    hiddenParent.SetLocalScale(scale);
}

// The pointer is lifted before the message; either may be null and is then skipped.
void Tutorial::BringToFront(engine::Transform* message) {
    CharacterCanvas& c = *characterCanvas;
    for (engine::Transform* widget : {Present(c.tutorialImage2Transform), message})
        if (widget) Lift(*widget);
}

void Tutorial::SendBack(engine::Transform* message) {
    CharacterCanvas& c = *characterCanvas;
    engine::Object* content = Present(c.mainTutorialContent);
    // With no content to return to, the widgets stay where they are.
    if (!content) return;
    for (engine::Transform* widget : {Present(c.tutorialImage2Transform), message})
        if (widget) widget->object().SetParent(content);
}

void Tutorial::RecentreJoystick() {
    // The knob goes back to the middle of its base, so no leftover pull remains from an earlier
    // drag.
    if (joystick->joystickControllerTransform && joystick->joystickBackgroundTransform) {
        const engine::Vec3 base = joystick->joystickBackgroundTransform->position();
        joystick->joystickControllerTransform->SetPosition({base.x, base.y, 0.0f});
    }
}

void Tutorial::HaltCharacter() {
    // The lock comes with stopping the run animation and the sounds, since a character halted in
    // mid-run would otherwise go on looking and sounding as if she ran.
    attributes->characterActionLocked = true;
    if (controller->characterAnimator) controller->characterAnimator->SetBool("Run", false);
    if (controller->characterSounds) controller->characterSounds->Stop();
}

void Tutorial::ReleaseCharacter() {
    attributes->characterActionLocked = false;
    // Movement is cleared along with the lock, so a drag begun before the halt does not carry her
    // off on release.
    joystick->isMoving = false;
}

void Tutorial::RecoverLayerOrder() {
    CharacterCanvas& c = *characterCanvas;
    engine::Object& opening = *c.openingLayer;
    engine::Object& noneOpening = c.noneOpeningLayerTransform->object();
    // The order of this array is the order in which the layers are put back, so a new layer has to
    // be entered at its proper place. Missing layers are skipped.
    engine::Transform* layers[] = {
        Present(c.joystickTransform),
        Present(c.energyBarLayerTransform),
        Present(c.mainLayerTransform),
        Present(c.energyUIObjectPoolLayerTransform),
        Present(c.multiContentPanelTransform),
        Present(c.levelLayerTransform),
        Present(c.levelSelectionLayerTransform),
        Present(c.levelAnimationLayerTransform),
        Present(c.pathFindingLayerTransform),
        Present(c.frostedGlassLayerTransform),
    };
    // Every layer first leaves for the opening layer and returns at the end. Coming back one after
    // another, they line up in the array's order, whatever order the lessons left them in.
    for (engine::Transform* layer : layers)
        if (layer) layer->object().SetParent(&opening);
    // Buttons that a lesson may have lifted out go home while the layers are away. The layer is
    // both new and hidden parent here, as it may itself be scaled to 0.
    for (engine::Transform* button : {&c.cameraSwitchingButton->transform(), &c.magnetButton->transform(),
                                      Present(c.pathfindingButtonTransform)})
        ScaledMove(*button, *c.mainLayerTransform, *c.mainLayerTransform);
    ScaledMove(c.exitContactButton->transform(), *c.multiContentPanelTransform,
               *c.multiContentPanelTransform);
    c.exitContactButton->object().SetActive(true);
    // The common parent gets its full scale before the layers return to it, for the same reason as
    // in ScaledMove.
    SetScale(Present(c.noneOpeningLayerTransform), 1);
    for (engine::Transform* layer : layers)
        if (layer) layer->object().SetParent(&noneOpening);
}

}  // namespace game
