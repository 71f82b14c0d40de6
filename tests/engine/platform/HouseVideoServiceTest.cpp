/*
 * Steps a world to take one video card through its life: refused before initialisation, blocking a
 * second while it is up, gone by itself after its time, and unavailable once videos are switched
 * off.
 */
#include <gtest/gtest.h>

#include "engine/platform/HouseVideoService.h"

namespace {

void StepFor(engine::World& world, double seconds) {
    // Adding 0.5 rounds to the nearest step, so a quotient just below a whole number loses none.
    const int steps = static_cast<int>(seconds / engine::World::kStep + 0.5);
    for (int i = 0; i < steps; ++i) world.Step();
}

TEST(HouseVideoService, ReadyOnlyOnceInitialisedAndSwitchedOnAndNotWhileACardIsUp) {
    engine::World world;
    engine::HouseVideoService video(world, true);
    EXPECT_FALSE(video.ready("video"));
    video.Show("video");  // not ready: refused
    EXPECT_FALSE(video.showing());
    EXPECT_TRUE(video.shown.empty());

    video.Initialize("first");
    EXPECT_TRUE(video.ready("video"));
    video.Show("video");
    EXPECT_TRUE(video.showing());
    EXPECT_FALSE(video.ready("video"));
    StepFor(world, engine::HouseVideoService::kCardSeconds - 0.5);
    EXPECT_TRUE(video.showing());
    StepFor(world, 1.0);
    EXPECT_FALSE(video.showing());
    EXPECT_TRUE(video.ready("video"));
    EXPECT_EQ(video.shown, std::vector<std::string>{"video"});

    video.SetVideosOn(false);
    EXPECT_FALSE(video.ready("video"));
}

}  // namespace
