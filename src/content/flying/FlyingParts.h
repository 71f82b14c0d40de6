#pragma once
// What the flying world's files share.

#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace content::flying {

/// The sea of clouds and the wind's cloud, under the flying root (FlyingClouds.cpp).
void BuildClouds(engine::World& world, engine::Object& root);

inline engine::Vec4 Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

}  // namespace content::flying
