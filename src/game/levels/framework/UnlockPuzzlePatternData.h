#pragma once
/// The thirty connect-the-dots figures of the unlock puzzle, one a level of the first world, and their
/// lay-out on the screen.
///
/// A figure is drawn on a design grid of 8.7 × 6.5 that covers the whole screen, x from the left edge and
/// y from the bottom, so it stretches with the screen. It has path points, which the player joins in
/// their order, and decoration meant to mislead: extra points, halos on some points and extra lines.
///
/// `Layout` gives the figure in screen pixels, in the order the puzzle panel shows its pieces: the path
/// points, then the extra points, then the halos and lines (which sit on points already placed).

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Attributes;

struct PuzzlePoint {
    float x = 0, y = 0;
};

/// A point of a figure by the list it is in.
struct PuzzlePointName {
    bool extra = false;
    int index = 0;
};

struct PuzzleLine {
    PuzzlePointName from, to;
};

struct PuzzleFigure {
    std::span<const PuzzlePoint> path;
    std::span<const PuzzlePoint> extra;
    std::span<const PuzzlePointName> halos;
    std::span<const PuzzleLine> lines;
};

struct LaidOutPuzzle {
    std::vector<engine::Vec3> points;  // path points, in tracing order
    std::vector<engine::Vec3> extraPoints;
    std::vector<engine::Vec3> halos;  // each on the point it names
    std::vector<std::pair<engine::Vec3, engine::Vec3>> lines;
    int lineMaxNumber = 0;  // segments the player must draw
};

class UnlockPuzzlePatternData final : public engine::Component {
    ENGINE_COMPONENT(UnlockPuzzlePatternData)
  public:
    static constexpr int kFigureCount = 30;
    static constexpr float kGridWidth = 8.7f;
    static constexpr float kGridHeight = 6.5f;

    Attributes* attributes = nullptr;

    void Created() override;

    /// The figure of level `id` (1-30); an empty figure for any other id.
    static PuzzleFigure Figure(int id);
    /// The figure of level `id` on a screen of the given size in pixels; empty for an id outside 1-30.
    static LaidOutPuzzle Layout(int id, float screenWidth, float screenHeight);
    /// The same on the current screen.
    LaidOutPuzzle GeneratePuzzlePattern(int id) const;
};

}  // namespace game
