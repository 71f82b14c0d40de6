#pragma once
/// Platforms that answer to her: they lean, tip, close or turn as she walks on or past them, carry both
/// figures of the mirror world along a wall, or hold her height on an upper floor.

#include <span>

#include "game/levels/behaviours/Rows.h"

namespace game::behaviours {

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

}  // namespace game::behaviours
