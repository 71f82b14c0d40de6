// The tutorial component: finding its neighbours, the main dispatch over the step table, the clicks, the
// timed advances, and the mechanics every step shares.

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
constexpr int kMainFinished = 93;
constexpr float kReferenceWidth = 1366.0f;
constexpr float kReferenceHeight = 768.0f;
constexpr float kFaded = 0.05f;
constexpr float kShown = 0.95f;
constexpr float kSignHeight = 0.25f;
constexpr float kWallHeight = 0.000197f;
constexpr float kWallOneX = 98.25001f;
constexpr float kWallTwoX = 99.0f;
constexpr float kWallThreeFourZ = 97.5f;
/// A parked bonus energy lies far below the flat.
constexpr float kCollectedBelowX = -5.0f;
constexpr const char* kPrefix = "CharacterCanvas/CharacterCanvasTotalLayer/";

/// The step of every main id, built once from the two halves of the table.
const std::array<const MainStep*, kMainFinished>& StepsById() {
    static const auto table = [] {
        std::array<const MainStep*, kMainFinished> byId{};
        for (auto half : {tutorial_steps::HubSteps(), tutorial_steps::MirrorSteps()})
            for (const MainStep& step : half) byId[step.id] = &step;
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
    levelBackend = scripts.TryGet<LevelBackend>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    joystick = &world().Find(kJoystickPath).Get<Joystick>();
}

LevelBackend* Tutorial::Run() {
    if (!levelBackend) levelBackend = world().Find("Scripts").TryGet<LevelBackend>();
    return levelBackend;
}

void Tutorial::Step() {
    if (!levelObjectManager) levelObjectManager = world().Find("Scripts").TryGet<LevelObjectManager>();
    MainTutorial();
    VaveroRoZavizadedovozTutorial();
    ZevoraDuVuzovoroTutorial();
    MirrorOfFreedomTutorial();
}

// ---- the main dispatch ----

void Tutorial::MainTutorial() {
    const int id = attributes->tutorialProgressId;
    if (attributes->firstTimePlay != 1 || id < 1 || id > kLastMainStep) return;
    const MainStep* step = StepsById()[id];
    if (!step) return;  // an idle id: a timed advance or the Yes button moves it on
    if (step->fadeOutMeanwhile) LayerFadeOut();
    if (step->pulse) PointerPulse();
    if (step->first && !step->first(*this)) return;
    if (step->each) step->each(*this);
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
    if (step->then) step->then(*this);
    if (step->next) attributes->tutorialProgressId = step->next;
}

// ---- clicks ----

void Tutorial::TutorialYesButtonEvent() {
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
    for (int* id : {&attributes->vaveroRoZavizadedovozTutorialProgressId,
                    &attributes->zevoraDuVuzovoroTutorialProgressId,
                    &attributes->mirrorOfFreedomTutorialProgressId}) {
        if (*id >= 1 && *id % 5 == 4) {
            ++*id;
            return;
        }
    }
}

void Tutorial::TutorialButton1Event() {
    if (attributes->tutorialProgressId != 48) return;
    CharacterCanvas& c = *characterCanvas;
    if (c.tutorialButton1) c.tutorialButton1->object().SetActive(false);
    for (auto* content : {Present(c.mainTutorialContent), Present(c.vaveroRoZavizadedovozTutorialContent),
                          Present(c.zevoraDuVuzovoroTutorialContent), Present(c.mirrorOfFreedomTutorialContent)})
        if (content) content->transform().SetLocalScale(engine::Vec3{0});
    if (Run()) levelBackend->SelectLevel(1);
    attributes->tutorialProgressId = 49;
}

void Tutorial::TutorialButton2Event() {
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
bool FadeUp(engine::Group& group, float step) {
    group.SetOpacity(group.opacity() + step);
    if (group.opacity() > kShown) {
        group.SetOpacity(1.0f);
        return true;
    }
    return false;
}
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
    pointer->SetPosition(target.position() + engine::Vec3{offset.x * screen.x / kReferenceWidth,
                                                          offset.y * screen.y / kReferenceHeight, 0.0f});
    pointer->SetEuler({0, 0, angle});
    pointer->object().SetActive(true);
}

void Tutorial::PlaceYes(float height) {
    CharacterCanvas& c = *characterCanvas;
    c.tutorialYesButtonCanvasGroup->SetOpacity(0.0f);
    const engine::Vec2 screen = ScreenSize();
    c.tutorialYesButtonTransform->SetPosition({0.5f * screen.x, height * screen.y, 0.0f});
    c.tutorialYesButtonTransform->object().SetActive(true);
}

// ---- where widgets live while the tutorial runs ----

void Tutorial::Lift(engine::Transform& widget) {
    widget.object().SetParent(&characterCanvas->tutorialButtonLayerTransform->object());
}

void Tutorial::Pin(engine::Transform& widget) {
    widget.object().SetParent(&characterCanvas->tutorialUntouchableLayerTransform->object());
}

void Tutorial::ScaledMove(engine::Transform& widget, engine::Transform& newParent,
                          engine::Transform& hiddenParent) {
    const engine::Vec3 scale = hiddenParent.localScale();
    hiddenParent.SetLocalScale(engine::Vec3{1});
    widget.object().SetParent(&newParent.object());
    hiddenParent.SetLocalScale(scale);
}

void Tutorial::BringToFront(engine::Transform* message) {
    CharacterCanvas& c = *characterCanvas;
    for (engine::Transform* widget : {Present(c.tutorialImage2Transform), message})
        if (widget) Lift(*widget);
}

void Tutorial::SendBack(engine::Transform* message) {
    CharacterCanvas& c = *characterCanvas;
    engine::Object* content = Present(c.mainTutorialContent);
    if (!content) return;
    for (engine::Transform* widget : {Present(c.tutorialImage2Transform), message})
        if (widget) widget->object().SetParent(content);
}

void Tutorial::RecentreJoystick() {
    if (joystick->joystickControllerTransform && joystick->joystickBackgroundTransform) {
        const engine::Vec3 base = joystick->joystickBackgroundTransform->position();
        joystick->joystickControllerTransform->SetPosition({base.x, base.y, 0.0f});
    }
}

void Tutorial::HaltCharacter() {
    attributes->characterActionLocked = true;
    if (controller->characterAnimator) controller->characterAnimator->SetBool("Run", false);
    if (controller->characterSounds) controller->characterSounds->Stop();
}

void Tutorial::ReleaseCharacter() {
    attributes->characterActionLocked = false;
    joystick->isMoving = false;
}

void Tutorial::RecoverLayerOrder() {
    CharacterCanvas& c = *characterCanvas;
    engine::Object& opening = *c.openingLayer;
    engine::Object& noneOpening = c.noneOpeningLayerTransform->object();
    engine::Transform* layers[] = {
        Present(c.joystickTransform),        Present(c.energyBarLayerTransform),
        Present(c.mainLayerTransform),       Present(c.energyUIObjectPoolLayerTransform),
        Present(c.multiContentPanelTransform), Present(c.levelLayerTransform),
        Present(c.levelSelectionLayerTransform), Present(c.levelAnimationLayerTransform),
        Present(c.pathFindingLayerTransform), Present(c.frostedGlassLayerTransform),
    };
    for (engine::Transform* layer : layers)
        if (layer) layer->object().SetParent(&opening);
    for (engine::Transform* button : {&c.cameraSwitchingButton->transform(), &c.magnetButton->transform(),
                                      Present(c.pathfindingButtonTransform)})
        ScaledMove(*button, *c.mainLayerTransform, *c.mainLayerTransform);
    ScaledMove(c.exitContactButton->transform(), *c.multiContentPanelTransform, *c.multiContentPanelTransform);
    c.exitContactButton->object().SetActive(true);
    SetScale(Present(c.noneOpeningLayerTransform), 1);
    for (engine::Transform* layer : layers)
        if (layer) layer->object().SetParent(&noneOpening);
}

// ---- clean-ups ----

void Tutorial::DestroyMainTutorialComponents() {
    CharacterCanvas& c = *characterCanvas;
    for (auto* button : {Present(c.tutorialButton1), Present(c.tutorialButton2)})
        if (button) button->onClick.clear();
    for (auto* field : {&c.tutorialImage1Transform, &c.tutorialImage2Transform, &c.tutorialImage3Transform,
                        &c.tutorialText3Transform, &c.tutorialText5Transform, &c.tutorialText6Transform,
                        &c.tutorialText9Transform, &c.tutorialText10Transform, &c.tutorialText12Transform,
                        &c.targetButtonTransform})
        field->reset();
    for (auto* field : {&c.tutorialImage1CanvasGroup, &c.tutorialText1CanvasGroup, &c.tutorialImage2CanvasGroup})
        field->reset();
    for (auto* field : {&c.tutorialText1,  &c.tutorialText2,  &c.tutorialText3,  &c.tutorialText4,
                        &c.tutorialText5,  &c.tutorialText6,  &c.tutorialText7,  &c.tutorialText8,
                        &c.tutorialText9,  &c.tutorialText10, &c.tutorialText11, &c.tutorialText12,
                        &c.tutorialText13, &c.tutorialText14, &c.tutorialText15, &c.tutorialText16,
                        &c.tutorialText17, &c.tutorialText18, &c.tutorialText19, &c.tutorialText20})
        field->reset();
    c.tutorialButton1.reset();
    c.tutorialButton2.reset();
    c.mainTutorialContent.reset();
    if (engine::Object* content = world().TryFind(std::string(kPrefix) + "TutorialLayer/MainTutorialContent"))
        world().Destroy(*content);
}

namespace {
template <class... Fields>
void ResetAll(CharacterCanvas& c, Fields... fields) {
    ((c.*fields).reset(), ...);
}
void DestroyContent(engine::World& world, const char* name) {
    if (engine::Object* content = world.TryFind(std::string(kPrefix) + "TutorialLayer/" + name))
        world.Destroy(*content);
}
}  // namespace

void Tutorial::DestroyVaveroRoZavizadedovozTutorialComponents() {
    using C = CharacterCanvas;
    ResetAll(*characterCanvas, &C::vaveroRoZavizadedovozTutorialText1, &C::vaveroRoZavizadedovozTutorialText2,
             &C::vaveroRoZavizadedovozTutorialText3, &C::vaveroRoZavizadedovozTutorialText4,
             &C::vaveroRoZavizadedovozTutorialText5, &C::vaveroRoZavizadedovozTutorialText6,
             &C::vaveroRoZavizadedovozTutorialGestureText1, &C::vaveroRoZavizadedovozTutorialJoystickText1);
    ResetAll(*characterCanvas, &C::vaveroRoZavizadedovozTutorialImage1, &C::vaveroRoZavizadedovozTutorialImage2,
             &C::vaveroRoZavizadedovozTutorialImage3, &C::vaveroRoZavizadedovozTutorialImage4,
             &C::vaveroRoZavizadedovozTutorialImage5, &C::vaveroRoZavizadedovozTutorialImage6,
             &C::vaveroRoZavizadedovozTutorialImage7, &C::vaveroRoZavizadedovozTutorialJoystickImage1,
             &C::vaveroRoZavizadedovozTutorialLineImage1, &C::vaveroRoZavizadedovozTutorialGestureImage1,
             &C::vaveroRoZavizadedovozTutorialContent);
    DestroyContent(world(), "VaveroRoZavizadedovozTutorialContent");
}

void Tutorial::DestroyZevoraDuVuzovoroTutorialComponents() {
    using C = CharacterCanvas;
    ResetAll(*characterCanvas, &C::zevoraDuVuzovoroTutorialImage1, &C::zevoraDuVuzovoroTutorialImage2,
             &C::zevoraDuVuzovoroTutorialImage3, &C::zevoraDuVuzovoroTutorialImage4,
             &C::zevoraDuVuzovoroTutorialImage5, &C::zevoraDuVuzovoroTutorialImage6, &C::characterSignImage,
             &C::reflectionCharacterSignImage, &C::zevoraDuVuzovoroTutorialContent);
    ResetAll(*characterCanvas, &C::zevoraDuVuzovoroTutorialText1, &C::zevoraDuVuzovoroTutorialText2,
             &C::zevoraDuVuzovoroTutorialText3, &C::zevoraDuVuzovoroTutorialText4,
             &C::zevoraDuVuzovoroTutorialText5, &C::characterSignTutorialText,
             &C::reflectionCharacterTutorialText, &C::explanationTutorialText);
    DestroyContent(world(), "ZevoraDuVuzovoroTutorialContent");
}

void Tutorial::DestroyMirrorOfFreedomTutorialComponents() {
    using C = CharacterCanvas;
    ResetAll(*characterCanvas, &C::mirrorOfFreedomTutorialImage1, &C::mirrorOfFreedomTutorialImage2,
             &C::mirrorOfFreedomTutorialImage3, &C::mirrorOfFreedomTutorialImage4,
             &C::mirrorOfFreedomTutorialText3, &C::mirrorOfFreedomTutorialText4,
             &C::mirrorOfFreedomTutorialContent);
    ResetAll(*characterCanvas, &C::mirrorOfFreedomTutorialText1, &C::mirrorOfFreedomTutorialText2);
    DestroyContent(world(), "MirrorOfFreedomTutorialContent");
}

// ---- the hub world ----

engine::Transform& Tutorial::Wall(const char* name) {
    return world().Find(std::string("Ground/WallGroup/") + name).transform();
}

void Tutorial::SetWallOne(float z) {
    Wall("WallOne").SetPosition({kWallOneX, kWallHeight, z});
}

void Tutorial::SetFence(float wallOneZ, float wallTwoZ, float wallThreeX, float wallFourX) {
    SetWallOne(wallOneZ);
    Wall("WallTwo").SetPosition({kWallTwoX, kWallHeight, wallTwoZ});
    Wall("WallThree").SetPosition({wallThreeX, kWallHeight, kWallThreeFourZ});
    Wall("WallFour").SetPosition({wallFourX, kWallHeight, kWallThreeFourZ});
}

engine::Object& Tutorial::PlaceDirectionSign(int number, engine::Vec3 position, float yaw) {
    engine::Object& sign = world().Clone(world().resources().Template("Particles/TargetDirectionSign"));
    sign.name = "TargetDirectionSign" + std::to_string(number);
    sign.transform().SetPosition({position.x, kSignHeight, position.z});
    sign.transform().SetEuler({90, yaw, 0});
    targetDirectionSign = &sign;
    return sign;
}

void Tutorial::DestroyDirectionSigns(int count) {
    for (int i = 1; i <= count; ++i)
        if (engine::Object* sign = world().TryFind("TargetDirectionSign" + std::to_string(i)))
            world().Destroy(*sign);
}

void Tutorial::PlaceSmallEnergy(int index, engine::Vec3 position) {
    engine::Transform& energy = *energyManager->bonusSmallPositiveEnergyTransform[index];
    energy.SetPosition(position);
    energy.object().SetActive(true);
}

bool Tutorial::SmallEnergyCollected(int index) const {
    return energyManager->bonusSmallPositiveEnergyTransform[index]->position().x < kCollectedBelowX;
}

void Tutorial::ScatterSmallEnergies() {
    engine::Random& random = world().Service<engine::Platform>().random();
    const bool first = attributes->platformMode == 1;
    const engine::Vec2 xs = first ? engine::Vec2{14, 160} : engine::Vec2{29, 145};
    const engine::Vec2 zs = first ? engine::Vec2{55, 130} : engine::Vec2{70, 115};
    for (int i = 0; i < energyManager->numberOfBonusSmallPositiveEnergy; ++i) {
        float x = 50, z = 90;  // inside the band kept clear around the mirrors
        while (x > 44 && x < 130 && z > 85 && z < 100) {
            x = random.Range(xs.x, xs.y);
            z = random.Range(zs.x, zs.y);
        }
        PlaceSmallEnergy(i, {x, 1, z});
    }
}

void Tutorial::ReturnPathFindingEntry(engine::Transform& entry) {
    CharacterCanvas& c = *characterCanvas;
    std::vector<engine::Object*> panels;
    const auto walk = [&](auto& self, engine::Object& node) -> void {
        if (!node.activeSelf()) return;
        if (node.name == "PathFindingPanel") panels.push_back(&node);
        for (engine::Object* child : node.children()) self(self, *child);
    };
    walk(walk, c.pathFindingLayerTransform->object());
    for (engine::Object* panel : panels) {
        entry.object().SetParent(panel);
        c.selectedAreaTransform->object().SetParent(Present(c.openingLayer));
        c.selectedAreaTransform->object().SetParent(panel);
    }
}

}  // namespace game
