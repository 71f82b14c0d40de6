#include "engine/math/Math.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// Angles this close below zero (or below 360) come from float rounding, not from a real turn.
constexpr double kWrapSnap = 1e-3;
}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = degrees * kDegToRad;
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return glm::normalize(qy * qx * qz);
}

float WrapDegrees(float degrees) {
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < 0) d += 360.0;
    if (d >= 360.0 - kWrapSnap) d = 0.0;
    return static_cast<float>(d);
}

Vec3 ToEuler(Quat qf) {
    // Work in double: the matrix entries near ±1 decide the pitch.
    const glm::dquat q = glm::normalize(glm::dquat(qf.w, qf.x, qf.y, qf.z));
    const glm::dmat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    auto at = [&](int row, int col) { return m[col][row]; };
    // For M = Ry·Rx·Rz: M(1,2) = −sin x, M(0,2) = sin y cos x, M(2,2) = cos y cos x,
    // M(1,0) = cos x sin z, M(1,1) = cos x cos z.
    const double sx = glm::clamp(-at(1, 2), -1.0, 1.0);
    double x = std::asin(sx);
    double y = 0.0;
    double z = 0.0;
    if (std::abs(sx) < 0.9999999) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: yaw and roll share an axis; put it all in yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    auto wrap = [](double radians) {
        double d = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
        if (d < 0) d += 360.0;
        if (d > 360.0 - kWrapSnap) d = 0.0;
        if (d < kWrapSnap) d = 0.0;
        return static_cast<float>(d);
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Vec3 SafeNormalize(Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : Vec3{0};
}

Vec2 SafeNormalize(Vec2 v) {
    const float len = glm::length(v);
    return len > 1e-12f ? v / len : Vec2{0};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 f = SafeNormalize(direction);
    if (glm::dot(f, f) == 0.0f) return Quat{1, 0, 0, 0};
    Vec3 r = glm::cross(up, f);  // left-handed: right = up × forward
    if (glm::dot(r, r) < 1e-12f) {
        // Facing along the up axis: any right will do; keep the world's.
        r = glm::cross(Vec3{0, 0, -1} * glm::sign(f.y), f);
        if (glm::dot(r, r) < 1e-12f) r = kRight;
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis{r, u, f};  // columns: where x, y and z go
    return glm::normalize(glm::quat_cast(basis));
}

Quat Nlerp(Quat from, Quat to, float share) {
    share = glm::clamp(share, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0.0f) to = -to;
    const Quat q{from.w + (to.w - from.w) * share, from.x + (to.x - from.x) * share,
                 from.y + (to.y - from.y) * share, from.z + (to.z - from.z) * share};
    const float len = glm::length(q);
    return len > 1e-12f ? q / len : to;
}

Quat Slerp(Quat from, Quat to, float share) {
    share = glm::clamp(share, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(glm::slerp(from, to, share));
}

Mat4 ComposeTrs(Vec3 p, Quat r, Vec3 s) {
    Mat4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1.0f);
    return m;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.0f;
    const float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * kRadToDeg;
}

std::string FormatNumber(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

}  // namespace engine
