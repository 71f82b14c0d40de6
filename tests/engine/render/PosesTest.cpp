/*
 * Checks a pose history that remembers objects' poses from step to step and blends the last two
 * for drawing in between. A step opens with BeginStep and then captures the visible objects by id;
 * At takes an id, a fraction from 0 (the step before) to 1 (the latest) and the current world
 * matrix. The tests cover blending, the cases that must snap to the new pose, carried children,
 * dropped entries, and a shortcut that repeats a step's captures.
 */
#include <gtest/gtest.h>

#include "engine/render/Poses.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vec3 Translation(const Mat4& m) {
    // glm matrices are stored by column, and the fourth column holds the position.
    return Vec3(m[3]);
}

/// One object stepped through two poses, read back between them.
struct Stepper {
    World world;
    // The world is declared above because the object is created in it during initialisation.
    Object& object = world.Create("Mover");
    PoseHistory poses;

    void Capture() {
        // Opening the step first turns the previous capture into the pose to blend from.
        poses.BeginStep();
        poses.Capture(object.id(), object.transform());
    }
    Mat4 At(float alpha) const { return poses.At(object.id(), alpha, object.transform().worldMatrix()); }
};

TEST(Poses, InterpolatesPositionRotationAndScaleBetweenTheLastTwoSteps) {
    Stepper s;
    s.object.transform().SetPosition({0, 0, 0});
    s.Capture();
    s.object.transform().SetPosition({2, 0, 0});
    s.object.transform().SetEuler({0, 90, 0});
    s.object.transform().SetLocalScale(Vec3(3));
    s.Capture();

    const Mat4 half = s.At(0.5f);
    EXPECT_NEAR(Translation(half).x, 1.0f, 1e-5f);
    const Vec3 forward = glm::normalize(Vec3(half[2]));  // halfway through a quarter turn
    // Halfway through 90 degrees is 45, so forward is (sin 45°, 0, cos 45°), about 0.707 on both
    // axes.
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
    // The first column's length is the x scale: midway between 1 and 3 is 2.
    EXPECT_NEAR(glm::length(Vec3(half[0])), 2.0f, 1e-4f);  // scale 1 → 3
    // Exact equality on purpose: at 1 the result must be the world matrix itself, with no rounding
    // from a blend.
    EXPECT_EQ(s.At(1.0f), s.object.transform().worldMatrix());
}

TEST(Poses, SnapsInsteadOfSlidingAcrossAJump) {
    struct Case {
        const char* what;
        Vec3 fromPosition, toPosition;
        // A scale of zero on a single axis counts as nothing, as the last case shows with (1, 0,
        // 1).
        Vec3 fromScale, toScale;
        bool snaps;
    };
    const Case cases[] = {
        {"a small step slides", {0, 0, 0}, {1, 0, 0}, Vec3(1), Vec3(1), false},
        {"a teleport snaps", {0, 0, 0}, {0, 0, 40}, Vec3(1), Vec3(1), true},
        {"growing from nothing snaps", {0, 0, 0}, {0, 0, 0}, Vec3(0), Vec3(1), true},
        {"shrinking to nothing snaps", {0, 0, 0}, {0, 0, 0}, Vec3(1), Vec3(1, 0, 1), true},
    };
    for (const Case& c : cases) {
        Stepper s;
        s.object.transform().SetPosition(c.fromPosition);
        s.object.transform().SetLocalScale(c.fromScale);
        s.Capture();
        s.object.transform().SetPosition(c.toPosition);
        s.object.transform().SetLocalScale(c.toScale);
        s.Capture();
        // Fraction 0 tells the two apart: a sliding object still shows its old pose there, while
        // one that snapped is already at the new one.
        const bool snapped = s.At(0.0f) == s.object.transform().worldMatrix();
        EXPECT_EQ(snapped, c.snaps) << c.what;
    }
}

TEST(Poses, ObjectsThatAppearOrReturnSnap) {
    Stepper s;
    s.object.transform().SetPosition({0, 0, 0});
    s.Capture();
    s.object.transform().SetPosition({1, 0, 0});
    s.poses.BeginStep();  // a step in which it was hidden, so not captured
    s.poses.BeginStep();
    // The last capture before this one is two steps old, so x = 0 must not be used as the pose to
    // slide from.
    s.poses.Capture(s.object.id(), s.object.transform());
    EXPECT_EQ(Translation(s.At(0.0f)).x, 1.0f) << "shown again: no slide from where it was hidden";

    Object& fresh = s.world.Create("Fresh");
    fresh.transform().SetPosition({5, 0, 0});
    // Without a history the matrix passed in is returned, even at 0.5.
    EXPECT_EQ(Translation(s.poses.At(fresh.id(), 0.5f, fresh.transform().worldMatrix())).x, 5.0f)
        << "never captured: drawn where it is";
}

TEST(Poses, ShearFromAStretchedTurnedParentIsKeptExactly) {
    Stepper s;
    Object& parent = s.world.Create("Parent");
    parent.transform().SetLocalScale({4, 1, 1});
    parent.transform().SetEuler({0, 0, 0});
    s.object.SetParent(&parent);
    // A turned child under a parent stretched on one axis is sheared, which position, rotation and
    // scale alone cannot express.
    s.object.transform().SetLocalEuler({0, 0, 30});
    s.Capture();
    s.object.transform().SetLocalEuler({0, 0, 40});
    s.Capture();
    const Mat4 exact = s.object.transform().worldMatrix();
    // Just below 1, so that the blend is exercised instead of the exact answer expected at 1.
    const Mat4 got = s.At(0.999999f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[c][r], exact[c][r], 1e-3f);
}

TEST(Poses, AStillObjectHoldsItsPoseAndFollowsItsParentWhenThatMoves) {
    Stepper s;
    Object& parent = s.world.Create("Parent");
    s.object.SetParent(&parent);
    s.object.transform().SetLocalPosition({1, 0, 0});
    struct Frame {
        float parentX;  // where the parent stands at this step
        float atHalf;   // the child drawn halfway from the step before
    };
    // Still for three steps, then carried by its parent alone, then still again.
    const Frame frames[] = {{0, 1}, {0, 1}, {0, 1}, {2, 2}, {2, 3}, {2, 3}};
    // The child stands 1 from its parent. When the parent goes from 0 to 2 the child goes from 1
    // to 3 and is drawn at 2 halfway; a step later both poses are 3.
    for (const Frame& f : frames) {
        parent.transform().SetPosition({f.parentX, 0, 0});
        // The child's own local transform does not change in this loop, so the history has to
        // notice movement that comes from the parent alone.
        s.Capture();
        EXPECT_NEAR(Translation(s.At(0.5f)).x, f.atHalf, 1e-5f) << "parent at " << f.parentX;
        EXPECT_EQ(s.At(1.0f), s.object.transform().worldMatrix());
    }
}

TEST(Poses, ThoseStillCapturedKeepTheirHistoryWhenMostOthersGo) {
    World world;
    PoseHistory poses;
    std::vector<Object*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(&world.Create("Piece"));
    auto captureEvery = [&](int stride, float x) {
        poses.BeginStep();
        // A stride of 1 captures all 200 objects and a stride of 10 captures 20. Skipped objects
        // are not moved either.
        for (std::size_t i = 0; i < objects.size(); i += stride) {
            objects[i]->transform().SetPosition({x, 0, 0});
            poses.Capture(objects[i]->id(), objects[i]->transform());
        }
    };
    captureEvery(1, 0);
    captureEvery(10, 1);  // most are hidden from here on: their entries are dropped
    captureEvery(10, 2);
    captureEvery(1, 3);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Mat4 half = poses.At(objects[i]->id(), 0.5f, objects[i]->transform().worldMatrix());
        // Every tenth object was captured at 2 and then at 3, giving 2.5 halfway. The others were
        // last captured at 0, three steps earlier, so they snap to 3.
        EXPECT_NEAR(Translation(half).x, i % 10 == 0 ? 2.5f : 3.0f, 1e-5f) << "object " << i;
    }
}

TEST(Poses, ARepeatedStepReadsBackAsACapturedOne) {
    // One history captures every object each step, the other repeats the first step's captures; moves,
    // stops, jumps, folds and a carrying parent must read back the same from both.
    World world;
    Object& parent = world.Create("Parent");
    std::vector<Object*> objects;
    for (int i = 0; i < 4; ++i) objects.push_back(&world.Create("Piece"));
    objects[3]->SetParent(&parent);
    PoseHistory captured, repeated;
    struct Move {
        int object;  // -1: the parent
        Vec3 position;
        Vec3 scale;
    };
    // The empty steps matter as much as the moves: an object that has just stopped must have its
    // older pose catch up, or it would keep sliding from where it was.
    const std::vector<std::vector<Move>> steps = {
        {},
        {{0, {1, 0, 0}, Vec3(1)}},
        {},
        {{0, {1.5f, 0, 0}, Vec3(1)}, {1, {0, 0, 30}, Vec3(1)}},  // a slide and a jump
        {{2, {0, 0, 0}, Vec3(0)}, {-1, {2, 0, 0}, Vec3(1)}},     // a fold, a carried child
        {{2, {0, 0, 0}, Vec3(1)}},
        {},
        {{0, {2, 0, 0}, Vec3(1)}, {-1, {2, 0, 0}, Vec3(1)}},  // the parent written with what it had
    };
    for (std::size_t n = 0; n < steps.size(); ++n) {
        for (const Move& m : steps[n]) {
            Transform& t = m.object < 0 ? parent.transform() : objects[std::size_t(m.object)]->transform();
            t.SetLocalPosition(m.position);
            t.SetLocalScale(m.scale);
        }
        captured.BeginStep();
        for (Object* o : objects) captured.Capture(o->id(), o->transform());
        // When CaptureAgain returns true it stands for the whole step, BeginStep included. When it
        // returns false the step has to be captured in full, as the first one is, since there is
        // nothing to repeat yet.
        if (n == 0 || !repeated.CaptureAgain(world)) {
            repeated.BeginStep();
            for (Object* o : objects) repeated.Capture(o->id(), o->transform());
        }
        for (std::size_t i = 0; i < objects.size(); ++i)
            for (float alpha : {0.0f, 0.5f, 1.0f}) {
                const Mat4 now = objects[i]->transform().worldMatrix();
                // Compared without a tolerance: both ways of recording a step must give identical
                // matrices, at both ends and in the middle.
                EXPECT_EQ(repeated.At(objects[i]->id(), alpha, now),
                          captured.At(objects[i]->id(), alpha, now))
                    << "step " << n << ", object " << i << ", alpha " << alpha;
            }
    }
    EXPECT_FALSE(PoseHistory().CaptureAgain(world)) << "nothing to repeat before a first step";
}

}  // namespace
}  // namespace engine
