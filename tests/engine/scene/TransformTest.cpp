#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

TEST(Transforms, ReparentingKeepsTheWorldPoseEvenUnderScaleZero) {
    World world;
    Object& parent = world.Create("Parent");
    parent.transform().SetLocalPosition({10, 0, 5});
    parent.transform().SetLocalEuler({0, 90, 0});
    parent.transform().SetLocalScale({0, 0, 0});
    Object& child = world.Create("Child");
    child.transform().SetLocalPosition({1, 2, 3});
    child.transform().SetLocalScale({-1, 1, 1});  // the sign is game state: it must survive
    child.SetParent(&parent);
    EXPECT_EQ(parent.children().back(), &child);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(child.transform().localPosition()[i]));
    EXPECT_EQ(child.transform().localScale(), Vec3(-1, 1, 1));
    parent.transform().SetLocalScale({1, 1, 1});
    // Reparenting every step to the same parent does not drift.
    const Vec3 before = child.transform().position();
    for (int i = 0; i < 100; ++i) child.SetParent(&parent);
    EXPECT_EQ(child.transform().position(), before);

    Object& other = world.Create("Other");
    other.transform().SetLocalPosition({-3, 4, 1});
    other.transform().SetLocalEuler({0, 30, 0});
    other.transform().SetLocalScale({2, 2, 2});
    const Vec3 worldPos = child.transform().position();
    const Quat worldRot = child.transform().rotation();
    child.SetParent(&other);
    const Vec3 after = child.transform().position();
    EXPECT_NEAR(glm::distance(after, worldPos), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(child.transform().rotation(), worldRot)), 1.0f, 1e-5f);
}

TEST(Transforms, WorldReadsAreFreshAfterAnyWrite) {
    World world;
    Object& a = world.Create("A");
    Object& b = world.Create("B", &a);
    b.transform().SetLocalPosition({0, 0, 1});
    a.transform().SetLocalEuler({0, 90, 0});
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(1, 0, 0)), 0, 1e-5f);
    a.transform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(2, 0, 0)), 0, 1e-5f);
    b.transform().SetPosition({0, 0, 4});
    EXPECT_NEAR(glm::distance(b.transform().position(), Vec3(0, 0, 4)), 0, 1e-5f);
    // A spin turns about the object's own axis.
    b.transform().SetLocalEuler({90, 0, 0});
    b.transform().Rotate({0, 0, 90});
    EXPECT_NEAR(glm::distance(b.transform().localRotation() * kRight,
                              FromEuler(90, 0, 0) * (FromEuler(0, 0, 90) * kRight)),
                0, 1e-5f);
}

// World matrices are kept between reads: a read must still see a write anywhere up the chain and a
// re-hang, made after the last read.
TEST(Transforms, KeptWorldMatricesFollowWritesUpTheChainAndReHangs) {
    World world;
    Object& top = world.Create("Top");
    Object& middle = world.Create("Middle", &top);
    Object& leaf = world.Create("Leaf", &middle);
    Object& other = world.Create("Other");
    other.transform().SetLocalPosition({0, 10, 0});
    leaf.transform().SetLocalPosition({0, 0, 1});
    const auto at = [&] { return Vec3(leaf.transform().worldMatrix()[3]); };
    EXPECT_EQ(at(), Vec3(0, 0, 1));
    top.transform().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(at(), Vec3(5, 0, 1));
    middle.transform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(at(), Vec3(5, 0, 2));
    EXPECT_EQ(leaf.transform().rotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(leaf.transform().position(), Vec3(5, 0, 2));  // kept now: the re-hang below must drop it
    other.transform().SetLocalEuler({0, 90, 0});
    middle.SetParent(&other, false);
    EXPECT_NEAR(glm::distance(at(), Vec3(2, 10, 0)), 0, 1e-5f);
    EXPECT_EQ(leaf.transform().position(), at());
    EXPECT_NEAR(std::abs(glm::dot(leaf.transform().rotation(), FromEuler(0, 90, 0))), 1, 1e-6f);

    // So are the inverses that placing in world space reads, on a branch whose matrix nobody read.
    Object& base = world.Create("Base");
    Object& arm = world.Create("Arm", &base);
    Object& hand = world.Create("Hand", &arm);
    arm.transform().SetLocalPosition({1, 0, 0});
    const auto placed = [&] {
        hand.transform().SetPosition({4, 0, 0});
        return hand.transform().localPosition();
    };
    EXPECT_EQ(placed(), Vec3(3, 0, 0));
    base.transform().SetLocalPosition({0, 0, 2});
    EXPECT_EQ(placed(), Vec3(3, 0, -2));
    arm.transform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(placed(), Vec3(1.5f, 0, -1));
    arm.SetParent(&other, false);
    EXPECT_NEAR(glm::distance(placed(), Vec3(-0.5f, -5, 2)), 0, 1e-5f);
}

TEST(Transforms, AChildSetOffOnlyComposesAsTheFullProductDoes) {
    World world;
    Object& parent = world.Create("Parent");
    parent.transform().SetLocalPosition({3, -2, 7.5f});
    parent.transform().SetLocalEuler({20, 130, -35});
    parent.transform().SetLocalScale({1.5f, 0.25f, -2});
    Object& child = world.Create("Child", &parent);
    const struct {
        Vec3 position;
        Vec3 degrees;
        Vec3 scale;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},         // where the parent is
        {{1.3f, -0.7f, 4}, {0, 0, 0}, {1, 1, 1}},  // set off only
        {{1.3f, -0.7f, 4}, {0, 45, 0}, {1, 1, 1}},
        {{1.3f, -0.7f, 4}, {0, 0, 0}, {1, 2, 1}},
    };
    for (const auto& c : cases) {
        child.transform().SetLocalPosition(c.position);
        child.transform().SetLocalEuler(c.degrees);
        child.transform().SetLocalScale(c.scale);
        const Mat4 product = parent.transform().worldMatrix() * child.transform().localMatrix();
        const Mat4 kept = child.transform().worldMatrix();
        // The origin to the bit; the axes to the value (a sum with zeros may differ in the sign of a 0).
        EXPECT_EQ(std::memcmp(&kept[3], &product[3], sizeof(Vec4)), 0) << c.position.x << " " << c.degrees.y;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(kept[k], product[k]) << k;
    }
}

// Only the written branch composes its matrices again; a branch half read since its last write (its
// rotation, not its matrix) still hears the next write above it.
TEST(Transforms, AWriteRecomposesItsOwnBranchOnly) {
    World world;
    Object& top = world.Create("Top");
    Object& leaf = world.Create("Leaf", &top);
    Object& still = world.Create("Still");
    still.transform().SetLocalPosition({0, 3, 0});
    leaf.transform().SetLocalPosition({0, 0, 1});
    const std::uint64_t stillVersion = still.transform().worldVersion();
    const std::uint64_t leafVersion = leaf.transform().worldVersion();
    top.transform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(still.transform().worldVersion(), stillVersion);
    EXPECT_NE(leaf.transform().worldVersion(), leafVersion);
    EXPECT_EQ(Vec3(leaf.transform().worldMatrix()[3]), Vec3(1, 0, 1));

    top.transform().SetLocalEuler({0, 90, 0});
    EXPECT_NEAR(std::abs(glm::dot(leaf.transform().rotation(), FromEuler(0, 90, 0))), 1, 1e-6f);
    top.transform().SetLocalPosition({2, 0, 0});
    top.transform().SetLocalEuler({0, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(leaf.transform().rotation(), Quat(1, 0, 0, 0))), 1, 1e-6f);
    EXPECT_EQ(Vec3(leaf.transform().worldMatrix()[3]), Vec3(2, 0, 1));
    // A child made under a parent that has been read is composed on its first read.
    Object& late = world.Create("Late", &still);
    EXPECT_EQ(late.transform().position(), Vec3(0, 3, 0));
}

// The world's table answers as the transforms do: still while nothing above wrote, not after a write or a
// re-hang anywhere up the chain, still again once read, and never for the next object in a freed slot.
TEST(Transforms, TheWorldsTableOfVersionsFollowsEveryMove) {
    World world;
    Object& top = world.Create("Top");
    Object& leaf = world.Create("Leaf", &top);
    Object& other = world.Create("Other");
    const std::uint32_t slot = leaf.id().index;
    std::uint64_t seen = leaf.transform().worldVersion();
    EXPECT_TRUE(world.StillSince(slot, seen));
    other.transform().SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(world.StillSince(slot, seen));

    top.transform().SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(world.StillSince(slot, seen));
    seen = leaf.transform().worldVersion();
    EXPECT_TRUE(world.StillSince(slot, seen));
    leaf.SetParent(&other, true);
    EXPECT_FALSE(world.StillSince(slot, seen));
    seen = leaf.transform().worldVersion();

    world.Destroy(leaf);
    world.Step();
    Object& next = world.Create("Next");
    ASSERT_EQ(next.id().index, slot);
    EXPECT_FALSE(world.StillSince(slot, seen));
    EXPECT_TRUE(world.StillSince(slot, next.transform().worldVersion()));
}

}  // namespace
}  // namespace engine
