// The mirror world's twin: she walks the right half as the character's mirror image across the big mirror,
// and whichever of the two an obstacle holds back leads while the other follows. Their flags come from
// contacts and must not outlive a figure that is switched off.

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/physics/Colliders.h"
#include "game/core/CollisionDetection.h"
#include "game/levels/framework/VerticalWalls.h"

namespace {

using game::CameraMode;
using game::GameState;

struct MirrorWorld : fixture::CharacterWorld {
    engine::Object* twin = nullptr;
    engine::Object* mirror = nullptr;
    engine::Object* leftPoint = nullptr;
    engine::Object* rightPoint = nullptr;

    MirrorWorld() {
        twin = &world.Create("TransparentCharacter");
        twin->tag = "TransparentCharacter";
        twin->Add<engine::physics::CapsuleCollider>(0.35f, 1.4f, engine::Vec3{0, 0.7f, 0});
        twin->Add<engine::physics::Body>().useGravity = false;
        twin->Add<game::CollisionDetection>().attributes = attributes;
        mirror = &world.Create("BigMirror");
        mirror->transform().SetPosition({100, 1, 95});
        registry->transparentCharacterTransform = &twin->transform();
        registry->bigMirrorTransform = &mirror->transform();
        leftPoint = &world.Create("VerticalWallLeftReferencePoint");
        rightPoint = &world.Create("VerticalWallRightReferencePoint");
        registry->verticalWallLeftReferencePointTransform = &leftPoint->transform();
        registry->verticalWallRightReferencePointTransform = &rightPoint->transform();
        character->transform().SetPosition({96, 0, 40});
        twin->transform().SetPosition({104, 0, 40});
        attributes->gameState = GameState::IllusionLevel;
        attributes->cameraMode = CameraMode::IllusionLevel;
        Start();
    }
    engine::Vec3 Twin() const { return twin->transform().position(); }
};

void ExpectMirrored(const MirrorWorld& w) {
    EXPECT_NEAR(w.Twin().x, 200 - w.Position().x, 1e-4f);
    EXPECT_NEAR(w.Twin().z, w.Position().z, 1e-4f);
    EXPECT_NEAR(w.twin->transform().euler().y, std::fmod(360 - w.character->transform().euler().y, 360.0f),
                0.01f);
}

TEST(Twin, StandsAtTheMirrorImageOfTheFigureThatLeads) {
    struct Case {
        const char* what;
        bool characterHeld, twinHeld;
        float characterDx, twinDx;  // sign of each figure's move under a stick held to the right
    };
    const Case cases[] = {
        {"nobody held: both walk, the twin follows", false, false, +1, -1},
        {"the character held: she alone walks, the twin follows", true, false, +1, -1},
        {"the twin held: she alone walks and the character follows", false, true, +1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MirrorWorld w;
        w.Step();
        ExpectMirrored(w);  // the character at 96 puts the twin at 104
        w.attributes->characterCollided = c.characterHeld;
        w.attributes->transparentCharacterCollided = c.twinHeld;
        const engine::Vec3 start = w.Position(), twinStart = w.Twin();
        w.Hold({50, 10});
        w.Step(10);
        EXPECT_GT((w.Position().x - start.x) * c.characterDx, 0.5f);
        EXPECT_GT((w.Twin().x - twinStart.x) * c.twinDx, 0.5f);
        EXPECT_GT(w.Position().z, start.z);
        ExpectMirrored(w);
    }
}

TEST(Twin, TheLeadingTwinPutsTheCharacterAcrossTheMirror) {
    MirrorWorld w;
    w.attributes->transparentCharacterCollided = true;
    w.twin->transform().SetPosition({103, 0, 50});
    w.Step();
    EXPECT_NEAR(w.Position().x, 97, 1e-4f);
    EXPECT_NEAR(w.Position().z, 50, 1e-4f);
}

TEST(Twin, DuringAPadFlightTheFlownFigureLeads) {
    MirrorWorld w;
    w.teleport->startTeleport = true;
    w.teleport->realCharacterTeleport = false;
    w.twin->transform().SetPosition({107, 3, 70});
    w.Step();
    EXPECT_NEAR(w.Position().x, 93, 1e-4f);
    EXPECT_NEAR(w.Position().z, 70, 1e-4f);
}

// A twin switched off while she still touches an obstacle (a gate post at the end of her half, or a bridge,
// which leaving never frees) must not keep her flag raised: the character would stand still.
TEST(Twin, SwitchingHerOffLowersHerFlag) {
    for (const char* tag : {"TransparentObstacle", "LightBridge"}) {
        SCOPED_TRACE(tag);
        MirrorWorld w;
        auto& post = w.world.Create("Post");
        post.tag = tag;
        post.Add<engine::physics::BoxCollider>(engine::Vec3{1, 2, 1});
        post.transform().SetPosition({104.7f, 1, 40});
        w.Step(3);
        ASSERT_TRUE(w.attributes->transparentCharacterCollided);
        w.twin->SetActive(false);
        w.Step();
        EXPECT_FALSE(w.attributes->transparentCharacterCollided);
        // And the character walks on alone.
        const engine::Vec3 start = w.Position();
        w.Hold({0, 50});
        w.Step(10);
        EXPECT_GT(w.Position().z - start.z, 0.5f);
    }
}

TEST(Twin, AnUntaggedContactFreesBothFigures) {
    MirrorWorld w;
    w.attributes->characterCollided = true;
    w.attributes->transparentCharacterCollided = true;
    w.world.Create("Block").Add<engine::physics::BoxCollider>(engine::Vec3{1, 2, 1});
    w.world.Find("Block").transform().SetPosition({104.7f, 1, 40});
    w.Step(2);
    EXPECT_FALSE(w.attributes->characterCollided);
    EXPECT_FALSE(w.attributes->transparentCharacterCollided);
}

// A pad onto a wall turned upright on her side (rolled -90 about z at x 92) and its mirror on the twin's
// side: the flight's landing hangs both on their points, they walk on the wall in the points' frames as
// mirror images, and a pad off the wall lets them go.
TEST(Twin, BothFiguresWalkAVerticalWallAsMirrorImages) {
    MirrorWorld w;
    auto& body = w.character->Add<engine::physics::Body>();
    const game::WallPoint left{{92, 8, 40}, engine::FromEuler({0, 0, -90})};
    const game::WallPoint right{{108, 8, 40}, engine::FromEuler({0, 0, 90})};
    engine::Vec3 stored{0};
    game::EnterVerticalWall(*w.attributes, *w.registry, left, right, {0, 0, 0}, stored);
    EXPECT_TRUE(w.attributes->verticalWallState);
    EXPECT_TRUE(w.attributes->verticalWallReferenceReady);
    EXPECT_FALSE(body.useGravity);
    // A second pad while the points wait for the figures changes nothing.
    game::EnterVerticalWall(*w.attributes, *w.registry, {{0, 0, 0}}, {{0, 0, 0}}, {1, 1, 1}, stored);
    EXPECT_EQ(w.leftPoint->transform().position(), (engine::Vec3{92, 8, 40}));
    EXPECT_EQ(stored, engine::Vec3{0});

    w.teleport->FinishTeleport();
    EXPECT_FALSE(w.attributes->verticalWallReferenceReady);
    ASSERT_EQ(w.character->transform().parent(), &w.leftPoint->transform());
    ASSERT_EQ(w.twin->transform().parent(), &w.rightPoint->transform());
    EXPECT_NEAR(glm::distance(w.Position(), engine::Vec3{92, 8, 40}), 0, 1e-4f);

    // Held or not, on a wall both walk; the twin stays the mirror image, the right point mirrors the left.
    w.attributes->transparentCharacterCollided = true;
    w.Hold({0, 50});
    w.Step(10);
    EXPECT_GT(w.Position().z, 40.5f);
    EXPECT_NEAR(w.Twin().x, 200 - w.Position().x, 1e-3f);
    EXPECT_NEAR(w.Twin().y, w.Position().y, 1e-3f);
    EXPECT_NEAR(w.Twin().z, w.Position().z, 1e-3f);
    const engine::Vec3 e = w.leftPoint->transform().euler();
    const engine::Quat mirrored = engine::FromEuler({e.x, -e.y, -e.z});
    EXPECT_NEAR(std::abs(glm::dot(w.rightPoint->transform().rotation(), mirrored)), 1, 1e-4f);
    w.Release();

    // Lifted 0.6 off the wall, she drops 0.75 back towards it in one frame.
    const engine::Vec3 on = w.character->transform().localPosition();
    w.character->transform().SetLocalPosition({on.x, 0.6f, on.z});
    w.Step();
    EXPECT_NEAR(w.character->transform().localPosition().y, 0.6f - 0.75f, 1e-4f);

    game::LeaveVerticalWall(*w.attributes, *w.registry);
    EXPECT_FALSE(w.attributes->verticalWallState);
    EXPECT_EQ(w.character->transform().parent(), nullptr);
    EXPECT_EQ(w.twin->transform().parent(), nullptr);
    EXPECT_NEAR(w.character->transform().localEuler().x, 0, 1e-3f);
    EXPECT_NEAR(w.character->transform().localEuler().z, 0, 1e-3f);
}

}  // namespace
