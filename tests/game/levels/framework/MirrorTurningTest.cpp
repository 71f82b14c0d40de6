// Turning a reflection mirror by touch, on the real scenes: level 21's first beam room, where a red beam
// crosses the room to a red mirror and the way on is shut by a red door.

#include <gtest/gtest.h>

#include <cmath>

#include "LevelPlay.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/ui/CharacterCanvas.h"

namespace {

// The room's mirror stands at (24, 79); the door across its far side at (21, 93).
constexpr float kMirrorX = 24, kMirrorZ = 79;
constexpr int kRoomPartition = 2;

float YawDifference(float a, float b) {
    return std::remainder(a - b, 360.0f);
}

struct BeamRoom : fixture::ScenePlay {
    BeamRoom() {
        Do("pref FirstTimePlay 0");
        Do("pref VaveroRoZavizadedovozTutorialProgressId 30");
        Do("pref IntrospectionLevel21 0");
        Do("hub");
        Do("enter introspection 21");
        Do("partition " + std::to_string(kRoomPartition));
    }
    /// Puts her on the floor at this distance in front of (south of) the mirror.
    void StandBeforeMirror(float distance) {
        Do("put " + std::to_string(kMirrorX) + " 0 " + std::to_string(kMirrorZ - distance));
        driver.Step();
    }
    game::LevelObjectManager& manager() {
        return driver.world().Find("LevelScripts").Get<game::LevelObjectManager>();
    }
    engine::Transform& mirror() {
        engine::Object& room = manager().partitionTransform[kRoomPartition]->object();
        return *room.GetInTree<game::ReflectionMirror>().front()->reflectionMirrorTransform;
    }
    game::ObstacleDoor& door() {
        return *manager()
                    .partitionTransform[kRoomPartition]
                    ->object()
                    .GetInTree<game::ObstacleDoor>()
                    .front();
    }
    float CameraYaw() { return registry().characterCameraReferencePointTransform->euler().y; }
    bool ButtonShown() { return canvas().mirrorAdjustmentButtonTransform->localScale().x > 0.5f; }
    bool PauseShown() { return canvas().pauseButton->object().activeSelf(); }
    /// Holds the stick so that the mirror is pointed at this world yaw, for a while, then lets go.
    void PointMirror(float yaw) {
        const float a = (yaw - CameraYaw()) * engine::kDegToRad;
        Do("stick " + std::to_string(std::sin(a)) + " " + std::to_string(std::cos(a)));
        Wait(2);
        Do("stick off");
        driver.Step();
    }
    /// Where a beam from the emitter in the room's corner must be sent to meet the door: the mirror's yaw.
    static constexpr float kTowardTheDoor = -28.5f;
};

TEST(MirrorTurning, AMirrorOffersItsButtonWithinReachAndGivesThePauseBackBeyond) {
    BeamRoom room;
    room.StandBeforeMirror(6);
    room.Wait(3);
    EXPECT_FALSE(room.ButtonShown()) << "too far";

    room.StandBeforeMirror(2);
    ASSERT_TRUE(room.StepUntil(5, [&] { return room.ButtonShown(); }))
        << "the mirror wakes within 120 frames";
    EXPECT_EQ(room.backend().nearestReflectionMirrorTransform.raw(), &room.mirror());
    EXPECT_FALSE(room.PauseShown()) << "the adjust button stands in for pause and skills";
    EXPECT_FALSE(room.canvas().mysteriousProtectionButton->object().activeSelf());

    room.StandBeforeMirror(3);  // between the two reaches: nothing changes
    room.Wait(1);
    EXPECT_TRUE(room.ButtonShown());
    room.StandBeforeMirror(4);
    room.Wait(0.2f);
    EXPECT_FALSE(room.ButtonShown());
    EXPECT_TRUE(room.PauseShown());
}

TEST(MirrorTurning, TheStickPointsTheMirrorTheSliderNudgesItAndCancelPutsItBack) {
    BeamRoom room;
    room.StandBeforeMirror(2);
    ASSERT_TRUE(room.StepUntil(5, [&] { return room.ButtonShown(); }));
    const engine::Quat before = room.mirror().localRotation();
    room.Do("tap MirrorAdjustmentButton");
    ASSERT_TRUE(room.backend().adjustingMirror);
    EXPECT_EQ(room.attributes().cameraMode, game::CameraMode::MirrorAdjustment);

    room.PointMirror(60);
    EXPECT_NEAR(YawDifference(room.mirror().euler().y, 60), 0, 1.0f);
    EXPECT_NEAR(room.canvas().fineTuningSlideBar->value(), 0.5f, 1e-4f) << "a drag puts the slider home";

    struct Nudge {
        float share;
        float yaw;
    };
    for (const Nudge n : {Nudge{1, 70}, Nudge{0, 50}, Nudge{0.75f, 65}}) {
        room.Do("slide " + std::to_string(n.share) + " FineTuningSlideBar");
        room.Wait(2);
        EXPECT_NEAR(YawDifference(room.mirror().euler().y, n.yaw), 0, 0.5f) << "slider at " << n.share;
    }

    room.Do("tap CancelAdjustingMirrorButton");
    EXPECT_FALSE(room.backend().adjustingMirror);
    const engine::Quat after = room.mirror().localRotation();
    EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.0f, 1e-5f) << "back exactly as it stood";
}

TEST(MirrorTurning, AMirrorTurnedTowardTheDoorLetsTheBeamWearItDown) {
    BeamRoom room;
    room.Wait(4);
    EXPECT_FLOAT_EQ(room.door().durability, 100) << "as placed, the mirror sends the beam elsewhere";

    room.StandBeforeMirror(2);
    ASSERT_TRUE(room.StepUntil(5, [&] { return room.ButtonShown(); }));
    room.Do("tap MirrorAdjustmentButton");
    room.PointMirror(BeamRoom::kTowardTheDoor);
    room.Do("tap ConfirmAdjustingMirrorButton");
    EXPECT_NEAR(YawDifference(room.mirror().euler().y, BeamRoom::kTowardTheDoor), 0, 1.0f) << "kept";
    ASSERT_TRUE(room.StepUntil(30, [&] { return room.door().gone(); }));
    EXPECT_FLOAT_EQ(room.door().transform().position().y, -100);
}

}  // namespace
