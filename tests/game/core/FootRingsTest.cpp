// The rings on the water at her feet, on the real hub scene: a walk leaves a trail of them on the surface
// along her way, and a flight, far above the water, none; on a mirror-world course her twin leaves hers,
// and a pad that carries her off hidden leaves none along its way.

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
        driver.preferences().SetInt("ZevoraDuVuzovoroState", 1);
        driver.preferences().SetInt("ZevoraDuVuzovoroTutorialProgressId", 16);
        driver.preferences().SetInt("IllusionLevel8", 0);
        driver.Execute("hub");
        girl = &*driver.world().Find("Scripts").Get<game::GameObjectManager>().characterTransform;
    }
    std::vector<engine::Object*> Shown(const std::string& name = "FootRing") {
        std::vector<engine::Object*> shown;
        engine::Object& scripts = driver.world().Find("Scripts");
        for (int i = 0; i < game::FootRings::kRings; ++i) {
            engine::Object* ring = scripts.TryFind(name + std::to_string(i));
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

TEST_F(FootRingsOnTheHub, TheTwinLeavesHerOwnRingsAlongHerWayOnAMirrorWorldCourse) {
    EXPECT_TRUE(Shown("TwinFootRing").empty());  // she waits far off while no course runs
    driver.Execute("enter illusion 1");
    const engine::Transform& twin =
        *driver.world().Find("Scripts").Get<game::GameObjectManager>().transparentCharacterTransform;
    driver.Execute("wait 1");
    const engine::Vec3 start = twin.position();
    driver.Execute("stick 0 1");
    driver.Execute("wait 1");
    driver.Execute("stick off");
    const std::vector<engine::Object*> shown = Shown("TwinFootRing");
    ASSERT_GE(shown.size(), 2u);
    const engine::Vec3 end = twin.position();
    ASSERT_GT(glm::distance(start, end), 2.0f);
    for (engine::Object* ring : shown) {
        const engine::Vec3 at = ring->transform().position();
        EXPECT_NEAR(at.y, 0.16f, 0.01f);
        // On the segment she walked, and so on her side of the mirror, not the girl's.
        const engine::Vec3 along = end - start;
        const float t = glm::dot(at - start, along) / glm::dot(along, along);
        EXPECT_GE(t, -0.05f);
        EXPECT_LE(t, 1.05f);
        const engine::Vec3 off = at - (start + along * t);
        EXPECT_LT(glm::length(engine::Vec3{off.x, 0, off.z}), 0.2f);
    }
}

TEST_F(FootRingsOnTheHub, APadThatCarriesHerHiddenLeavesNoRingsAlongItsWay) {
    driver.Execute("enter illusion 8");  // a pad lies straight ahead of her start
    driver.Execute("stick 0 1");
    for (int i = 0; i < 150 && girl->localScale().x > 0.0f; ++i) driver.Execute("step 1");
    ASSERT_EQ(girl->localScale().x, 0.0f);
    const float vanished = girl->position().z;
    for (int i = 0; i < 30 && girl->localScale().x == 0.0f; ++i) driver.Execute("step 1");
    ASSERT_GT(girl->position().z, vanished + 3.0f);  // carried on while hidden
    for (const char* name : {"FootRing", "TwinFootRing"})
        for (engine::Object* ring : Shown(name)) EXPECT_LE(ring->transform().position().z, vanished + 0.01f);
}

}  // namespace
