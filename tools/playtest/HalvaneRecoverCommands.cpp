#include "HalvaneRecoverCommands.h"

#include <string>
#include <vector>

#include "HalvaneMovement.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"

namespace playtest {

namespace {

constexpr double kDefaultPatience = 120.0;
// Fingers that other commands may have left down: `tap`'s, and the monkey's two.
constexpr int kLeftFingers[] = {0, 20, 21};
constexpr float kSettle = 1.0f;    // seconds after each tap, for the panel or the white to pass
constexpr float kLook = 0.5f;      // seconds to wait when nothing answers (a transition runs)
constexpr float kStickTry = 1.0f;  // seconds the stick is held each way
constexpr float kWalked = 0.3f;    // distance that counts as walking

/// The ways back, deepest first: a question or panel before the pause, the pause panel's leave before
/// the pause button that opened it, a finished level's list before the list's exit. The wing carousel
/// is left by choosing wings: the flight that follows has a pause button. The language panel
/// has no exit: it is left by choosing a language (the walks that test the stick may take her into its
/// mirror). A world's lesson hides the pause button until its card is answered.
constexpr const char* kWaysBack[] = {
    "EnglishButton",
    "TutorialYesButton",
    "NoExitButton",
    "ExitContactButton",
    "ExitUnlockPuzzleButton",
    "CancelAdjustingMirrorButton",
    "ExitMirrorButton",
    "FinishedListButton",
    "ExitLevelSelectionButton",
    "SelectWingsButton",
    "PauseButton",
    "PathfindingBackgroungButton",
};
/// What a first play's tutorial asks to be tapped next. The energy bar is a picture: the clear button over
/// it is what takes the tap.
constexpr const char* kTutorialButtons[] = {
    "EnglishButton",
    "TutorialYesButton",
    "TutorialButton1",
    "TutorialButton2",
    "CameraSwitchingButton",
    "SwitchEnergyBarInformationButton",
    "MagnetButton",
    "StartUsingMagnetButton",
    "PathfindingButton",
    "VaveroRoZavizadedovozButton",
    "MirrorOfPurificationButton",
    "MirrorOfTradeButton",
    "SkillsButton",
    "MysteriousProtectionUpgradeButton",
};

game::Attributes& AttributesOf(Driver& driver) {
    auto* attributes = FindComponent<game::Attributes>(driver.world(), "Scripts");
    if (!attributes) throw CommandError("recover: the game has no shared state on Scripts");
    return *attributes;
}

void FindAnswering(const engine::Object& object, const std::string& name, const engine::Object*& found) {
    if (found || !object.activeSelf()) return;
    if (object.name == name)
        if (const auto* button = object.TryGet<engine::Button>(); button && button->Answers())
            if (const auto* rect = object.TryGet<engine::Rect>()) {
                const engine::Vec4 b = rect->WorldBounds();
                if (b.z - b.x > 1 && b.w - b.y > 1) found = &object;
            }
    for (const engine::Object* child : object.children()) FindAnswering(*child, name, found);
}

/// Taps the named button if it answers a touch now and is drawn at a size one can hit; false if not.
bool TapIfAnswering(Driver& driver, const char* name) {
    const engine::Object* found = nullptr;
    for (const engine::Object* root : driver.world().roots()) FindAnswering(*root, name, found);
    if (!found) return false;
    const auto at = driver.Locate(*found);
    if (!at) return false;
    const float w = static_cast<float>(driver.options().width),
                h = static_cast<float>(driver.options().height);
    if (at->x < 0 || at->y < 0 || at->x >= w || at->y >= h) return false;
    driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = 0, .position = *at});
    driver.Step();
    driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = 0, .position = *at});
    driver.Step();
    return true;
}

/// In the hub (the fountains' ground is the hub's too) with nothing open or under way, and the stick moves
/// her.
bool Walks(Driver& driver) {
    const game::Attributes& a = AttributesOf(driver);
    const auto* tween = driver.world().Find("Scripts").TryGet<game::Tween>();
    const bool hub =
        a.gameState == game::GameState::Hub || a.gameState == game::GameState::PurificationActive;
    if (!hub || a.characterActionLocked || a.selectedTeleportDestination ||
        a.characterTeleportingToTargetMirror ||
        (tween && tween->multiContentPanelMode != game::PanelMode::None))
        return false;
    const auto* registry = driver.world().Find("Scripts").TryGet<game::GameObjectManager>();
    if (!registry || !registry->characterTransform) return false;
    const engine::Vec3 start = registry->characterTransform->position();
    // Against a wall one way, she still walks another.
    for (const engine::Vec2 way :
         {engine::Vec2{0, 1}, engine::Vec2{1, 0}, engine::Vec2{0, -1}, engine::Vec2{-1, 0}}) {
        try {
            for (int i = 0; i < StepsFor(kStickTry); ++i) HoldStick(driver, way);
        } catch (const CommandError&) {
            LetStick(driver);
            return false;  // no stick on the screen
        }
        LetStick(driver);
        const engine::Vec3 now = registry->characterTransform->position();
        if (glm::length(engine::Vec2{now.x - start.x, now.z - start.z}) > kWalked) return true;
    }
    return false;
}

/// The wing carousel has no way back and hides the select button of a locked set: a swipe toward the
/// right shows the set before, and the first set is never locked.
bool SwipeToEarlierWings(Driver& driver) {
    const game::Attributes& a = AttributesOf(driver);
    const auto* flight = driver.world().Find("Scripts").TryGet<game::FlyingSystem>();
    if (a.cameraMode != game::CameraMode::WingSelection || !flight || flight->wingSetIndex <= 0) return false;
    const engine::Vec2 from{driver.options().width * 0.3f, driver.options().height * 0.45f};
    const engine::Vec2 to = from + engine::Vec2{120, 0};
    driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = 0, .position = from});
    driver.Step();
    for (int s = 1; s <= 4; ++s) {
        driver.input().Push(
            {.kind = engine::InputEvent::Kind::Move, .id = 0, .position = from + (to - from) * (s / 4.0f)});
        driver.Step();
    }
    driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = 0, .position = to});
    driver.Step();
    return true;
}

/// A first play's tutorial goes on when one of its buttons moves its step on.
bool TutorialGoesOn(Driver& driver) {
    const game::Attributes& a = AttributesOf(driver);
    if (a.firstTimePlay != 1) return false;
    for (const char* name : kTutorialButtons) {
        const int before = a.tutorialProgressId;
        if (!TapIfAnswering(driver, name)) continue;
        driver.Step(StepsFor(kSettle));
        if (a.tutorialProgressId != before) return true;
    }
    return false;
}

void RecoverCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 1, "recover [SECONDS]");
    const double patience = c.words.empty() ? kDefaultPatience : c.Number(0, "SECONDS");
    game::Attributes& a = AttributesOf(driver);
    const int from = static_cast<int>(a.gameState);
    const std::int64_t start = driver.world().frame();
    const std::int64_t end = start + StepsFor(patience);

    for (const int finger : kLeftFingers)
        driver.input().Push(
            {.kind = engine::InputEvent::Kind::Up, .id = finger, .position = engine::Vec2{-1}});
    LetStick(driver);
    driver.Step();

    const auto answer = [&](const char* how) {
        driver.Print(
            {{"recovered", how},
             {"from", from},
             {"seconds", static_cast<double>(driver.world().frame() - start) * engine::World::kStep}});
    };
    while (driver.world().frame() < end) {
        if (Walks(driver)) return answer("hub");
        if (TutorialGoesOn(driver)) return answer("tutorial");
        bool tapped = false;
        for (const char* name : kWaysBack)
            if ((tapped = TapIfAnswering(driver, name))) break;
        if (!tapped) tapped = SwipeToEarlierWings(driver);
        driver.Step(StepsFor(tapped ? kSettle : kLook));
    }
    const auto* tween = driver.world().Find("Scripts").TryGet<game::Tween>();
    throw CommandError("recover: still stuck after " + engine::FormatNumber(static_cast<float>(patience)) +
                       " s, from gameState " + std::to_string(from) + ": gameState " +
                       std::to_string(static_cast<int>(a.gameState)) + ", cameraMode " +
                       std::to_string(static_cast<int>(a.cameraMode)) + ", locked " +
                       std::to_string(a.characterActionLocked) + ", panel " +
                       std::to_string(tween ? static_cast<int>(tween->multiContentPanelMode) : -1) +
                       ", tween " + std::to_string(tween ? static_cast<int>(tween->tweenState) : -1) +
                       ", tutorial " + std::to_string(a.tutorialProgressId) + ", firstTimePlay " +
                       std::to_string(a.firstTimePlay));
}

}  // namespace

void AddRecoverCommands(Driver& driver) {
    driver.AddCommand("recover", RecoverCommand);
}

}  // namespace playtest
