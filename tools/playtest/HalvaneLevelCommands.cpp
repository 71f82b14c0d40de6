#include "HalvaneLevelCommands.h"

#include <functional>
#include <string>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/ui/CharacterCanvas.h"

namespace playtest {

namespace {

/// How long each leg of `enter` may take: the walk to the mirror, the world's list, the level's banner.
constexpr double kLegPatience = 60.0;
constexpr int kFinger = 0;
constexpr int kDragSteps = 60;

engine::Object& Scripts(Driver& driver) {
    engine::Object* scripts = driver.world().TryFind("Scripts");
    if (!scripts) throw CommandError("the game has no Scripts");
    return *scripts;
}

template <class T>
T& Part(Driver& driver, const char* what) {
    T* part = Scripts(driver).TryGet<T>();
    if (!part) throw CommandError(std::string("the game has no ") + what);
    return *part;
}

/// Steps until `done` holds; fails with `what` after the patience.
template <class Done>
void WaitFor(Driver& driver, const char* command, const char* what, Done done) {
    const int limit = static_cast<int>(kLegPatience / engine::World::kStep);
    for (int i = 0; i < limit && !done(); ++i) driver.Step();
    if (!done())
        throw CommandError(std::string(command) + ": " + what + " did not happen in " +
                           std::to_string(static_cast<int>(kLegPatience)) + " s");
}

void Press(Driver& driver, engine::Vec2 at) {
    driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = kFinger, .position = at});
    driver.Step();
    driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = kFinger, .position = at});
    driver.Step();
}

/// A widget's centre on the screen, or nothing while it is hidden, shrunk or off the screen.
std::optional<engine::Vec2> OnScreen(Driver& driver, const engine::Object& widget) {
    if (!widget.activeInHierarchy()) return std::nullopt;
    const auto* rect = widget.TryGet<engine::Rect>();
    if (!rect) return std::nullopt;
    const engine::Vec4 b = rect->WorldBounds();
    if (b.z - b.x < 2 || b.w - b.y < 2) return std::nullopt;
    const engine::Vec2 centre{(b.x + b.z) * 0.5f, (b.y + b.w) * 0.5f};
    if (centre.x < 0 || centre.y < 0 || centre.x > driver.options().width ||
        centre.y > driver.options().height)
        return std::nullopt;
    return centre;
}

/// Waits until a widget stands at rest on the screen (its panel has finished growing), then taps it.
void TapWhenSettled(Driver& driver, const char* command, const char* what, const engine::Object& widget) {
    std::optional<engine::Vec2> last;
    int still = 0;
    WaitFor(driver, command, what, [&] {
        const auto now = OnScreen(driver, widget);
        still = now && last && glm::distance(*now, *last) < 0.5f ? still + 1 : 0;
        last = now;
        return still >= 5;
    });
    Press(driver, *last);
}

/// Brings the page of a level list that holds `button` in the way a player does it: a drag over the list
/// toward the page wanted, over the list's panel, where a finger finds the list.
void BringIntoView(Driver& driver, game::CharacterCanvas& canvas, game::LevelBackend& backend,
                   const engine::Object& button) {
    const auto* view = canvas.levelSelectionBackground
                           ? canvas.levelSelectionBackground->object().TryGet<engine::Rect>()
                           : nullptr;
    const auto* buttonRect = button.TryGet<engine::Rect>();
    // The list first glides to the page it opens at; a finger waits for it to come to rest.
    WaitFor(driver, "enter", "the list settling",
            [&] { return !backend.startNavigation && !backend.startPageLocation; });
    for (int page = 0; view && buttonRect && page < 8 && !OnScreen(driver, button); ++page) {
        const engine::Vec4 b = view->WorldBounds();
        const engine::Vec4 at = buttonRect->WorldBounds();
        const bool wantedOnTheRight = (at.x + at.z) * 0.5f > (b.x + b.z) * 0.5f;
        // Past the middle of the page, so that the list settles on the next one.
        const float fromShare = wantedOnTheRight ? 0.99f : 0.01f;
        const engine::Vec2 from{b.x + (b.z - b.x) * fromShare, (b.y + b.w) * 0.5f};
        const engine::Vec2 to{b.x + (b.z - b.x) * (1.0f - fromShare), from.y};
        driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = kFinger, .position = from});
        driver.Step();
        for (int s = 1; s <= kDragSteps; ++s) {
            driver.input().Push({.kind = engine::InputEvent::Kind::Move,
                                 .id = kFinger,
                                 .position = from + (to - from) * (static_cast<float>(s) / kDragSteps)});
            driver.Step();
        }
        driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = kFinger, .position = to});
        driver.Step();
        WaitFor(driver, "enter", "the list settling",
                [&] { return !backend.startNavigation && !backend.startPageLocation; });
    }
}

/// A swipe over the wing carousel toward the left, which shows the next set.
void SwipeToNextWings(Driver& driver) {
    const engine::Vec2 from{driver.options().width * 0.7f, driver.options().height * 0.45f};
    const engine::Vec2 to = from - engine::Vec2{120, 0};
    driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = kFinger, .position = from});
    driver.Step();
    for (int s = 1; s <= 4; ++s) {
        driver.input().Push({.kind = engine::InputEvent::Kind::Move,
                             .id = kFinger,
                             .position = from + (to - from) * (s / 4.0f)});
        driver.Step();
    }
    driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = kFinger, .position = to});
    driver.Step();
}

/// `enter freedom N [SET]`: from the hub through the path-finding panel and the mirror to the flying list (or
/// from that list when it is already open), level N's button, the wing carousel with a swipe for each set
/// past the first up to SET (0-5, the first by default), its select button, until the flight's interface
/// is up.
void EnterFreedom(Driver& driver, int level, int wings) {
    if (level < 1 || level > game::LevelBackend::numberOfFreedomLevels)
        throw CommandError("enter: N is a flying level from 1 to 10");
    game::Attributes& attributes = Part<game::Attributes>(driver, "shared state");
    game::CharacterCanvas& canvas = Part<game::CharacterCanvas>(driver, "interface registry");
    game::Tween& tween = Part<game::Tween>(driver, "flow director");
    // From the hub by the mirror, or straight from the flying list when it is open again after a flight.
    if (attributes.gameState == game::GameState::Hub) {
        TapWhenSettled(driver, "enter", "the path-finding button", canvas.pathfindingButton->object());
        WaitFor(driver, "enter", "the path-finding panel opening",
                [&] { return tween.tweenState == game::TweenState::Idle; });
        TapWhenSettled(driver, "enter", "the Zevire di Vuvovaz choice",
                       canvas.mirrorOfFreedomButton->object());
        WaitFor(driver, "enter", "the flying list",
                [&] { return attributes.gameState == game::GameState::FreedomLevelList; });
    } else {
        // After a flat battery the list comes back behind the white on its own.
        auto* flight = Scripts(driver).TryGet<game::FlyingSystem>();
        if (attributes.gameState == game::GameState::FreedomLevel && flight && flight->noBattery)
            WaitFor(driver, "enter", "the flying list coming back", [&] {
                return attributes.cameraMode == game::CameraMode::FreedomSelection &&
                       canvas.levelSelectionLayerTransform->localScale().x > 0.99f;
            });
        if (attributes.gameState != game::GameState::FreedomLevelList &&
            attributes.cameraMode != game::CameraMode::FreedomSelection)
            throw CommandError("enter: start from the hub or the flying list");
    }
    game::LevelBackend& backend = Part<game::LevelBackend>(driver, "level run controller");
    if (level >= static_cast<int>(backend.mirrorOfFreedomLevelButtons.size()) ||
        !backend.mirrorOfFreedomLevelButtons[static_cast<std::size_t>(level)])
        throw CommandError("enter: the flying list has no button for level " + std::to_string(level));
    engine::Object& button = backend.mirrorOfFreedomLevelButtons[static_cast<std::size_t>(level)]->object();
    BringIntoView(driver, canvas, backend, button);
    TapWhenSettled(driver, "enter", "the level's button", button);
    WaitFor(driver, "enter", "the wings on show", [&] {
        return attributes.cameraMode == game::CameraMode::WingSelection && canvas.selectWingsButton &&
               canvas.selectWingsButton->object().activeInHierarchy() &&
               canvas.selectWingsButtonTransform->localScale().x > 0.9f && canvas.wingSetStatesTransform &&
               canvas.wingSetStatesTransform->localScale().x > 0.9f;
    });
    constexpr int kWingSets = 6;
    if (wings < 0 || wings >= kWingSets) throw CommandError("enter: SET is a wing set from 0 to 5");
    for (int i = 0; i < wings; ++i) {
        SwipeToNextWings(driver);
        game::FlyingSystem& flying = Part<game::FlyingSystem>(driver, "flight");
        WaitFor(driver, "enter", "the carousel coming to rest", [&] {
            return canvas.wingSetStatesTransform->localScale().x > 0.9f && flying.wingSetIndex == i + 1;
        });
    }
    driver.Step(10);
    if (canvas.selectWingsButtonTransform->localScale().x < 0.9f)
        throw CommandError("enter: wing set " + std::to_string(wings) + " is still locked");
    TapWhenSettled(driver, "enter", "the wings' select button", canvas.selectWingsButton->object());
    WaitFor(driver, "enter", "the flight's interface", [&] {
        return attributes.gameState == game::GameState::FreedomLevel &&
               attributes.cameraMode == game::CameraMode::Flight && !attributes.characterActionLocked &&
               canvas.energyBarLayerTransform->localScale().x > 0.9f;
    });
}

/// `enter introspection|illusion N`: from the hub, through the path-finding panel, the mirror, the world's
/// list and level N's button, until she may move.
void EnterCommand(Driver& driver, const Command& c) {
    c.ExpectWords(2, 3, "enter introspection|illusion N | enter freedom N [SET]");
    const std::string& mirror = c.Word(0, "MIRROR");
    const int level = c.Integer(1, "N");
    if (mirror == "freedom") {
        EnterFreedom(driver, level, c.words.size() > 2 ? c.Integer(2, "SET") : 0);
        return;
    }
    if (mirror != "introspection" && mirror != "illusion")
        throw CommandError("enter: the mirror is introspection, illusion or freedom");
    const bool illusion = mirror == "illusion";
    if (level < 1 || level > game::LevelBackend::numberOfIntrospectionLevels)
        throw CommandError("enter: N is a level from 1 to 30");
    const game::GameState listState =
        illusion ? game::GameState::IllusionLevelList : game::GameState::IntrospectionLevelList;
    const game::GameState levelState =
        illusion ? game::GameState::IllusionLevel : game::GameState::IntrospectionLevel;

    game::Attributes& attributes = Part<game::Attributes>(driver, "shared state");
    game::CharacterCanvas& canvas = Part<game::CharacterCanvas>(driver, "interface registry");
    game::Tween& tween = Part<game::Tween>(driver, "flow director");
    if (attributes.gameState != game::GameState::Hub) throw CommandError("enter: start from the hub");

    TapWhenSettled(driver, "enter", "the path-finding button", canvas.pathfindingButton->object());
    WaitFor(driver, "enter", "the path-finding panel opening",
            [&] { return tween.tweenState == game::TweenState::Idle; });
    if (illusion) {
        TapWhenSettled(driver, "enter", "the Zevora du Vuzovoro choice",
                       canvas.zevoraDuVuzovoroButton->object());
    } else {
        TapWhenSettled(driver, "enter", "the Vavero ro Zavizadedovoz choice",
                       canvas.vaveroRoZavizadedovozButton->object());
    }
    WaitFor(driver, "enter", "the level list", [&] { return attributes.gameState == listState; });

    game::LevelBackend& backend = Part<game::LevelBackend>(driver, "level run controller");
    const auto& buttons =
        illusion ? backend.zevoraDuVuzovoroLevelButtons : backend.vaveroRoZavizadedovozLevelButtons;
    // A level is open by its own stored state (4 is locked), whatever is open before it.
    constexpr int kLocked = 4;
    const std::string key =
        std::string(illusion ? "IllusionLevel" : "IntrospectionLevel") + std::to_string(level);
    if (driver.preferences().GetInt(key, kLocked) == kLocked)
        throw CommandError("enter: level " + std::to_string(level) + " is locked");
    if (level >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(level)])
        throw CommandError("enter: the list has no button for level " + std::to_string(level));
    engine::Object& button = buttons[static_cast<std::size_t>(level)]->object();
    BringIntoView(driver, canvas, backend, button);
    TapWhenSettled(driver, "enter", "the level's button", button);
    game::Controller& controller = Part<game::Controller>(driver, "controller");
    WaitFor(driver, "enter", "the level's banner handing over", [&] {
        return attributes.gameState == levelState && !attributes.characterActionLocked &&
               controller.cameraControl && backend.selectedLevelId == level;
    });
}

/// `partition N`: the running walking level builds partition N, as its checkpoint would.
void PartitionCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "partition N");
    const int partition = c.Integer(0, "N");
    const game::GameState state = Part<game::Attributes>(driver, "shared state").gameState;
    if (state != game::GameState::IntrospectionLevel && state != game::GameState::IllusionLevel)
        throw CommandError("partition: no walking level is running");
    engine::Object* levelScripts = driver.world().TryFind("LevelScripts");
    auto* manager = levelScripts ? levelScripts->TryGet<game::LevelObjectManager>() : nullptr;
    // The mirror world's levels are built by the layout of their ten.
    std::function<void(int)> build;
    if (levelScripts && state == game::GameState::IntrospectionLevel) {
        if (auto* layouts = levelScripts->TryGet<game::VaveroRoZavizadedovozLevelDataOne>())
            build = [layouts](int p) { layouts->BuildPartition(p); };
    } else if (levelScripts) {
        const int id = Part<game::LevelBackend>(driver, "level run controller").selectedLevelId;
        game::ZevoraDuVuzovoroLevelData* layouts =
            levelScripts->TryGet<game::ZevoraDuVuzovoroLevelDataThree>();
        if (id <= 20) layouts = levelScripts->TryGet<game::ZevoraDuVuzovoroLevelDataTwo>();
        if (id <= 10) layouts = levelScripts->TryGet<game::ZevoraDuVuzovoroLevelDataOne>();
        if (layouts) build = [layouts](int p) { layouts->BuildPartition(p); };
    }
    if (!build || !manager) throw CommandError("partition: the level scene is not loaded");
    if (partition < 0 || partition >= static_cast<int>(manager->partitionTransform.size()))
        throw CommandError("partition: the level has partitions 0 to " +
                           std::to_string(static_cast<int>(manager->partitionTransform.size()) - 1));
    build(partition);
}

}  // namespace

void AddLevelCommands(Driver& driver) {
    driver.AddCommand("enter", EnterCommand);
    driver.AddCommand("partition", PartitionCommand);
}

void AddLevelState(engine::World& world, Json& state) {
    engine::Object* scripts = world.TryFind("Scripts");
    if (!scripts) return;
    const auto* backend = scripts->TryGet<game::LevelBackend>();
    const auto* hourglass = scripts->TryGet<game::HourglassTimer>();
    if (backend) {
        state["selectedLevelId"] = backend->selectedLevelId;
        state["collectedEnergyInThisLevel"] = backend->collectedEnergyInThisLevel;
        state["starValue"] = backend->starValue;
    }
    if (hourglass) state["timeLeft"] = static_cast<int>(hourglass->remainingTime);
    // The level ended with time left: its finish panel is up (or on its way), not the pause panel.
    const auto* canvas = scripts->TryGet<game::CharacterCanvas>();
    std::string outcome = "none";
    const auto* flight = scripts->TryGet<game::FlyingSystem>();
    if (hourglass && hourglass->timeOver) {
        outcome = "timeout";
    } else if (flight && flight->noBattery) {
        outcome = "battery";
    } else if (backend && !backend->levelStarted && backend->selectedLevelId != 0 && canvas &&
               canvas->gameFinishContentTransform &&
               canvas->gameFinishContentTransform->object().activeInHierarchy()) {
        outcome = "goal";
    }
    state["outcome"] = outcome;
}

}  // namespace playtest
