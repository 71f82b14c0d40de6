#pragma once
/// Remembered angle conversions for the many pieces that turn to the camera each step.
///
/// Pads, switches, cubes and hourglasses all read the camera's rotation back as Euler angles, and build a
/// turn about the vertical from an angle, every step and each on its own: the read-back is among the
/// costliest arithmetic of a step, and between two of them the camera has mostly not moved. A memo keeps
/// the last input and its answer and hands the answer back while the very same bits come in again, so
/// what it returns is exactly what the conversion would have given.

#include <cstring>

#include "engine/math/Math.h"

namespace game {

/// `engine::ToEuler` of the last rotation asked about.
class EulerMemo {
  public:
    engine::Vec3 Of(engine::Quat q) {
        if (!known_ || std::memcmp(&q, &key_, sizeof q) != 0) {
            key_ = q;
            value_ = engine::ToEuler(q);
            known_ = true;
        }
        return value_;
    }

  private:
    bool known_ = false;
    engine::Quat key_{1, 0, 0, 0};
    engine::Vec3 value_{0};
};

/// `engine::FromEuler(0, yaw, 0)` of the last yaw asked about.
class YawTurnMemo {
  public:
    engine::Quat Of(float yaw) {
        if (!known_ || std::memcmp(&yaw, &key_, sizeof yaw) != 0) {
            key_ = yaw;
            value_ = engine::FromEuler(0, yaw, 0);
            known_ = true;
        }
        return value_;
    }

  private:
    bool known_ = false;
    float key_ = 0.0f;
    engine::Quat value_{1, 0, 0, 0};
};

/// The turn that keeps a rotation's pitch and yaw and drops its roll, `engine::FromEuler(x, y, 0)` of its
/// Euler angles, for the last rotation asked about: one memo a piece, for pieces that are kept upright
/// each step and mostly stand still.
class UprightMemo {
  public:
    engine::Quat Of(engine::Quat q) {
        if (!known_ || std::memcmp(&q, &key_, sizeof q) != 0) {
            key_ = q;
            const engine::Vec3 e = engine::ToEuler(q);
            value_ = engine::FromEuler({e.x, e.y, 0});
            known_ = true;
        }
        return value_;
    }

  private:
    bool known_ = false;
    engine::Quat key_{1, 0, 0, 0};
    engine::Quat value_{1, 0, 0, 0};
};

}  // namespace game
