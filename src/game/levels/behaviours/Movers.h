#pragma once
/// Movers: carriers (dynamic objects) by index, flags of dynamicObjectBooleanAttribute by index, that
/// move on their own every frame their block's gate holds. Positions are the carrier's own (relative to
/// its parent) unless a row says otherwise. A row whose carrier or flag the layout has not made is passed
/// over. The platforms that answer to her are in Platforms.h, her rides in Rides.h.

#include <array>
#include <span>
#include <variant>

#include "game/levels/behaviours/Frame.h"
#include "game/levels/behaviours/Platforms.h"
#include "game/levels/behaviours/Rides.h"

namespace game::behaviours {

struct Spin {
    int object = 0;
    SpinAxis axis = SpinAxis::Forward;
    float speed = 0;  // degrees a second, signed
};

/// Back and forth along one axis of a fixed line, aiming just past the bound it heads for.
struct Shuttle {
    int object = 0;
    Axis axis = Axis::X;
    float low = 0, high = 0;
    Point line;  // the other two coordinates are taken from here
    int flag = 0;
    float setTarget = 0, clearTarget = 0;  // where it heads while the flag is set / clear
    float k = kEase;
};

/// A shuttle along x that steps a fixed amount every frame and rolls as it goes.
struct Roller {
    int object = 0;
    float low = 0, high = 0;
    Point line;
    int flag = 0;
};

struct GroupMember {
    int object = 0;
    Point atHigh, atLow;           // where it is put when the leader passes the high / low bound
    Point toWhenSet, toWhenClear;  // where it heads while the flag is set / clear
};
/// Several carriers flipped together by the first member, the leader.
struct ShuttleGroup {
    Axis axis = Axis::X;
    float low = 0, high = 0;
    int flag = 0;
    float k = kEase;
    std::span<const GroupMember> members;
};

/// Three carriers going round three corners, each a corner ahead of the one before.
struct TriangleCycle {
    std::array<int, 3> members{};
    std::array<int, 3> flags{};
    std::array<Point, 3> corners{};
    float k = kEase;
};

/// Turns back and forth between two world rotations that differ in one Euler angle; arriving in a
/// window round either end snaps onto it and turns the flag over.
struct Swing {
    int object = 0;
    Axis angle = Axis::Y;  // the Euler angle that swings, read in [0, 360)
    Angles nearEnd, farEnd;
    float window = 1;  // degrees either side of an end
    int flag = 0;      // set: heading for the far end
    float k = kEase;
};

struct SwingMember {
    int object = 0;
    float atHigh = 0, atLow = 0;           // the yaw it is put at when the leader passes the high / low bound
    float toWhenSet = 0, toWhenClear = 0;  // the yaw it turns toward while the flag is set / clear
};
/// Several carriers turned back and forth about the vertical under one flag, the first member leading:
/// its world yaw in [0, 360) strictly past a bound puts every member at its yaw for that bound and turns
/// the flag over. Members turn by the shorter way, so one may swing through north.
struct SwingGroup {
    float low = 0, high = 0;
    int flag = 0;
    float k = kEase;
    std::span<const SwingMember> members;
};

/// A row of carriers that rise and fall in turn, each setting off once the one before it is far enough
/// on its way. They turn only when the first and the last have both passed the bound they head for; with
/// the flag clear they head for the low end.
struct RisingRow {
    std::span<const int> objects;  // first to last; they keep their other two coordinates
    Axis axis = Axis::Y;
    float low = 0, high = 0;  // the heights they are put at when they turn
    float lowTarget = 0, highTarget = 0;
    std::span<const float> risingAfter;   // member i + 1 rises while member i is above this
    std::span<const float> fallingAfter;  // member i + 1 falls while member i is below this
    int flag = 0;
    float k = kEase;
};

/// Drifts along one axis at a steady speed, turning round (with no snap) once strictly past a bound; with
/// the flag set it goes toward the low end.
struct Drift {
    int object = 0;
    Axis axis = Axis::Z;
    float low = 0, high = 0;
    int flag = 0;
    float speed = 0;
};

/// Rocks about its own x between two pitches: a pitch in the ten degrees past the `up` end (or before the
/// `down` end, read in [0, 360)) puts it on that end and turns the flag over; with the flag set it heads
/// just past the down end. It keeps its roll.
struct Rocker {
    int object = 0;
    float up = 0, down = 0;
    float roll = 0;
    int flag = 0;
    float k = 1.43f;
};

/// Four blocks on four lines leave for the low end one after another and come back the same way.
struct Cascade {
    std::array<int, 4> blocks{};
    std::array<float, 4> lineZ{};
    float y = 0;
    float low = 0, high = 0;
    float startLow = 0, startHigh = 0;  // the next block leaves once the one before has passed this
    int phaseFlag = 0;
    std::array<int, 4> flags{};
    float k = 2.86f;
};

/// One or two objects turning back and forth between windows of one Euler angle.
enum class FlagOp { Clear, Set, Invert };
struct SwingWindow {
    float from = 0, to = 0;  // open; from > to wraps round 360
    FlagOp op = FlagOp::Invert;
    Angles a, b;  // where the two objects are put
};
struct SwingPair {
    int a = 0;
    int b = -1;
    bool world = false;
    Axis angle = Axis::Y;
    SwingWindow first, second;  // tested in this order
    int flag = 0;
    Angles aWhenSet, bWhenSet, aWhenClear, bWhenClear;
    float ka = kEase, kb = kEase;
};

struct SpinGroup {
    int group = 0;
    SpinAxis axis = SpinAxis::Up;
    float speed = 0;
};

// ---------------------------------------------------------------------------------------------------------
// The blocks of the first ten levels and the mirror world, and of the later levels.

using Mover = std::variant<Spin, Shuttle, Roller, ShuttleGroup, TriangleCycle, Swing, SwingGroup, RisingRow,
                           Drift, Rocker, Leaning, WallFollow, TwinSurface>;

struct MoverBlock {
    Gate gate;
    std::span<const Mover> movers;
};

using LaterMover = std::variant<Spin, Shuttle, ShuttleGroup, Parenting, Cascade, SeeSaw, SwingPair,
                                LatchedTurn, PassingMove, Closing, Tilt, HeightCap, IceDrop, SpinGroup>;
struct LaterMoverBlock {
    Gate gate;
    std::span<const LaterMover> movers;
    int orBuilt = -1;  // the block runs as well while this partition is in place
};

void RunMovers(const Frame& frame, std::span<const MoverBlock> blocks);
void RunLaterMovers(const LaterFrame& frame, std::span<const LaterMoverBlock> blocks);

}  // namespace game::behaviours
