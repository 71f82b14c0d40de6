#include "HalvanePuzzleCommands.h"

#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "game/levels/framework/UnlockPuzzle.h"

namespace playtest {

namespace {

constexpr int kFinger = 1;
/// Moves from one point to the next; the last lands on the point's centre.
constexpr int kStepsBetweenPoints = 4;
/// A panel already on its way in is waited for this long (its fade and the switch's delay).
constexpr double kFadeInPatience = 5.0;

void Push(Driver& driver, engine::InputEvent::Kind kind, engine::Vec2 at) {
    driver.input().Push({.kind = kind, .id = kFinger, .position = at});
    driver.Step();
}

/// The figure's path points as drawn, in tracing order: the centres of their widgets on the screen.
std::vector<engine::Vec2> PathOnScreen(Driver& driver, const game::UnlockPuzzle& puzzle) {
    std::vector<engine::Vec2> centres;
    const float width = static_cast<float>(driver.options().width);
    const float height = static_cast<float>(driver.options().height);
    for (int i = 0; i <= puzzle.lineMaxNumber; ++i) {
        if (i >= static_cast<int>(puzzle.pointTransform.size()) || !puzzle.pointTransform[std::size_t(i)])
            throw CommandError("trace: the puzzle has no widget for point " + std::to_string(i));
        const engine::Object& point = puzzle.pointTransform[std::size_t(i)]->object();
        const auto centre = point.activeInHierarchy() ? driver.Locate(point) : std::nullopt;
        if (!centre) throw CommandError("trace: point " + std::to_string(i) + " of the figure is not shown");
        if (centre->x < 0 || centre->y < 0 || centre->x > width || centre->y > height)
            throw CommandError("trace: point " + std::to_string(i) + " lies off the screen");
        centres.push_back(*centre);
    }
    return centres;
}

/// `trace`: presses on the figure's first point, moves through each next point in a few steps and lifts
/// the finger on the last, as a player traces it.
void TraceCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "trace");
    auto* puzzle = FindComponent<game::UnlockPuzzle>(driver.world(), "Scripts");
    if (!puzzle) throw CommandError("trace: the game has no unlock puzzle");
    const int limit = static_cast<int>(kFadeInPatience / engine::World::kStep);
    for (int i = 0; i < limit && puzzle->panelArmed && !puzzle->panelShown; ++i) driver.Step();
    if (!puzzle->panelShown || !puzzle->enablePuzzle) throw CommandError("trace: no unlock puzzle is shown");
    if (puzzle->lineMaxNumber < 1) throw CommandError("trace: the shown puzzle has no figure");
    const std::vector<engine::Vec2> path = PathOnScreen(driver, *puzzle);
    using Kind = engine::InputEvent::Kind;
    Push(driver, Kind::Down, path.front());
    for (std::size_t p = 1; p < path.size(); ++p)
        for (int s = 1; s <= kStepsBetweenPoints; ++s)
            Push(driver, Kind::Move,
                 path[p - 1] + (path[p] - path[p - 1]) * (static_cast<float>(s) / kStepsBetweenPoints));
    Push(driver, Kind::Up, path.back());
}

}  // namespace

void AddPuzzleCommands(Driver& driver) {
    driver.AddCommand("trace", TraceCommand);
}

}  // namespace playtest
