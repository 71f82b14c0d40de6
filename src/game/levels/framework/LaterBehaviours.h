#pragma once
/// The behaviours that only levels 11-30 of the Vavero ro Zavizadedovoz need, beside the shared ones of
/// LevelBehaviours.h: rides on a carrier that follows a moving bridge, bridges that extend one after
/// another, chains of sinking or sliding blocks, a turntable, toggles on the spinning switches, lifts and
/// relays that carry her, a cascade, see-saws, platforms that close, tilt or tip over, and what a melted
/// ice cube lets out. They keep to the same rule: constant rows per level, objects by creation index,
/// memory only in the level's flag lists, its switches and the poses of its objects.
///
/// A row reads, for instance:
///     {.gate = Built(3), .when = On(2), .action = CarrierTravel{.carrier = 5, .group = 1, .to = {21, 12,
///     144}}} Parenting{.rules = kLiftTwo}
///
/// The later scripts run: pads, reactions, movers, ice cubes, puzzle reward, streaming, camera cues, light
/// spots (the first ten's pads, reward, streaming and spots are the shared ones).

#include <limits>

#include "game/levels/framework/LevelBehaviours.h"

namespace game::behaviours {

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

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
// Switch reactions of the later levels.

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
constexpr When Whenever() {
    return {};
}
constexpr When OnSwitch(int i) {
    return {.test = LaterTest::On, .index = i};
}
constexpr When Touching(int i) {
    return {.test = LaterTest::Touch, .index = i};
}

/// A slide written relative to the parent (a slide that SlideTo writes in the world).
struct SlideLocal {
    ObjectRef object;
    Point to;
    float k = kEase;
};
/// An eased turn toward fixed Euler angles, of the world rotation or the one relative to the parent.
struct TurnTo {
    ObjectRef object;
    Angles to;
    float k = kEase;
    bool world = false;
};
struct SetLocal {
    ObjectRef object;
    Point at;
};
/// The object's own scene object is switched off (a wall that would stand in her way).
struct Deactivate {
    ObjectRef object;
};
struct ScaleTo {
    ObjectRef object;
    Point to;
    float k = kEase;
};
/// Puts one object on another's world position (plus an offset) and, if asked, its world rotation.
struct Follow {
    ObjectRef follower;
    ObjectRef leader;
    Point offset;
    bool rotation = false;
};
/// She is attached to the object and the skill buttons go; the switch's touch is taken.
struct Mount {
    ObjectRef ride;
    bool hideSkills = true;
};
/// The skill buttons go and the switch's touch is taken (a bridge is about to extend).
struct HideSkills {};
/// Boarding a ride on a carrier: the carrier is put where the bridge group stands and she is attached to
/// it, so that the carrier, following the group, carries her; the skill buttons go.
struct CarrierBoard {
    int carrier = 0;
    int group = 0;
    bool frontFenceOn = false;
};
/// The group travels and the carrier follows it. While `eased` holds on the group's position the group
/// eases (k), otherwise it goes straight at `speed` units a second. Arrived within `within`: both are put
/// on the target, then the group's back fence goes and she steps off (unless `stays`), the skill buttons
/// return and the switch is reset.
struct CarrierTravel {
    int carrier = 0;
    int group = 0;
    Point to;
    float k = kEase;
    float within = 0.025f;
    bool stays = false;
    Test eased;  // None: eased all the way
    float speed = 2;
};
/// A bridge group slides to its slot; arrived, the fence at the back of the one before it goes, she is
/// free, the buttons return and the switch is reset.
struct Extend {
    int group = 0;
    Point to;
    int opens = 0;  // the bridge group whose back fence goes
};
/// Carriers started one after another: a link moves (Slide W) while the link before it passes its test.
struct ChainLink {
    int carrier = 0;
    Point to;
    int partner = -1;  // moves with it, toward its own target
    Point partnerTo;
    Test startsWhen;  // on the previous link's carrier
};
struct Chain {
    std::span<const ChainLink> links;
    bool nested = false;  // a failed test stops the links after it and the end test
    Test endWhen;         // on the last link's carrier: resets the switch
};
/// She rides a carrier that turns (in the world) toward `to`; once its yaw is within the window the turn
/// ends: set exactly, she steps off, the front fence of bridge group `opens` goes, the buttons return,
/// the switch is reset.
struct Turntable {
    int carrier = 0;
    Angles to;
    float k = 0.71f;
    float yawFrom = 0, yawTo = 0;  // open window
    int opens = 0;
};
/// Eases an object toward one of two poses by the state of a spinning switch (or four by two switches:
/// off-off, off-on, on-on, on-off of switches `first` and `second`).
struct Toggle {
    ObjectRef object;
    int first = 0;
    int second = -1;
    bool turn = true;                // a turn relative to the parent, else a slide relative to it
    std::array<Angles, 4> turnTo{};  // by state; one switch: [0] off, [1] on
    std::array<Point, 2> slideTo{};  // one switch: [0] off, [1] on
    float k = kEase;
};

using LaterAction =
    std::variant<SlideTo, Board, SlideLocal, TurnTo, SetLocal, Deactivate, ScaleTo, Follow, Mount, HideSkills,
                 CarrierBoard, CarrierTravel, Extend, Chain, Turntable, Toggle, Spin>;

struct LaterReaction {
    Gate gate;
    When when;
    LaterAction action;
};

// ---------------------------------------------------------------------------------------------------------
// Movers of the later levels. Her z is her world z in 11-20 and her own (local) z in 21-30; rows say which.

/// Whom she is attached to in a stretch of the course. The first rule whose stretch holds is the only one
/// looked at; it attaches her to `carrier` (-1: clears her parent) if her parent suits `need`.
enum class Need { Any, NoParent, HasParent };
struct ParentRule {
    float zFrom = -kNoLimit, zTo = kNoLimit;  // from included, to excluded
    int carrier = -1;
    Need need = Need::Any;
};
struct Parenting {
    std::span<const ParentRule> rules;
    bool localZ = false;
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

/// A platform that tilts toward where she stands once she has landed on its mark.
struct SeeSaw {
    int object = 0;
    int armFlag = 0;
    Point landing;
    Axis side = Axis::Z;
    float low = 0, high = 0;
    int firstFlag = 0, secondFlag = 0;
    Angles first, second;  // world rotations
    float k = 0.71f;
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

/// Once set off, a flag keeps an object turning toward its place.
struct LatchedTurn {
    int object = 0;
    int flag = 0;
    bool relative = false;  // her world z within `mark` before the object's, else her own z past `mark`
    float mark = 0;
    Angles to;
    bool world = false;
    float k = kEase;
};
/// While her own z is past a mark the object eases toward a place or a rotation.
struct PassingMove {
    int object = 0;
    float mark = 0;
    bool inclusive = false;
    bool turn = false;
    Point to;
    Angles toAngles;
    float k = 7.14f;
};
/// Once she has passed, a pair (or one) is put at its start and closes in.
struct Closing {
    int a = 0, b = -1;
    float mark = 0;
    Test arm;  // on a
    Point putA, putB;
    Test go;  // on a
    Point toA, toB;
    float k = 3.57f;
};
/// A platform that leans along its length as she walks its centre strip.
struct Tilt {
    int object = 0;
    float xFrom = 0, xTo = 0;
    float zFrom = 0, zTo = 0;
    float low = 80, high = 100;  // pitch at zFrom and zTo; off the strip: high
    float k = kEase;
};
/// Her height on an upper floor is held to a cap that a flag chooses, unless she is flying.
struct HeightCap {
    int flag = 0;
    float whenSet = 0, whenClear = 0;
};
/// While every watched cube (and carrier) is below a height, one object is held level and another tips.
struct IceDrop {
    std::span<const int> cubes;
    int carrier = -1;
    float below = 0;
    int held = 0;
    int tips = 0;
    Angles tipTo;
    float k = kEase;
};
struct SpinGroup {
    int group = 0;
    SpinAxis axis = SpinAxis::Up;
    float speed = 0;
};

using LaterMover = std::variant<Spin, Shuttle, ShuttleGroup, Parenting, Cascade, SeeSaw, SwingPair,
                                LatchedTurn, PassingMove, Closing, Tilt, HeightCap, IceDrop, SpinGroup>;
struct LaterMoverBlock {
    Gate gate;
    std::span<const LaterMover> movers;
    int orBuilt = -1;  // the block runs as well while this partition is in place
};

// ---------------------------------------------------------------------------------------------------------
// Ice cubes: what a melted cube lets out, once (its flag).

enum class Content { SmallPositive, MediumPositive, LargePositive, SmallNegative, Hourglass, Switch, Lift };
struct Release {
    Content content = Content::SmallPositive;
    Point at;         // in the partition
    int carrier = 0;  // Lift: the carrier put at `at`
};
struct CubeRelease {
    int cube = 0;
    int flag = 0;
    std::span<const Release> contents;
    bool atLanding = false;  // x and z where the cube came down (or melted, if it never did)
};
struct CubeGroup {
    int partition = -1;  // -1: no partition test
    int placeIn = -1;    // the partition the contents go in; -1: the one tested
    std::span<const CubeRelease> cubes;
};
/// Cubes that give a random gift, with the switch (or two) that the group always ends up giving.
struct GiftCube {
    int cube = 0;
    int flag = 0;
    float x = 0, z = 0;
};
struct GiftGroup {
    int partition = 0;
    std::span<const GiftCube> cubes;
    int switchFlag = 0;
    int secondSwitchFlag = -1;
    float energyY = 0.7f;
};

// ---------------------------------------------------------------------------------------------------------
// Camera cues: zones that switch the camera between its overview and its play view.

inline constexpr float kCameraZoneReach = 4.0f;
struct CameraZone {
    Point at;
    int state = 0;
    Gate gate;
    When when;  // Always unless the zone waits for a switch
    std::span<const int> parksGroups;
};

// ---------------------------------------------------------------------------------------------------------

/// A later level: the shared rows (pads, puzzle reward, streaming, light spots), then its own.
struct LaterScript {
    LevelScript shared;
    std::span<const LaterReaction> reactions;
    std::span<const LaterMoverBlock> movers;
    std::span<const CubeGroup> cubes;
    std::span<const GiftGroup> gifts;
    std::span<const CameraZone> camera;
};

/// What the later behaviours need beyond the shared frame.
struct LaterFrame {
    const Frame& frame;
    int* cameraState = nullptr;                 // the camera rig's transition state
    std::function<float(float, float)> random;  // both ends included
};

bool Holds(const LaterFrame& frame, const When& when);

void RunLaterReactions(const LaterFrame& frame, std::span<const LaterReaction> reactions);
void RunLaterMovers(const LaterFrame& frame, std::span<const LaterMoverBlock> blocks);
void RunIceCubes(const LaterFrame& frame, std::span<const CubeGroup> cubes, std::span<const GiftGroup> gifts);
void RunCameraZones(const LaterFrame& frame, std::span<const CameraZone> zones);

/// Pads, reactions, movers, ice cubes, puzzle reward, streaming, camera cues, light spots.
void RunLaterScript(const LaterFrame& frame, const LaterScript& script);

}  // namespace game::behaviours
