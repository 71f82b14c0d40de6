#pragma once
/// Ice cubes: what a melted cube lets out, once (its flag).

#include <span>

#include "game/levels/behaviours/Frame.h"

namespace game::behaviours {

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

void RunIceCubes(const LaterFrame& frame, std::span<const CubeGroup> cubes, std::span<const GiftGroup> gifts);

}  // namespace game::behaviours
