#pragma once
/// The rows a level of the first ten is written in. A level file (Level01.cpp ... Level10.cpp) is nothing but
/// these rows, in the order the level is built: the order is part of the level, because the level scripts
/// find pads, carriers, bridge groups and signs again by the order in which they were made.
///
/// Positions are local to the parent (a partition in place stands at the world origin, so a position in a
/// partition reads as a world position); angles are degrees. `Point` and `Angles` are plain so that every
/// row can be a compile-time constant.

#include <optional>
#include <span>

namespace game::layouts {

struct Point {
    float x = 0, y = 0, z = 0;
};

/// Euler angles in degrees, about x, y and z.
struct Angles {
    float x = 0, y = 0, z = 0;
};

constexpr Angles Yaw(float degrees) {
    return {0, degrees, 0};
}

/// A placement that hangs straight in its partition, not on a carrier or a bridge group.
constexpr int kInPartition = -1;

// ---------------------------------------------------------------------------------------------------------
// Setup

struct Stars {
    int one = 0, two = 0, three = 0;
};

/// Where the air wall stands: a world position and yaw, and its scale.
struct AirWall {
    Point at;
    float yaw = 0;
    Point scale = {1.5f, 1, 1};
};

/// What the level sets before anything is placed, and the one puzzle switch of the level.
struct Setup {
    float timeLimit = 0;  // seconds on the hourglass
    int partitions = 0;
    Stars stars;
    AirWall firstAirWall;
    Point puzzleSwitch;
    int puzzleSwitchPartition = 0;
    Point goal;  // the destination marker, in world space
};

// ---------------------------------------------------------------------------------------------------------
// Walls: pooled rails that run from `from` along their yaw for `length`.

enum class WallKind {
    Plain,    // the plain obstacle pool
    StarOne,  // the star-one obstacle pool
};

struct Wall {
    WallKind kind = WallKind::Plain;
    Point from;
    float yaw = 0;
    float length = 1;
    int partition = 0;  // 0 and 1 are placed with the level, the rest when their partition is built
};

// ---------------------------------------------------------------------------------------------------------
// Partition builds: what a partition build does after its walls.

enum class EnergyCalls {
    None,
    PositiveOnly,          // the positive energies of the partition only
    PositiveThenNegative,  // positive, then negative energies and their carriers
};

struct Build {
    int partition = 2;
    EnergyCalls energies = EnergyCalls::PositiveThenNegative;
    std::optional<AirWall> airWall;  // empty: the air wall stays where the previous step put it
};

// ---------------------------------------------------------------------------------------------------------
// Energies. `partition` is the partition whose energy call places the row; the row hangs in that partition
// unless `carrier` names a carrier (an index in the level's carrier list).

enum class PositiveKind {
    Small,   // +1
    Medium,  // +3
    Large,   // +10
};

struct PositiveRow {
    int partition = 0;
    PositiveKind kind = PositiveKind::Small;
    Point at;
    float ref = 0;  // the height it floats about while it stands in a partition
    int carrier = kInPartition;
};

enum class NegativeStep {
    Energy,     // one small negative energy at `at`
    Carrier,    // a new empty carrier in the partition, at `at` turned by `rot`, with `flags` script flags
    Formation,  // one small negative energy at each offset of formation `formation`, on `carrier`
};

struct NegativeRow {
    int partition = 0;
    NegativeStep step = NegativeStep::Energy;
    Point at;
    float ref = 0;
    int carrier = kInPartition;
    Angles rot;
    int flags = 0;
    int formation = 0;
};

/// The offsets of the energy formations that carriers hold, numbered from 1; defined in Formations.cpp.
std::span<const Point> FormationOffsets(int number);

// ---------------------------------------------------------------------------------------------------------
// Pads, switches and signs: made once with the level, each straight in its partition.

struct Pad {
    Point at;
    float yaw = 0;  // the direction the pad sends her off in
    int partition = 0;
};

struct Switch {
    Point at;
    int partition = 0;
};

/// A direction sign waits below the floor until she comes near.
struct Sign {
    Point at;
    float yaw = 0;
    int partition = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Light bridges, bridge groups and the one transparent wall of the first level, in one list because their
// order decides the bridge-group indices.

/// Which of a bridge's four side fences are on.
struct Sides {
    bool front = false, left = false, back = false, right = false;
};
constexpr Sides kAllSides = {.front = true, .left = true, .back = true, .right = true};
constexpr Sides kLeftAndRight = {.left = true, .right = true};
constexpr Sides kAllButFront = {.left = true, .back = true, .right = true};
constexpr Sides kAllButBack = {.front = true, .left = true, .right = true};
constexpr Sides kAllButLeft = {.front = true, .back = true, .right = true};

/// The side fences of a bridge, as the bridge-side lookup numbers them.
enum class Side {
    Front = 1,
    Left = 2,
    Back = 3,
    Right = 4,
};

enum class BridgeStep {
    Group,            // an empty bridge group in `partition`; it joins the bridge-group list
    Bridge,           // a bridge in `partition`, or on bridge group `group`
    ListedBridge,     // a bridge in `partition` that joins the bridge-group list itself
    TransparentWall,  // an unseen wall in `partition`
    Reshape,          // reshape side `side` of the bridge made just before: centre `at`, then size `scale`
};

struct BridgeRow {
    BridgeStep step = BridgeStep::Bridge;
    Point at;
    Angles rot;
    Point scale = {1, 1, 1};
    Sides sides;
    int partition = 0;
    int group = kInPartition;
    Side side = Side::Front;
};

// ---------------------------------------------------------------------------------------------------------

/// Everything one level of the first ten places, each list in creation order.
struct LevelLayout {
    Setup setup;
    std::span<const Point> checkpoints;  // checkpoint k asks for the build of partition k + 2
    std::span<const Wall> walls;
    std::span<const Build> builds;
    std::span<const PositiveRow> positive;
    std::span<const NegativeRow> negative;
    std::span<const Pad> pads;
    std::span<const int> padsSwitchedOff;  // switched off, in this order, once every pad is made
    std::span<const Switch> switches;
    std::span<const BridgeRow> bridges;
    std::span<const Sign> signs;
};

const LevelLayout& Level01();
const LevelLayout& Level02();
const LevelLayout& Level03();
const LevelLayout& Level04();
const LevelLayout& Level05();
const LevelLayout& Level06();
const LevelLayout& Level07();
const LevelLayout& Level08();
const LevelLayout& Level09();
const LevelLayout& Level10();

/// The layout of level 1-10, or nothing for any other id.
const LevelLayout* FirstTenLayout(int levelId);

}  // namespace game::layouts
