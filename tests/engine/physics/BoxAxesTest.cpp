// The box test worked out once for a sliding search must answer as the full test does, to the bit: the
// solver's pushes, and so every level's physics, would otherwise drift.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/Shapes.h"

namespace engine::physics {
namespace {

Obb Turned(Vec3 center, Vec3 degrees, Vec3 half) {
    Obb box;
    box.center = center;
    const Quat q = FromEuler(degrees);
    box.axis[0] = q * kRight;
    box.axis[1] = q * kUp;
    box.axis[2] = q * kForward;
    box.half = half;
    return box;
}

bool SameBits(const Penetration& p, const Penetration& q) {
    return p.overlap == q.overlap && std::memcmp(&p.normal, &q.normal, sizeof p.normal) == 0 &&
           std::memcmp(&p.depth, &q.depth, sizeof p.depth) == 0;
}

TEST(BoxAxes, AnswersAsTheFullTestDoesWhereverTheBoxesStand) {
    // An ice cube on a ramp, one on a flat floor (parallel edges: products left out), and two turned
    // every way, each lifted from deep inside to well clear, with and without a skin.
    const struct {
        Obb a, b;
    } pairs[] = {
        {Turned({0, 0.9f, 0}, {0, 15, 0}, {0.5f, 0.5f, 0.5f}), Turned({0, 0, 0}, {30, 0, 0}, {4, 0.5f, 4})},
        {Turned({0.2f, 0.95f, -0.1f}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}),
         Turned({0, 0, 0}, {0, 0, 0}, {10, 0.5f, 10})},
        {Turned({0.3f, 0.4f, 0.2f}, {12, 47, -33}, {0.7f, 0.2f, 1.1f}),
         Turned({0, 0, 0}, {-5, 80, 21}, {1, 1, 0.3f})},
    };
    int touching = 0, apart = 0;
    for (const auto& [a, b] : pairs) {
        const BoxAxes axes(a, b);
        for (float lift = -0.5f; lift <= 2.5f; lift += 0.0625f) {
            for (float skin : {0.0f, 0.02f}) {
                Obb moved = a;
                moved.center += kUp * lift;
                const Penetration full = BoxBox(moved, b, skin);
                EXPECT_TRUE(SameBits(axes.At(a.center + kUp * lift, b.center, skin), full)) << lift;
                (full.overlap ? touching : apart) += 1;
            }
        }
    }
    EXPECT_GT(touching, 20);
    EXPECT_GT(apart, 20);
}

}  // namespace
}  // namespace engine::physics
