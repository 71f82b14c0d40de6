#pragma once
/// Vectors, rotations and the few conversions the game relies on.
///
/// Space is left-handed: x right, y up, z forward. Euler angles are degrees and compose as
/// Ry · Rx · Rz: +yaw turns +z toward +x, +pitch looks down, +roll turns +x toward +y.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Rotation from Euler angles in degrees, as Ry · Rx · Rz.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3{x, y, z});
}

/// The Euler angles of a rotation, each in [0, 360). Pitch stays within ±90 and is finite at 90;
/// values a rounding error below zero read as 0, never as 359.99.
Vec3 ToEuler(Quat q);

/// Wraps an angle into [0, 360), snapping a rounding error below 0 or 360 to 0.
float WrapDegrees(float degrees);

/// A zero vector normalises to zero rather than to NaN.
Vec3 SafeNormalize(Vec3 v);
Vec2 SafeNormalize(Vec2 v);

/// The rotation whose forward axis (+z) points along `direction` with `up` as up.
/// A zero direction gives the identity; a direction along `up` keeps a finite result.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);

/// Normalised linear interpolation along the shorter arc; `share` is clamped to [0, 1].
Quat Nlerp(Quat from, Quat to, float share);

/// Spherical interpolation along the shorter arc; `share` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float share);

/// The matrix T·R·S: scale first, then rotation, then translation.
Mat4 ComposeTrs(Vec3 position, Quat rotation, Vec3 scale);

/// Unsigned angle between two directions in degrees (0 when either is zero).
float AngleBetween(Vec3 a, Vec3 b);

/// `v + (target − v) × clamp(share, 0, 1)`: the easing that every smooth motion uses.
inline float EaseToward(float v, float target, float share) {
    return v + (target - v) * glm::clamp(share, 0.0f, 1.0f);
}
inline Vec3 EaseToward(Vec3 v, Vec3 target, float share) {
    return v + (target - v) * glm::clamp(share, 0.0f, 1.0f);
}

inline float SquareDistance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return glm::dot(d, d);
}

/// The shortest text that reads back as the same float, whatever the locale ("4.9", "8", "-0.25").
std::string FormatNumber(float v);

}  // namespace engine
