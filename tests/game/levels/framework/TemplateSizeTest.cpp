// The level pieces are built to the sizes the layouts need: the girl, a capsule of radius 0.35 and height
// 1.4, walks through gaps of 1.0 but not 0.5, under a bar at 1.6, up a 30° ramp, and never over a rail.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LevelFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/framework/LightBeamPieces.h"

namespace {

using engine::FromEuler;
using engine::Vec3;
using game::InPartition;

/// She is walked by writes to her transform, as the controller does, 3 units a second along +z.
constexpr float kStride = 0.1f;
// A little off the middle of the gaps: a walk is never exactly centred between two walls.
const Vec3 kStart{0.05f, 0, -3};

struct Course {
    const char* name;
    std::function<void(game::LevelObjectManager&)> build;
    bool passes;
};

void Block(game::LevelObjectManager& m, Vec3 at, Vec3 scale, Vec3 euler = Vec3(0)) {
    m.GenerateTransparentObstacleObject(
        {.position = at, .rotation = FromEuler(euler), .scale = scale, .parent = InPartition(0)});
}

void Gap(game::LevelObjectManager& m, float width) {
    const float centre = width / 2 + 0.5f;
    Block(m, {-centre, 1, 0}, {1, 2, 1});
    Block(m, {centre, 1, 0}, {1, 2, 1});
}

TEST(TemplateSizes, TheGirlFitsTheLevelsAsLaidOut) {
    const Course courses[] = {
        {"open ground", [](auto&) {}, true},
        {"gap of 1.0", [](auto& m) { Gap(m, 1.0f); }, true},
        {"gap of 0.5", [](auto& m) { Gap(m, 0.5f); }, false},
        {"rail at 0.7",
         [](auto& m) {
             m.GenerateObstacleObject({.position = {-3, 0.7f, 0},
                                       .rotation = FromEuler(0, 90, 0),
                                       .scale = {1, 1, 6},
                                       .parent = InPartition(0)});
         },
         false},
        {"bar at 1.6",
         [](auto& m) {
             Block(m, {0, 1.7f, 0}, {6, 0.2f, 0.2f});
         },
         true},
        {"30 degree ramp onto a ledge",
         [](auto& m) {
             // A slab rising along +z from the ground to 1 high, then a block to stand on.
             Block(m, {0, 0.5f - 0.1f, -0.87f}, {2, 0.2f, 2.3f}, {-30, 0, 0});
             Block(m, {0, 0.5f, 1.5f}, {2, 1, 3});
         },
         true},
    };
    for (const Course& course : courses) {
        fixture::LevelWorld level;
        level.BuildLevel(2);
        course.build(*level.manager);
        level.character->transform().SetPosition(kStart);
        level.Step();
        for (int i = 0; i < 60; ++i) {
            level.character->transform().Translate({0, 0, kStride});
            level.Step();
        }
        const Vec3 at = level.character->transform().position();
        EXPECT_EQ(at.z > 1.0f, course.passes) << course.name << ": stopped at z " << at.z << ", y " << at.y;
    }
}

TEST(TemplateSizes, PiecesHaveTheShapesTheRulesCountOn) {
    fixture::LevelWorld level;
    level.BuildLevel(2);
    auto& m = *level.manager;
    auto box = [](engine::Object& o, bool trigger) {
        for (auto* b : o.GetAll<engine::physics::BoxCollider>())
            if (b->isTrigger == trigger) return b;
        return static_cast<engine::physics::BoxCollider*>(nullptr);
    };
    engine::Object& rail = m.obstaclePool.entries[0]->object();
    ASSERT_TRUE(box(rail, false));
    EXPECT_EQ(box(rail, false)->size, Vec3(0.1f, 0.1f, 1));
    EXPECT_EQ(box(rail, false)->center, Vec3(0, 0, 0.5f));

    m.GenerateObstacleDoor({.color = game::LightColor::Blue, .durability = 66, .parent = InPartition(0)});
    engine::Object& door = *m.partitionTransform[0]->object().children().back();
    EXPECT_EQ(door.tag, "BlueObstacleDoor");
    ASSERT_TRUE(box(door, false) && box(door, true));  // solid as well as a trigger
    EXPECT_EQ(box(door, false)->size, Vec3(10, 0.1f, 10));
    EXPECT_FLOAT_EQ(door.Get<game::ObstacleDoor>().targetDurabilityBarValue, 66);

    m.GenerateReflectionMirror({.color = game::LightColor::Green, .tilt = 20, .parent = InPartition(0)});
    engine::Object& mirror = *m.partitionTransform[0]->object().children().back();
    engine::Object& plane = *mirror.child(0);
    EXPECT_FLOAT_EQ(plane.transform().localPosition().y, 1.38f);
    EXPECT_NEAR(plane.transform().localEuler().x, 340, 1e-3);
    engine::Object& face = *plane.child(0);
    EXPECT_EQ(face.tag, "GreenReflectionMirror");
    ASSERT_TRUE(box(face, true));
    EXPECT_EQ(box(face, true)->size, Vec3(1.6f, 2.5f, 0.1f));
    EXPECT_FALSE(box(face, false));

    m.GenerateLightBeamEmitter({.color = game::LightColor::Blue, .parent = InPartition(0)});
    engine::Object& emitter = *m.partitionTransform[0]->object().children().back();
    engine::Object& beam = *emitter.child(0);
    EXPECT_EQ(beam.tag, "BlueLightBeam");
    EXPECT_EQ(beam.transform().localPosition(), Vec3(0, 0, 0.01f));
    auto& sphere = beam.Get<engine::physics::CapsuleCollider>();
    EXPECT_FLOAT_EQ(sphere.radius, 0.25f);
    EXPECT_TRUE(sphere.isTrigger);

    m.GenerateIceCube({.color = game::LightColor::Red, .falls = true, .parent = InPartition(0)});
    engine::Object& cube = *m.partitionTransform[0]->object().children().back();
    EXPECT_EQ(box(cube, false)->size, Vec3(2));
    EXPECT_FALSE(cube.Get<engine::physics::Body>().useGravity);

    // Pads, switches, hourglass and signs have no collider.
    m.GenerateTeleportObject({.parent = InPartition(0)});
    m.GenerateSimpleSwitchObject({.parent = InPartition(0)});
    m.GenerateExtraTimeHourglassObject({.parent = InPartition(0)});
    m.GenerateDirectionSignObject({.parent = InPartition(0)});
    const auto& placed = m.partitionTransform[0]->object().children();
    for (std::size_t i = placed.size() - 4; i < placed.size(); ++i)
        EXPECT_TRUE(placed[i]->GetInTree<engine::physics::Collider>(true).empty()) << placed[i]->name;
}

TEST(TemplateSizes, AnIceCubeAddsOnlyItsOwnColourToTheSky) {
    // Light added over the bright sky of the beam levels washes out to white unless it is of a colour.
    fixture::LevelWorld level;
    level.BuildLevel(2);
    for (game::LightColor color : {game::LightColor::Red, game::LightColor::Green, game::LightColor::Blue}) {
        level.manager->GenerateIceCube({.color = color, .parent = InPartition(0)});
        engine::Object& cube = *level.manager->partitionTransform[0]->object().children().back();
        for (auto* shown : cube.GetInTree<engine::MeshRenderer>(true)) {
            const engine::Material* look = shown->material();
            if (!look || look->blend != engine::BlendMode::Additive) continue;
            const engine::Vec4 c = look->Colour("_Color", engine::Vec4{1});
            const float most = std::max({c.x, c.y, c.z}), least = std::min({c.x, c.y, c.z});
            EXPECT_GT(most - least, 0.5f * most) << cube.tag << " " << shown->object().name << " adds grey";
        }
    }
}

}  // namespace
