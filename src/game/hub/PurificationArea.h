#pragma once
/// Where things stand in the fountain area behind the Mirror of Purification: the character's entry, the
/// main fountain and the two small ones. The entry places them; the camera frames them.

#include "engine/math/Math.h"

namespace game {

inline constexpr engine::Vec3 kAreaCharacterPosition{21.08095f, 0.0f, 6.58357f};
inline constexpr engine::Vec3 kAreaCharacterEuler{0.0f, 45.0f, 0.0f};
inline constexpr engine::Vec3 kMainFountainPosition{32.36f, 0.0f, 17.03f};
inline constexpr engine::Vec3 kSmallFountainPositions[] = {{29.73f, 0.0f, 8.98f}, {20.07f, 0.0f, 16.71f}};

}  // namespace game
