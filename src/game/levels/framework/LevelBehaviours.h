#pragma once
/// What the level scripts of the walking worlds do each frame, as a few shared behaviours that a level's
/// constant rows drive. A level script is nothing but rows: pads in gated chains, switch reactions,
/// movers in gated blocks, the puzzle reward, the streaming of partitions, signs and light spots. The
/// script component dispatches on the level id to one `LevelScript` and hands it to `RunLevelScript` in
/// the frame order below; the rows address the objects that the level's layout made by their creation
/// index, and keep whatever they must remember in the flat flag lists, in the switches' flags and in the
/// poses of the objects, so that a rebuilt level starts over with nothing to reset.
///
/// A row reads, for instance:
///     {.gate = Built(3), .when = On(0), .action = SlideTo{.object = BridgeGroup(0), .to = {61, 2.75f, 64}}}
///     Spin{.object = 2, .axis = Axis::Forward, .speed = -60}
///     {.gate = Built(5), .chain = kPartition5Pads}
///
/// Order within a frame: stars, pads, switch reactions, movers, puzzle reward, streaming, signs, light
/// spots. Each behaviour runs to its end before the next, so a later one sees what an earlier one wrote.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <variant>

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterCanvas;
class LevelBackend;
class LevelObjectManager;
class Teleport;

namespace behaviours {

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

// ---------------------------------------------------------------------------------------------------------
// Pads: a pad in reach of her flies her to its target. In a chain the first pad in reach acts.

inline constexpr float kPadReach = 1.8f;
inline constexpr float kPadSpeed = 0.125f;
inline constexpr float kSlowPadSpeed = 0.075f;

inline constexpr float kWallPadReach = 1.9f;

/// What a pad does with the walls: puts both figures on one, takes them off, or neither. A wall is given
/// by the left reference point's place and turn; the right one stands at its mirror image across the big
/// mirror, turned the mirrored way, and the figures stand at `local` on both.
enum class WallStep { None, Enter, Leave };
struct WallAction {
    WallStep step = WallStep::None;
    Angles turn;
    Point at;
    Point local;
};

struct PadHop {
    int pad = 0;
    Point to;
    float speed = kPadSpeed;
    bool forceCamera = false;
    FlagWrite carrierFlag;  // written to dynamicObjectBooleanAttribute before the flight is asked for
    Figure figure = Figure::Character;  // the one it tests and flies
    float reach = kPadReach;
    Gate onlyIf = Always();      // a further condition for the pad to act
    FlagWrite secondFlag;        // written after carrierFlag
    WallAction wall;             // after the flags, before the flight
    bool worldSteering = false;  // from now on the figures on a wall are steered in world coordinates
};
struct PadBlock {
    Gate gate;
    std::span<const PadHop> chain;
};

// ---------------------------------------------------------------------------------------------------------
// Switch reactions: a gate, a test on one switch, and what happens while both hold.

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

/// Easing shares of the mirror world's switch reactions: a simple switch's, an advanced switch's.
inline constexpr float kSwitchEase = 2.15f;
inline constexpr float kToggleEase = 2.86f;

/// Which fence of a bridge (the bridge-side lookup's numbering): 1 front, 2 left, 3 back, 4 right.
inline constexpr int kFrontFence = 1;
inline constexpr int kBackFence = 3;

/// What happens once a slide with an arrival has arrived, in this order after the snap onto its target.
struct Arrival {
    float within = -1;         // arrives at this distance or nearer; below 0: never arrives
    int fenceOff = 0;          // a fence of the moved object that goes off (0 none)
    bool detach = false;       // she steps off whatever she rides
    bool showSkills = false;   // the three skill buttons come back
    bool clearSwitch = false;  // the condition's switch is reset, which ends the reaction for good
    int showSwitch = -1;       // a hidden simple switch that comes out (-1 none)
};

/// Eases an object's position toward a fixed point: read relative to its parent, written in the world.
struct SlideTo {
    ObjectRef object;
    Point to;
    float k = kEase;
    Arrival arrival;
};
/// She boards a ride: becomes a child of the object, keeping her pose; the switch's touch is taken.
struct Board {
    ObjectRef ride;
};

/// Where a switch sends an object, relative to its parent: any of a place, a heading and a length.
inline constexpr unsigned kKeepX = 1, kKeepY = 2, kKeepZ = 4;
struct Target {
    std::optional<Point> to;
    std::optional<float> yaw;      // rotation (0, yaw, 0)
    std::optional<float> stretch;  // scale (stretch, 1, 1)
    unsigned keep = 0;             // coordinates of `to` left as they are (kKeepX | ...)
    std::optional<Angles> rotation;
    bool keepPitch = false;  // `rotation` keeps the object's own pitch
    std::optional<Point> scale;
};
/// Eases an object toward a target.
struct Pose {
    ObjectRef object;
    Target target;
    float k = kSwitchEase;
};
/// An advanced switch's object, eased toward one target while the switch is on and the other while off.
struct TwoWay {
    ObjectRef object;
    Target on, off;
    float k = kToggleEase;
};
/// Pushes an object along its own forward axis at a steady speed until it is as far as `untilZ` (its own
/// z), then sets her down off it and resets the switch.
struct Advance {
    ObjectRef object;
    float speed = 0;
    float untilZ = 0;
};
/// Moves and stretches an object toward a target; once there it turns about its own up axis instead.
struct SpinOnArrival {
    ObjectRef object;
    Point to;
    float stretch = 1;
    float within = 0.05f;
    float speed = 120;
    float k = kSwitchEase;
};
/// An object's own coordinate strictly below a value.
struct Below {
    ObjectRef object;
    Axis axis = Axis::Y;
    float value = 0;
};
/// A second object that moves only while the first (and, where given, another) has gone far enough.
struct FollowOn {
    Below after;
    std::optional<Below> andAfter;
    Pose pose;
};
/// Brings a hidden object out.
struct Show {
    ObjectRef object;
};
/// Turns an object about its own axis once one of its own coordinates is past a value.
struct SpinPast {
    ObjectRef object;
    Axis axis = Axis::Z;
    float above = 0;
    SpinAxis spin = SpinAxis::Up;
    float speed = 0;
};
/// A ride down the course: it goes forward along world z, turning as it goes, faster past `faster`, until
/// `endZ`; there it eases onto `end` (kept coordinates as they are) and back to no turn.
struct Travel {
    ObjectRef object;
    float endZ = 0;
    float faster = 0;
    float speed = 0, fastSpeed = 0;
    SpinAxis spin = SpinAxis::Up;
    float turn = 0, fastTurn = 0;  // degrees a second
    Point end;
    unsigned keep = 0;
    float k = kToggleEase;
    float turnK = 1.43f;
};
/// Plates that an advanced switch flips: each visit lifts them, turns them half over and sets them down.
struct FlipPlate {
    int object = 0;
    Point raised, rest;
    Angles turned, unturned;  // the rotation it lands in with the turn flag set / clear
};
struct FlipPlates {
    int latch = 0, moving = 0, turn = 0;  // flags of dynamicObjectBooleanAttribute
    float liftedAbove = 3.99f;            // the first plate this high has been lifted
    std::span<const FlipPlate> plates;
    float k = kToggleEase;
};

using SwitchAction = std::variant<SlideTo, Board, Pose, TwoWay, Advance, SpinOnArrival, FollowOn, FlipPlates,
                                  Show, SpinPast, Travel>;

struct Reaction {
    Gate gate;
    SwitchCondition when;
    SwitchAction action;
    /// In a chain of simple switches driving one object, the one before: reset while this one acts, so
    /// that the object follows the last switch pressed (-1 none).
    int clears = -1;
};

// ---------------------------------------------------------------------------------------------------------
// Movers: carriers (dynamic objects) by index, flags of dynamicObjectBooleanAttribute by index. Positions
// are the carrier's own (relative to its parent) unless a row says otherwise.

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

/// A platform that tips under her: while its flag is set, she is full size (not flying) and her z lies in
/// [from, to], it eases toward a pitch of 20 degrees for every 9.5 she stands from its centre.
struct Leaning {
    int object = 0;
    int flag = 0;
    float centre = 0, from = 0, to = 0;
    float roll = 0;
    bool gravity = false;  // and her weight comes back on it
    float k = 0.71f;
};

/// What a moving surface hands to the left wall point while its flag is set, so that both figures ride.
enum class CopyKind { WorldRotation, LocalPosition, LocalPose, WorldPosition, WorldPose };
struct WallFollow {
    int object = 0;
    int flag = 0;
    CopyKind copy = CopyKind::WorldRotation;
};

/// The twin's side copy of a moving surface, while its flag is set: a turntable stands at the mirror
/// image turned the mirrored way; a roller keeps its place across the course and takes the other's z and
/// roll.
enum class TwinKind { Turntable, Roller };
struct TwinSurface {
    int object = 0;
    int of = 0;
    int flag = 0;
    TwinKind kind = TwinKind::Turntable;
};

using Mover = std::variant<Spin, Shuttle, Roller, ShuttleGroup, TriangleCycle, Swing, SwingGroup, RisingRow,
                           Drift, Rocker, Leaning, WallFollow, TwinSurface>;

struct MoverBlock {
    Gate gate;
    std::span<const Mover> movers;
};

// ---------------------------------------------------------------------------------------------------------
// The unlock puzzle's reward.

enum class RewardKind {
    None,
    EndlessSlide,  // the group eases toward its place for the rest of the level
    SlideAndOpen,  // ... and on arrival shows pads and opens a fence, once
    PadReveal,     // a hidden pad comes out two steps from her toward a carrier, once
    EndlessTurn,   // a carrier turns toward its pose for the rest of the level
};
inline constexpr float kRewardArrival = 0.05f;

struct PuzzleReward {
    RewardKind kind = RewardKind::None;
    Gate gate;
    int group = 0;  // the sliding entry of lightBridgeGroupTransfrom
    Point to;
    int opens = 0;  // the entry whose back fence goes off on arrival
    std::span<const int> padsShown;
    int carrier = 0;  // PadReveal: the pad comes out toward it; EndlessTurn: the one that turns
    Angles turnTo;    // EndlessTurn, relative to its parent
};

/// The unlock puzzle as the reward needs it. The component fills it from the puzzle's components.
struct PuzzleLink {
    bool* generatedPattern = nullptr;
    bool* unlockSuccess = nullptr;
    std::function<void(int levelId)> layOutFigure;
};

// ---------------------------------------------------------------------------------------------------------
// Streaming, signs and light spots.

inline constexpr float kCheckpointReach = 4.0f;

/// A checkpoint whose reach is wider than usual, where the course is wider than the usual reach and
/// walking round it would take her onto a floor that is not there yet.
struct WideCheckpoint {
    int partition = 0;
    float reach = kCheckpointReach;
};
struct Streaming {
    int lastPartition = 0;  // partitions 2 to this are brought in; below 2: nothing streams
    std::span<const WideCheckpoint> wider;
    /// Above 0: a partition is brought in only while she is less than this short of its checkpoint along
    /// the course (the mirror world's straight courses), and nothing else is looked at.
    float window = 0;
};

inline constexpr float kSignEase = 2.86f;
struct SignRow {
    int sign = 0;
    int partition = 0;
    Point trigger;
    float reach = 8.0f;
    Point to;
};

inline constexpr float kLightSpotReach = 1.75f;
enum class LightChange { Restore = 1, Dim = 2 };  // the numbers the interface's light ramp takes
struct LightSpot {
    LightChange change = LightChange::Dim;
    Point at;
    Figure figure = Figure::Character;
};

/// The mirror world's end of the twin's half: once the character is past it, the twin is switched off and
/// the air wall closes the course behind the character. Below 0: the level has none.
struct MirrorEndLine {
    float z = -1;
};
inline constexpr float kMirrorEndMargin = 0.25f;

// ---------------------------------------------------------------------------------------------------------

/// Everything a level does while it runs, each list in the order it is tested.
struct LevelScript {
    std::span<const PadBlock> pads;
    std::span<const Reaction> reactions;
    std::span<const MoverBlock> movers;
    PuzzleReward puzzle;
    Streaming streaming;
    std::span<const SignRow> signs;
    std::span<const LightSpot> lights;
    MirrorEndLine mirrorEnd;  // after the movers
};

/// What the behaviours work on in one frame.
struct Frame {
    LevelObjectManager& objects;
    engine::Transform& character;
    engine::Transform* twin = nullptr;       // the mirror world's second figure
    LevelBackend* backend = nullptr;         // the walls' entry and exit
    engine::Transform* wallPoint = nullptr;  // the left wall reference point
    float dt = 0;
    int levelId = 0;
    Teleport* teleport = nullptr;
    CharacterCanvas* canvas = nullptr;
    bool* characterLocked = nullptr;  // the character ignores the joystick
    PuzzleLink puzzle;
    std::function<void(int partition)> buildPartition;
};

// ---- the star display ----

/// The star requests for a count against the three thresholds, given the HUD stars' scales: ids 1-3
/// show star 1-3, 4-6 hide it, in the order they are made. Stars need strictly more than a threshold.
struct StarRequests {
    std::array<int, 6> ids{};
    int count = 0;
};
/// Landing exactly on the second or third threshold: the walking world shows the stars below it, as a +3 or
/// +10 may jump over a threshold; the mirror world changes nothing at an equal count.
enum class StarsOnEqual { ShowPassed, Keep };
StarRequests EvaluateStars(int collected, int one, int two, int three, std::array<float, 3> starScales,
                           StarsOnEqual onEqual = StarsOnEqual::ShowPassed);

// ---- the behaviours, each one frame ----

bool GateOpen(const Frame& frame, Gate gate);
/// The turn of `degrees` about one of an object's own axes, as Euler angles for `Transform::Rotate`.
engine::Vec3 SpinDegrees(SpinAxis axis, float degrees);
bool PartitionBuilt(const LevelObjectManager& objects, int partition);
/// Null for an index past its list or an object that is gone.
engine::Transform* Resolve(const LevelObjectManager& objects, ObjectRef ref);

void RunPads(const Frame& frame, std::span<const PadBlock> blocks);
void RunReactions(const Frame& frame, std::span<const Reaction> reactions);
void RunMovers(const Frame& frame, std::span<const MoverBlock> blocks);
void RunPuzzleReward(const Frame& frame, const PuzzleReward& reward);
void RunStreaming(const Frame& frame, const Streaming& streaming);
void RunSigns(const Frame& frame, std::span<const SignRow> signs);
void RunLightSpots(const Frame& frame, std::span<const LightSpot> spots);
void RunMirrorEnd(const Frame& frame, MirrorEndLine line);

/// Pads, reactions, movers, the mirror end line, puzzle reward, streaming, signs, light spots, in that order
/// (the stars are the component's, since they go through the run controller).
void RunLevelScript(const Frame& frame, const LevelScript& script);

}  // namespace behaviours
}  // namespace game
