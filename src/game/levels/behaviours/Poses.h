#pragma once
/// What a switch does to an object it moves: slides, turns, stretches and shows, eased toward a target
/// while the switch holds. (Rides, which carry her, are in Rides.h.)

#include <optional>
#include <span>

#include "game/levels/behaviours/Rows.h"

namespace game::behaviours {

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
struct ObjectBelow {
    ObjectRef object;
    Axis axis = Axis::Y;
    float value = 0;
};
/// A second object that moves only while the first (and, where given, another) has gone far enough.
struct FollowOn {
    ObjectBelow after;
    std::optional<ObjectBelow> andAfter;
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

}  // namespace game::behaviours
