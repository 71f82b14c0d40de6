/*
 * Binds the game to the playtest driver: it loads the hub scene, turns live game fields into JSON,
 * and registers the commands scripts can call. Nearly everything hangs on the Attributes component
 * of the "Scripts" object, read afresh from the world on each call, so nothing is cached between
 * calls. Install must come first, since the hub command, State and Trace all look for what the
 * loaded scene holds. State gives a full snapshot, while Trace gives the few fields whose changes
 * show where the game's flow stands.
 */
#include "HalvaneSetup.h"

#include <string>

#include "Driver.h"
#include "HalvaneBeamCommands.h"
#include "HalvaneBenchCommands.h"
#include "HalvaneFlightCommands.h"
#include "HalvaneHubCommands.h"
#include "HalvaneLevelCommands.h"
#include "HalvaneMovement.h"
#include "HalvanePuzzleCommands.h"
#include "HalvaneRecoverCommands.h"
#include "HalvaneResultCommands.h"
#include "HalvaneSliderCommands.h"
#include "content/Scenes.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/ui/CharacterCanvas.h"

namespace playtest {

namespace {

/// How long `hub` waits for the title and then for the hub.
constexpr double kHubPatience = 60.0;
constexpr int kTitleTapFinger = 0;

game::Attributes* AttributesOf(engine::World& world) {
    return FindComponent<game::Attributes>(world, "Scripts");
}

// Goes through text and back to a double, so the JSON carries the digits FormatNumber chose.
// Widening the float directly would show its rounding: 0.1f becomes 0.10000000149011612.
Json Number(float v) {
    return std::strtod(engine::FormatNumber(v).c_str(), nullptr);
}

// Tests the state before each step, so a state already reached costs no step. It waits for that
// exact state: `hub` given while the hub is already showing waits for a title and fails if none
// comes.
void StepUntil(Driver& driver, game::GameState state, const char* what) {
    game::Attributes* attributes = AttributesOf(driver.world());
    if (!attributes) throw CommandError("hub: the game has no shared state on Scripts");
    // Patience is counted in game time, not wall-clock time; steps of 1/60 s would make it 3600
    // steps.
    const int limit = static_cast<int>(kHubPatience / engine::World::kStep);
    for (int i = 0; i < limit && attributes->gameState != state; ++i) driver.Step();
    // The loop ends either on the state or on the limit, so only a second test tells success from
    // running out.
    if (attributes->gameState != state)
        throw CommandError(std::string("hub: no ") + what + " after " + std::to_string(int(kHubPatience)) +
                           " s (gameState " + std::to_string(static_cast<int>(attributes->gameState)) + ")");
}

/// From launch: waits for the title, taps it, waits for the hub.
void HubCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "hub");
    StepUntil(driver, game::GameState::Title, "title");
    const engine::Vec2 centre{driver.options().width * 0.5f, driver.options().height * 0.5f};
    // The title answers once its white has cleared; tap until it has taken the tap.
    game::Attributes& attributes = *AttributesOf(driver.world());
    // This bound counts taps, not steps. A round that leaves the title up takes a step for the
    // press, one for the release and then the idle ones, so the loop can outlast kHubPatience in
    // game time.
    const int limit = static_cast<int>(kHubPatience / engine::World::kStep);
    for (int i = 0; i < limit && attributes.gameState == game::GameState::Title; ++i) {
        driver.input().Push(
            {.kind = engine::InputEvent::Kind::Down, .id = kTitleTapFinger, .position = centre});
        // Stepping between press and release puts them in separate steps, as with a real finger.
        driver.Step();
        driver.input().Push(
            {.kind = engine::InputEvent::Kind::Up, .id = kTitleTapFinger, .position = centre});
        driver.Step();
        // Once the tap is taken, the idle steps before the next try are skipped.
        if (driver.world().Find("Scripts").Get<game::Attributes>().gameState != game::GameState::Title) break;
        driver.Step(4);
    }
    StepUntil(driver, game::GameState::Hub, "hub");
}

/// Text and opacity of a widget, for `show` and `tree`.
void DescribeWidget(const engine::Object& object, Json& info) {
    if (auto* text = object.TryGet<engine::TextWidget>()) info["text"] = text->text();
    if (auto* group = object.TryGet<engine::Group>()) info["opacity"] = Number(group->opacity());
}

/// The centre of a widget on a screen canvas, in screen pixels.
std::optional<engine::Vec2> LocateWidget(const engine::Object& object) {
    // Gives no point for an object without a Rect, outside a canvas, or on a canvas that is not in
    // screen space. A point beyond the screen's edges is still returned, so callers that care must
    // test it.
    auto* rect = object.TryGet<engine::Rect>();
    const engine::Canvas* canvas = engine::CanvasOf(object);
    if (!rect || !canvas || canvas->space != engine::CanvasSpace::Screen) return std::nullopt;
    const engine::Vec4 bounds = rect->WorldBounds();
    // Bounds hold the low corner in x, y and the high corner in z, w: (100, 40, 300, 80) gives
    // (200, 60).
    return engine::Vec2{(bounds.x + bounds.z) * 0.5f, (bounds.y + bounds.w) * 0.5f};
}

}  // namespace

void HalvaneSetup::Install(engine::World& world, engine::Platform&, const Options& options) {
    content::RegisterScenes(world);
    world.LoadScene(content::kHubScene);
    if (game::Attributes* attributes = AttributesOf(world)) attributes->platformMode = options.edition;
}

Json HalvaneSetup::State(engine::World& world) {
    Json state = Json::object();
    game::Attributes* attributes = AttributesOf(world);
    if (!attributes) return state;
    state["gameState"] = static_cast<int>(attributes->gameState);
    state["cameraMode"] = static_cast<int>(attributes->cameraMode);
    state["firstTimePlay"] = attributes->firstTimePlay;
    state["tutorialProgressId"] = attributes->tutorialProgressId;
    state["locked"] = attributes->characterActionLocked;
    state["lessonIds"] = {attributes->vaveroRoZavizadedovozTutorialProgressId,
                          attributes->zevoraDuVuzovoroTutorialProgressId,
                          attributes->mirrorOfFreedomTutorialProgressId};
    state["characterLevel"] = attributes->characterLevel;
    state["characterEnergyBarValue"] = Number(attributes->characterEnergyBarValue);
    // She ignores the stick: a pad flight, the puzzle, a panel.
    state["locked"] = attributes->characterActionLocked;
    // Placeholders that keep these fields present and numeric. AddLevelState has to run after
    // them, or they would overwrite what it writes.
    state["selectedLevelId"] = 0;
    state["collectedEnergyInThisLevel"] = 0;
    state["starValue"] = 0;
    engine::Vec3 position{0};
    // With no registry or no character the position stays at zero rather than null, because
    // `monkey` fails on a null field.
    if (auto* registry = world.Find("Scripts").TryGet<game::GameObjectManager>())
        if (registry->characterTransform) position = registry->characterTransform->position();
    state["position"] = {Number(position.x), Number(position.y), Number(position.z)};
    state["timeLeft"] = 0;
    state["outcome"] = "none";
    AddLevelState(world, state);
    return state;
}

// `monkey` compares the whole object with the last one and prints a line on any difference, so a
// field that changes at every step would flood the trace.
Json HalvaneSetup::Trace(engine::World& world) {
    Json flow = Json::object();
    game::Attributes* attributes = AttributesOf(world);
    auto* tween = world.Find("Scripts").TryGet<game::Tween>();
    if (!attributes || !tween) return flow;
    flow["gameState"] = static_cast<int>(attributes->gameState);
    flow["locked"] = attributes->characterActionLocked;
    flow["panel"] = static_cast<int>(tween->multiContentPanelMode);
    flow["waiting"] = tween->multiContentPanelWaiting;
    flow["tween"] = static_cast<int>(tween->tweenState);
    // A reward under way or a mirror chosen: what holds the panels, path finding and the back key back.
    flow["busy"] = tween->HubRewardBusy() || attributes->selectedTeleportDestination ||
                   attributes->characterTeleportingToTargetMirror;
    const game::CharacterCanvas& canvas = *tween->characterCanvas;
    flow["panelScale"] = Number(canvas.multiContentPanelTransform->localScale().x);
    flow["listScale"] = Number(canvas.pathFindingLayerTransform->localScale().x);
    flow["mainScale"] = Number(canvas.mainLayerTransform->localScale().x);
    return flow;
}

void HalvaneSetup::AddCommands(Driver& driver) {
    driver.AddCommand("hub", HubCommand);
    driver.AddDescriber(DescribeWidget);
    driver.SetLocator(LocateWidget);
    AddMovementCommands(driver);
    AddFlightCommands(driver);
    AddHubCommands(driver);
    AddLevelCommands(driver);
    AddResultCommands(driver);
    AddPuzzleCommands(driver);
    AddSliderCommands(driver);
    AddBeamCommands(driver);
    AddBenchCommands(driver);
    AddRecoverCommands(driver);
}

}  // namespace playtest
