// The fountain area on the real scenes: the fence of borrowed rails that keeps her in, the main fountain's
// column turned to the camera wherever she stands, and the visit of all three fountains, after which the
// rails go back to their pool; a level's energy count is not touched by what the fountains give.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Driver.h"
#include "HubPlay.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/Purification.h"
#include "game/hub/PurificationArea.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace {

using game::GameState;

struct FountainArea : fixture::HubPlay {
    FountainArea() {
        // Into the Mirror of Purification, as the fountain area's view test walks in.
        for (const char* line :
             {"hub", "put 88 0 89.5", "step 2", "stick 0 1", "wait 1", "stick off", "until gameState 13 20"})
            Run(line);
    }
    void Put(engine::Vec3 at) { Run("put " + std::to_string(at.x) + " 0 " + std::to_string(at.z)); }
    game::GameObjectManager& registry() { return scripts().Get<game::GameObjectManager>(); }
    engine::Transform& girl() { return *registry().characterTransform; }
    std::vector<engine::Ref<engine::Transform>>& rails() {
        return driver.world()
            .Find("LevelScripts")
            .Get<game::LevelObjectManager>()
            .obstacleWithStarTwoPool.entries;
    }
};

/// The fence's corners in the x-z plane, in order round it: where the four rails meet.
constexpr std::array<engine::Vec2, 4> kCorners{
    {{24.63f, 1.31f}, {13.32f, 12.62f}, {28.9f, 28.2f}, {40.24f, 16.96f}}};

/// How far outside the fence a point lies (negative inside).
float Outside(engine::Vec3 p) {
    float worst = -1e9f;
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const engine::Vec2 a = kCorners[i], b = kCorners[(i + 1) % kCorners.size()];
        const engine::Vec2 along = glm::normalize(b - a);
        const engine::Vec2 out{-along.y, along.x};  // outwards, for corners in this order
        worst = std::max(worst, glm::dot(engine::Vec2{p.x, p.z} - a, out));
    }
    return worst;
}

TEST(PurificationFence, TheRailsFenceHerInTheColumnFacesTheCameraAndAllGoesBackAfterTheVisit) {
    FountainArea area;
    auto& rails = area.rails();
    ASSERT_GE(rails.size(), 4u);
    const engine::Vec3 starts[] = {
        {13.36f, 0.7f, 12.64f}, {40.26f, 0.7f, 16.92f}, {24.63f, 0.7f, 1.31f}, {28.93f, 0.7f, 28.27f}};
    const float lengths[] = {22, 22, 16, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(glm::distance(rails[i]->position(), starts[i]), 0.01f) << "rail " << i;
        EXPECT_EQ(rails[i]->localScale().z, lengths[i]) << "rail " << i;
        // Each rail runs to where the next one starts: a closed fence.
        const engine::Vec3 end = rails[i]->position() + rails[i]->forward() * lengths[i];
        bool meets = false;
        for (const engine::Vec3& s : starts) meets = meets || glm::distance(end, s) < 0.1f;
        EXPECT_TRUE(meets) << "rail " << i << " ends at " << end.x << ", " << end.z;
    }
    EXPECT_LT(Outside(area.girl().position()), 0.0f);

    // Walking out through the near rail: she is stopped inside it.
    bool stopped = false;
    try {
        area.driver.Execute("walk 16.9 4.85");
    } catch (const playtest::CommandError&) {
        stopped = true;
    }
    EXPECT_TRUE(stopped);
    EXPECT_LT(Outside(area.girl().position()), 0.0f)
        << "at " << area.girl().position().x << ", " << area.girl().position().z;

    // The column shows its face to the camera from wherever she stands.
    const engine::Transform& column = area.driver.world().Find("FountainParticle/LightColumn").transform();
    for (const engine::Vec3 stand :
         {game::kAreaCharacterPosition, engine::Vec3{36, 0, 14}, engine::Vec3{24, 0, 20}}) {
        area.Put(stand);
        area.driver.Step(30);
        const engine::Vec3 toCamera =
            area.registry().characterCameraTransform->position() - column.position();
        const engine::Vec3 face = -column.forward();  // the quad shows its face along its −z
        EXPECT_GT(glm::dot(glm::normalize(engine::Vec3{toCamera.x, 0, toCamera.z}), face), 0.99f)
            << "standing at " << stand.x << ", " << stand.z;
    }
    area.Shot("halvane-fountain-area.png");

    // A level's count stays what it was while the fountains give; after the third one she is home and the
    // rails are back in their pool.
    game::LevelBackend& backend = area.scripts().Get<game::LevelBackend>();
    backend.collectedEnergyInThisLevel = 7;
    const float before =
        area.attributes().characterLevel * 100.0f + area.attributes().characterEnergyBarValue;
    const engine::Vec3 fountains[] = {game::kMainFountainPosition, game::kSmallFountainPositions[0],
                                      game::kSmallFountainPositions[1]};
    for (const engine::Vec3 fountain : fountains) {
        area.Put(fountain);
        ASSERT_TRUE(area.StepUntil(2, [&] { return area.attributes().characterActionLocked; }));
        ASSERT_TRUE(area.StepUntil(
            10, [&] { return !area.scripts().Get<game::Purification>().energyAnimationStates; }));
        area.driver.Step(45);
    }
    ASSERT_TRUE(area.StepUntil(15, [&] { return area.attributes().gameState == GameState::Hub; }));
    EXPECT_GT(area.attributes().characterLevel * 100.0f + area.attributes().characterEnergyBarValue, before);
    EXPECT_EQ(backend.collectedEnergyInThisLevel, 7);
    for (int i = 0; i < 4; ++i) EXPECT_LT(rails[i]->position().y, -10.0f) << "rail " << i << " parked";
}

}  // namespace
