#pragma once
/// The rows a level of the Zevora du Vuzovoro is written in. Every level is one straight course along +z
/// between side walls at x 90 and x 110, split by the big mirror on x 100: she walks the left half, the twin
/// the right. A level file (Level01.cpp ... Level30.cpp) is nothing but these rows, in the order the level
/// is built. The order is part of the level: the level scripts find pads, switches, carriers and bridge
/// groups again by the order in which they were made.
///
/// Every row is one `Piece`. Positions, turns and scales are local to the parent: the partition named, or
/// the carrier (`on`) the piece rides on. A partition in place stands at the world origin, so a position in
/// a partition reads as a world position. Angles are degrees.

#include <cstdint>
#include <optional>
#include <span>

namespace game::course {

struct Point {
    float x = 0, y = 0, z = 0;
};

/// Euler angles in degrees, about x, y and z.
struct Angles {
    float x = 0, y = 0, z = 0;
};

/// A piece that hangs straight in its partition, not on a carrier.
constexpr int kInPartition = -1;

enum class Put : std::uint8_t {
    SideWalls,   // the pair of side rails at x 90 and x 110, from `at.z` on for `length`
    CrossWall,   // one plain rail across the whole course at `at.z`
    Gate,        // two see-through posts at `at.z`, leaning in from both sides
    SeeThrough,  // a see-through obstacle, in its partition or on carrier `on`
    Organ,       // an organ obstacle on carrier `on`
    Fence,       // an unseen wall: in its partition, on carrier `on`, or itself a carrier when `listed`
    Carrier,     // an empty object the level scripts move; in its partition, or on carrier `on`
    Pad,         // a teleport pad, in its partition or on carrier `on`
    SimpleSwitch,
    AdvancedSwitch,
    BridgeGroup,  // an empty holder of light bridges; it joins the bridge-group list
    Bridge,       // a light bridge in its partition, or in bridge group `on`
    Negative,     // a small negative energy; `ring` places a whole ring of them on carrier `on`
    Small,        // positive energies, +1, +3 and +10
    Medium,
    Large,
    AdoptSwitch,  // advanced switch `index` rides on carrier `on` from now on, where it stands
    ReshapeSide,  // side fence `index` of the bridge made last: centre `at`, then size `scale`
};

/// Rings of negative energies around a carrier, `radius` from its centre. Angles run from the carrier's
/// +z towards its -x in steps of 30 degrees.
enum class Ring : std::uint8_t {
    None,
    Flat12,     // all twelve steps, in the carrier's x-z plane
    Flat10,     // without the steps at 180 and 210 degrees
    Upright10,  // the same ten, in the carrier's x-y plane
    Upright8,   // eight in the x-y plane: the four axes at 2.5 and the diagonals at 1.75
    Flat7,      // seven in the x-z plane: the axes at 2.5 but the one behind, and the diagonals at 1.75
};

/// Which of a light bridge's four side fences stand.
struct Sides {
    bool front = false, left = false, back = false, right = false;
};
constexpr Sides kAllSides = {.front = true, .left = true, .back = true, .right = true};
constexpr Sides kLeftAndRight = {.left = true, .right = true};
constexpr Sides kAllButFront = {.left = true, .back = true, .right = true};
constexpr Sides kAllButBack = {.front = true, .left = true, .right = true};
constexpr Sides kFrontAndLeft = {.front = true, .left = true};

struct Piece {
    Put put = Put::Negative;
    Point at;
    Angles rot;
    Point scale = {1, 1, 1};
    /// The partition the piece stands in; for energies and partition builds, also the partition whose
    /// call places the row when the piece rides on a carrier.
    int partition = 0;
    int on = kInPartition;  // carrier index (bridge group index for bridges)
    int flags = 0;          // false script flags a carrier appends to the carriers' flag list
    float ref = 0;          // the height an energy in a partition bobs about
    float length = 0;       // side walls only
    Sides sides;            // bridges only
    bool listed = false;    // a fence that joins the carrier list itself
    bool hidden = false;    // switched off as soon as it is made
    Ring ring = Ring::None;
    float radius = 0;
    int index = 0;  // AdoptSwitch: the advanced switch; ReshapeSide: the fence (1 front ... 4 right)
};

constexpr Piece WallPair(float z, float length, int partition) {
    return {.put = Put::SideWalls, .at = {0, 0, z}, .partition = partition, .length = length};
}
constexpr Piece WallAcross(float z, int partition) {
    return {.put = Put::CrossWall, .at = {0, 0, z}, .partition = partition};
}
constexpr Piece GatePair(float z, int partition) {
    return {.put = Put::Gate, .at = {0, 0, z}, .partition = partition};
}

/// A thin upright plate beside a side wall, 0.75 wide and 2 high; `kAcross` turns it to face along z.
constexpr bool kAcross = true;
constexpr Piece Plate(Point at, int partition, bool across = false) {
    return {.put = Put::Fence,
            .at = at,
            .rot = {90, across ? 90.0f : 0.0f, 0},
            .scale = {0.75f, 0.0005f, 2},
            .partition = partition};
}

// ---------------------------------------------------------------------------------------------------------

struct Stars {
    int one = 0, two = 0, three = 0;
};

struct Setup {
    float time = 0;  // seconds on the hourglass
    int partitions = 0;
    float mirrorLength = 0;  // the big mirror runs from z 12 for this long
    float goalZ = 0;         // the destination stands on the mirror line at this z
    Stars stars;             // energy counts to beat for one, two and three stars
};

enum class Energies : std::uint8_t {
    Neither,
    PositiveOnly,
    NegativeThenPositive,
};

/// What a partition build does after parking the partition two behind and placing its own pieces.
struct Build {
    int partition = 2;
    Energies energies = Energies::NegativeThenPositive;
    std::optional<Point> airWall;  // empty: the air wall stays where it is
};

constexpr Point AirWallAt(float z) {
    return {100, 0.75f, z};
}
/// Out of play, under the course.
constexpr Point kSunkAirWall = {100, -500, 62};

/// Everything one level places, each list in creation order.
struct Level {
    Setup setup;
    std::span<const Point> checkpoints;  // checkpoint k asks for the build of partition k + 2
    std::span<const Piece> fixed;        // partitions 0 and 1, with the level
    std::span<const Piece> negative;     // by `partition`, the call that places them
    std::span<const Piece> positive;     // likewise
    std::span<const Piece> pads;
    std::span<const Piece> switches;  // simple switches first, then advanced ones
    std::span<const Piece> dynamic;   // carriers, bridges, fences and end plates, with the level
    std::span<const Build> builds;
    std::span<const Piece> buildPieces;  // by `partition`, the build that places them
};

const Level& Level01();
const Level& Level02();
const Level& Level03();
const Level& Level04();
const Level& Level05();
const Level& Level06();
const Level& Level07();
const Level& Level08();
const Level& Level09();
const Level& Level10();
const Level& Level11();
const Level& Level12();
const Level& Level13();
const Level& Level14();
const Level& Level15();
const Level& Level16();
const Level& Level17();
const Level& Level18();
const Level& Level19();
const Level& Level20();
const Level& Level21();
const Level& Level22();
const Level& Level23();
const Level& Level24();
const Level& Level25();
const Level& Level26();
const Level& Level27();
const Level& Level28();
const Level& Level29();
const Level& Level30();

/// The layout of Dizurevo level 1-30, or nothing for any other id.
const Level* CourseLayout(int levelId);

}  // namespace game::course
