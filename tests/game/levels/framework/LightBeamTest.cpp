// Beams shot through the physics module: reflected by mirrors into doors, melting cubes, stopped or let
// through by walls.

#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "game/levels/framework/LightBeamPieces.h"

namespace {

using engine::FromEuler;
using engine::Vec3;
using game::InPartition;
using game::LightColor;

/// An emitter at the origin shooting along +z at beam height.
constexpr float kBeamHeight = 1.5f;

struct BeamCourse {
    fixture::LevelWorld level;
    game::LevelObjectManager& m = *level.manager;

    BeamCourse() {
        level.BuildLevel(2);
        m.GenerateLightBeamEmitter(
            {.color = LightColor::Red, .position = {0, kBeamHeight, 0}, .parent = InPartition(0)});
    }
    engine::Object& Beam() { return *m.partitionTransform[0]->object().FindInTree("LightBeam"); }
    /// A mirror at z 6 that sends a beam from +z on toward +x.
    void MirrorToTheRight(LightColor color) {
        m.GenerateReflectionMirror({.color = color,
                                    .position = {0, 0, 6},
                                    .rotation = FromEuler(0, 135, 0),
                                    .parent = InPartition(0)});
    }
    /// A door standing across the beam's way along +x.
    game::ObstacleDoor& DoorAcross(LightColor color, Vec3 at) {
        m.GenerateObstacleDoor(
            {.color = color, .position = at, .rotation = FromEuler(0, 0, 90), .parent = InPartition(0)});
        auto doors = m.partitionTransform[0]->object().GetInTree<game::ObstacleDoor>();
        return *doors.back();
    }
};

TEST(LightBeam, AReflectedBeamTakesTheMirrorsColourAndWearsDownADoorOfItInThreeHits) {
    BeamCourse course;
    course.MirrorToTheRight(LightColor::Green);
    game::ObstacleDoor& green = course.DoorAcross(LightColor::Green, {6, kBeamHeight, 6});
    bool sawGreen = false, sawRedAgain = false;
    std::vector<float> durabilities;
    for (int frame = 0; frame < 900 && !green.gone(); ++frame) {
        course.level.Step();
        const std::string& tag = course.Beam().tag;
        if (tag == "GreenLightBeam") sawGreen = true;
        if (sawGreen && tag == "RedLightBeam") sawRedAgain = true;
        if (durabilities.empty() || durabilities.back() != green.durability)
            durabilities.push_back(green.durability);
    }
    EXPECT_TRUE(sawGreen);
    EXPECT_TRUE(sawRedAgain);  // a reset gives the beam back the colour it was placed with
    EXPECT_EQ(durabilities, (std::vector<float>{100, 66, 32, -2}));
    EXPECT_FLOAT_EQ(green.transform().position().y, -100);
}

TEST(LightBeam, ABeamOfAnotherColourLeavesADoorWhole) {
    BeamCourse course;
    course.MirrorToTheRight(LightColor::Green);
    game::ObstacleDoor& red = course.DoorAcross(LightColor::Red, {6, kBeamHeight, 6});
    course.level.Step(600);
    EXPECT_FLOAT_EQ(red.durability, 100);
}

TEST(LightBeam, CubesMeltUnderTheirColourBehindWhatLetsTheBeamThrough) {
    struct Case {
        LightColor cube;
        const char* between;  // a pooled piece standing in the way, or none
        bool melts;
    };
    const Case cases[] = {
        {LightColor::Red, nullptr, true},
        {LightColor::Red, "Obstacle", true},  // beams pass plain rails
        {LightColor::Red, "TransparentObstacle", false},
        {LightColor::Blue, nullptr, false},
    };
    for (const Case& c : cases) {
        BeamCourse course;
        auto& m = course.m;
        if (c.between && std::string_view(c.between) == "Obstacle") {
            // A rail across the beam's way, at the beam's height.
            m.GenerateObstacleObject({.position = {-2, kBeamHeight, 4},
                                      .rotation = FromEuler(0, 90, 0),
                                      .scale = {1, 1, 4},
                                      .parent = InPartition(0)});
        } else if (c.between) {
            m.GenerateTransparentObstacleObject({.position = {0, kBeamHeight, 4}, .parent = InPartition(0)});
        }
        m.GenerateIceCube({.color = c.cube,
                           .watched = true,
                           .content = game::CubeContent::LargePositive,
                           .position = {0, kBeamHeight, 8},
                           .parent = InPartition(0)});
        course.level.Step(450);
        ASSERT_EQ(m.iceCubeTransfrom.size(), 1u);
        const bool melted = m.iceCubeTransfrom[0]->localScale().x < 0.1f;
        EXPECT_EQ(melted, c.melts) << (c.between ? c.between : "open") << " " << static_cast<int>(c.cube);
    }
}

TEST(LightBeam, AFallingCubeLandsOnceAndKeepsWhereItLanded) {
    fixture::LevelWorld level;
    level.BuildLevel(2);
    auto& m = *level.manager;
    m.GenerateIceCube({.color = LightColor::Blue,
                       .falls = true,
                       .watched = true,
                       .position = {3, 4, 3},
                       .parent = InPartition(0)});
    m.GenerateIceCube(
        {.color = LightColor::Blue, .watched = true, .position = {6, 4, 3}, .parent = InPartition(0)});
    level.Step();
    m.iceCubeTransfrom[0]->object().Get<engine::physics::Body>().useGravity = true;
    level.Step(90);
    auto& falling = m.iceCubeTransfrom[0]->object().Get<game::IceCube>();
    auto& held = m.iceCubeTransfrom[1]->object().Get<game::IceCube>();
    EXPECT_TRUE(falling.frozePosition);
    EXPECT_NEAR(falling.groundPosition.y, 1.0f, 0.05f);  // a 2-unit cube resting on the ground
    EXPECT_NEAR(falling.groundPosition.x, 3, 1e-4f);
    EXPECT_FALSE(held.frozePosition);
    EXPECT_EQ(held.groundPosition, Vec3(0));
    EXPECT_FLOAT_EQ(m.iceCubeTransfrom[1]->position().y, 4);
}

// Physics never turns a body, so a cube that comes down tilted (off a chute) would rest on an edge, higher
// than a real one; on level ground it tips onto the face nearest the ground.
TEST(LightBeam, ATiltedCubeTipsOntoAFaceOnLevelGround) {
    fixture::LevelWorld level;
    level.BuildLevel(2);
    auto& m = *level.manager;
    m.GenerateIceCube({.color = LightColor::Red,
                       .falls = true,
                       .watched = true,
                       .position = {3, 4, 3},
                       .rotation = FromEuler(60, 0, 0.3f),
                       .parent = InPartition(0)});
    level.Step();
    m.iceCubeTransfrom[0]->object().Get<engine::physics::Body>().useGravity = true;
    level.Step(90);
    const Vec3 flat = m.iceCubeTransfrom[0]->euler();
    EXPECT_NEAR(m.iceCubeTransfrom[0]->position().y, 1.0f, 0.05f);  // on a face, not on an edge at 1.37
    EXPECT_NEAR(std::remainder(flat.x, 90.0f), 0, 0.5f);
    EXPECT_NEAR(std::remainder(flat.z, 90.0f), 0, 0.5f);
    EXPECT_NEAR(m.iceCubeTransfrom[0]->position().x, 3, 1e-3f);
}

}  // namespace
