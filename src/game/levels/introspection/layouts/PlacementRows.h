#pragma once
/// The rows levels 11-30 are written in. These levels mix more kinds of pieces than the first ten (organ
/// and glass obstacles on carriers, carriers on carriers, light-beam puzzles, falling cubes), and the order
/// of a partition build changes from level to level, so every row is one step of one kind, and a list of
/// rows is run top to bottom. The order is part of the level: the level scripts find pads, carriers, bridge
/// groups, empty groups and cubes again by the order in which they were made.
///
/// Positions are local to the parent (a partition in place stands at the world origin, so a position in a
/// partition reads as a world position); angles are degrees; an air wall's position is a world position.

#include <span>

#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/layouts/LayoutRows.h"

namespace game::layouts {

enum class Step {
    // pooled pieces: they are free again once their partition is parked
    Obstacle,
    StarOneWall,
    TransparentObstacle,
    OrganObstacle,  // with `joins`, the obstacle itself becomes the next carrier
    SmallPositive,  // energies: one at `at`, or one at each offset of `shape`
    MediumPositive,
    LargePositive,
    SmallNegative,

    // pieces made for the level, gone when it is cleared
    TransparentWall,  // with `joins`, the wall itself becomes the next carrier
    Pad,
    Switch,
    AdvancedSwitch,
    Hourglass,
    Carrier,      // an empty dynamic object with `flags` script flags
    BridgeGroup,  // an empty light bridge group
    Bridge,       // with `joins`, the bridge itself becomes the next bridge group
    EmptyGroup,
    Emitter,
    Mirror,
    IceCube,
    Door,

    // steps that make nothing
    NegativeEnergies,  // the partition build asks for its partition's negative energies here
    PositiveEnergies,  // ... and for its positive energies here
    AirWall,           // the air wall moves to `at` with scale `scale`
    ReshapeSide,       // side fence `target` (1-4) of the bridge made last: centre `at`, then size `scale`
    SwitchOff,         // pad `target` waits switched off
    Reparent,          // bridge-group entry `target` moves under `parent`, keeping where it stands
    Gravity,           // ice cube `target` starts to fall
    ParkGroup,         // empty group `target` goes to the parking place
};

/// A scale of (1, 1, length): walls and obstacles run along their forward axis.
constexpr Point Length(float length) {
    return {1, 1, length};
}

struct Row {
    int partition = 0;  // energy lists only: the partition whose energy call places the row
    Step step = Step::Obstacle;
    Point at;
    Angles rot;
    Point scale = {1, 1, 1};
    Parent parent = InPartition(0);
    bool joins = false;
    float ref = 0;  // energies: the height it floats about while it stands in a partition
    int flags = 0;  // carriers, bridge groups, empty groups and cubes
    Sides sides;    // bridges
    LightColor color = LightColor::Red;
    float angle = 0;      // mirrors: how far the face leans back
    bool falls = false;   // cubes: keeps its body, to fall once its partition is built
    bool listed = false;  // cubes: joins the cube list
    CubeContent content = CubeContent::Template;
    float durability = 100;        // doors
    std::span<const Point> shape;  // energies
    int target = 0;                // steps: the list entry or side they work on
};

/// What the build of one partition does, in order; energy steps call the level's energy lists.
struct PartitionBuild {
    int partition = 2;
    std::span<const Row> steps;
};

/// Everything one level of 11-30 places, each list in creation order.
struct SetLayout {
    Setup setup;
    std::span<const Point> checkpoints;  // checkpoint k asks for the build of partition k + 2
    std::span<const Row> start;          // partitions 0 and 1, before the others are lowered
    std::span<const PartitionBuild> builds;
    std::span<const Row> negative;
    std::span<const Row> positive;
    std::span<const Row> pads;
    std::span<const Row> switches;
    std::span<const Row> advancedSwitches;
    std::span<const Row> dynamic;
    std::span<const Row> reflection;
    std::span<const Row> hourglasses;
};

const SetLayout& Level11();
const SetLayout& Level12();
const SetLayout& Level13();
const SetLayout& Level14();
const SetLayout& Level15();
const SetLayout& Level16();
const SetLayout& Level17();
const SetLayout& Level18();
const SetLayout& Level19();
const SetLayout& Level20();
const SetLayout& Level21();
const SetLayout& Level22();
const SetLayout& Level23();
const SetLayout& Level24();
const SetLayout& Level25();
const SetLayout& Level26();
const SetLayout& Level27();
const SetLayout& Level28();
const SetLayout& Level29();
const SetLayout& Level30();

/// The layout of level 11-20, or nothing for any other id.
const SetLayout* SecondTenLayout(int levelId);
/// The layout of level 21-30, or nothing for any other id.
const SetLayout* ThirdTenLayout(int levelId);
/// What any walking level 1-30 sets before it places anything; nothing for another id.
const Setup* IntrospectionSetup(int levelId);

}  // namespace game::layouts
