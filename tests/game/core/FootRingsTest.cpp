// The rings on the water at her feet, on the real hub scene: a walk leaves a trail of them on the surface
// along her way, and a flight, far above the water, none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/Object.h"
#include "game/core/FootRings.h"
#include "game/core/GameObjectManager.h"

namespace {

struct FootRingsOnTheHub : ::testing::Test {
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    engine::Transform* girl = nullptr;
    void SetUp() override {
        driver.preferences().SetInt("FirstTimePlay", 0);
        driver.preferences().SetInt("MirrorOfFreedomState", 1);
        driver.preferences().SetInt("MirrorOfFreedomTutorialProgressId", 11);
        driver.Execute("hub");
        girl = &*driver.world().Find("Scripts").Get<game::GameObjectManager>().characterTransform;
    }
    std::vector<engine::Object*> Shown() {
        std::vector<engine::Object*> shown;
        engine::Object& scripts = driver.world().Find("Scripts");
        for (int i = 0; i < game::FootRings::kRings; ++i) {
            engine::Object* ring = scripts.TryFind("FootRing" + std::to_string(i));
            if (ring && ring->activeInHierarchy()) shown.push_back(ring);
        }
        return shown;
    }
};

TEST_F(FootRingsOnTheHub, AWalkLeavesRingsOnTheSurfaceAlongHerWayAndAFlightNone) {
    driver.Execute("put 99.5 0 80");  // away from the mirrors, which would take her in
    driver.Execute("wait 2");
    const engine::Vec3 start = girl->position();
    driver.Execute("stick 1 0");
    driver.Execute("wait 1");
    driver.Execute("stick off");
    const std::vector<engine::Object*> shown = Shown();
    ASSERT_GE(shown.size(), 2u);
    for (engine::Object* ring : shown) {
        const engine::Vec3 at = ring->transform().position();
        EXPECT_NEAR(at.y, 0.16f, 0.01f);  // on the water, which lies over the flat she stands on
        EXPECT_NEAR(at.z, start.z, 0.1f);
        EXPECT_GE(at.x, start.x - 0.01f);
        EXPECT_LE(at.x, girl->position().x + 0.01f);
    }

    driver.Execute("enter freedom 1");
    driver.Execute("wait 3");
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
