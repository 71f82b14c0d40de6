#pragma once
/// How a row of a level script names what it works on and when it acts. A level script is nothing but
/// constant rows; they address the objects that the level's layout made by their creation index and keep
/// whatever they must remember in the flat flag lists, in the switches' flags and in the poses of the
/// objects, so that a rebuilt level starts over with nothing to reset.

#include <limits>

namespace game::behaviours {

/// Plain so that every row can be a compile-time constant.
struct Point {
    float x = 0, y = 0, z = 0;
};
struct Angles {
    float x = 0, y = 0, z = 0;
};

/// Easing share per second that most motions use.
inline constexpr float kEase = 2.14f;
/// A partition root counts as in place while its local height is above this.
inline constexpr float kBuiltHeight = -10;
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// ---------------------------------------------------------------------------------------------------------
// Addressing

/// A level list, by the order in which the layout made its entries.
enum class List {
    BridgeGroup,  // lightBridgeGroupTransfrom
    Carrier,      // dynamicObjectTransfrom
    EmptyGroup,   // emptyGroupTransfrom
    Pad,          // teleportTransfrom
};

struct ObjectRef {
    List list = List::BridgeGroup;
    int index = 0;
};
constexpr ObjectRef BridgeGroup(int i) {
    return {List::BridgeGroup, i};
}
constexpr ObjectRef Carrier(int i) {
    return {List::Carrier, i};
}
constexpr ObjectRef EmptyGroup(int i) {
    return {List::EmptyGroup, i};
}
constexpr ObjectRef PadObject(int i) {
    return {List::Pad, i};
}

enum class Axis { X, Y, Z };
/// Spins turn about the object's own axis: forward (local z), up (local y), left or right (local -x, x).
enum class SpinAxis { Forward, Up, Left, Right };

/// When a row is looked at.
enum class GateKind {
    Always,
    Built,          // partition `index` is in place
    PadShown,       // pad `index`'s own object is active
    BuiltNoFlight,  // partition `index` is in place and no pad flight is under way
    BuiltEither,    // partition `index` or partition `other` is in place
    CarrierShown,   // carrier `index`'s own object is active
};
struct Gate {
    GateKind kind = GateKind::Always;
    int index = 0;
    int other = 0;
};
constexpr Gate Always() {
    return {};
}
constexpr Gate Built(int partition) {
    return {GateKind::Built, partition};
}
constexpr Gate PadShown(int pad) {
    return {GateKind::PadShown, pad};
}
constexpr Gate BuiltNoFlight(int partition) {
    return {GateKind::BuiltNoFlight, partition};
}
constexpr Gate BuiltEither(int partition, int other) {
    return {GateKind::BuiltEither, partition, other};
}
constexpr Gate CarrierShown(int carrier) {
    return {GateKind::CarrierShown, carrier};
}

/// Which of the two figures a row looks at. In the mirror world the twin walks the right half as the
/// character's mirror image; a row for the twin tests her and flies her, and the character follows.
enum class Figure { Character, Twin };

/// A flag of one of the flat flag lists, and the value a row writes to it.
struct FlagWrite {
    int index = -1;  // -1: none
    bool value = false;
};

/// A comparison of one coordinate of a carrier's own position (relative to its parent) with a value.
enum class Compare { None, Below, AtMost, Above, AtLeast };
struct Test {
    Compare compare = Compare::None;  // None: always holds
    Axis axis = Axis::X;
    float value = 0;
};
constexpr Test Below(Axis a, float v) {
    return {Compare::Below, a, v};
}
constexpr Test AtMost(Axis a, float v) {
    return {Compare::AtMost, a, v};
}
constexpr Test Above(Axis a, float v) {
    return {Compare::Above, a, v};
}
constexpr Test AtLeast(Axis a, float v) {
    return {Compare::AtLeast, a, v};
}

// ---------------------------------------------------------------------------------------------------------
// Which switch a reaction waits for.

enum class SwitchTest {
    On,      // the simple switch has gone off (switchState)
    Touch,   // she is touching it (triggered)
    Turned,  // an advanced switch, whichever way it stands: the action reads it
};
struct SwitchCondition {
    SwitchTest test = SwitchTest::On;
    int index = 0;
};
constexpr SwitchCondition On(int i) {
    return {SwitchTest::On, i};
}
constexpr SwitchCondition Touch(int i) {
    return {SwitchTest::Touch, i};
}
constexpr SwitchCondition Turned(int i) {
    return {SwitchTest::Turned, i};
}
enum class LaterTest {
    Always,       // no switch: acts whenever its gate holds (toggles, followers)
    On,           // the simple switch `index` has gone off (and exists)
    Touch,        // she is touching the simple switch `index`
    InPartition,  // the simple switch that hangs in partition `index` (one a cube let out there) has gone off
};

/// A stretch of the switch's own position, x and z: from included, to excluded.
struct Spot {
    float xFrom = -kNoLimit, xTo = kNoLimit;
    float zFrom = -kNoLimit, zTo = kNoLimit;
};

struct When {
    LaterTest test = LaterTest::Always;
    int index = 0;
    int unlessOn = -1;      // ... and this simple switch has not gone off
    int cubeFlag = -1;      // ... and this flag of iceCubeBooleanAttribute is set (looked at first)
    int minSwitches = 0;    // ... and at least this many simple switches exist
    Spot spot;              // ... and the switch floated in this stretch
    int guardCarrier = -1;  // ... and this carrier passes `guard`
    Test guard;
};
constexpr When OnSwitch(int i) {
    return {.test = LaterTest::On, .index = i};
}
constexpr When Touching(int i) {
    return {.test = LaterTest::Touch, .index = i};
}

}  // namespace game::behaviours
