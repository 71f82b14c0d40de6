// Figures against boxes: stopped, slid, lifted onto low lips, never through thin walls.
#include "PhysicsKit.h"

namespace engine::physics::test {
namespace {

using Pushing = PhysicsScene;

// The figure walks 0.125 a step to the right while the blade comes 0.9 to the left. In the second
// step the blade goes from 1.1 to 0.2 as the figure reaches 0.25, and in the third it goes on to
// -0.7, clear past a figure only 0.7 wide. Only the path between the two places shows the meeting.
TEST_F(Pushing, FigureWalkingIntoAFastThinBoxStaysOnItsOwnSide) {
    // The box covers more than the figure's width in one step: an overlap test alone would let it through.
    Object& figure = Figure("Figure", {0, 0, 0}, false);
    figure.Get<Walker>().velocity = {kWalkSpeed, 0, 0};
    Object& blade = Box("Blade", {2, 1.5f, 0}, {0.0001f, 3, 4});
    for (int i = 0; i < 12; ++i) {
        blade.transform().Translate({-0.9f, 0, 0});
        world.Step();
        // The blade is so thin that its centre stands for its face. The figure's centre must stay
        // a radius to the left of it, with 0.01 of slack, and ASSERT ends the test at the first
        // step that breaks this.
        ASSERT_LT(At(figure).x, At(blade).x - kFigureRadius + 0.01f) << "step " << i;
    }
    EXPECT_NEAR(At(figure).z, 0, 1e-4f);
    EXPECT_NEAR(At(figure).y, 0, 1e-4f);  // pushed sideways only
}

// The gap ends narrower than the figure's width of 0.7, so no place is free of both boxes. The
// test therefore asks only that the centre stay between them. The partition stops well before the
// 40 steps are over, so the later ones check a lasting squeeze.
TEST_F(Pushing, FigureSqueezedBetweenTwoThinBoxesStaysBetweenThem) {
    Ground();
    Object& figure = Figure("Figure", {0, 0, 0});
    figure.Get<Walker>().velocity = {kWalkSpeed, 0, 0};  // presses into the closing partition
    Object& wall = Box("Wall", {-1, 1.5f, 0}, {0.0001f, 3, 4});
    Object& partition = Box("Partition", {2, 1.5f, 0}, {0.0005f, 3, 4});
    for (int i = 0; i < 40; ++i) {
        if (At(partition).x > -0.5f) partition.transform().Translate({-0.2f, 0, 0});  // closes to a 0.5 gap
        world.Step();
        ASSERT_GT(At(figure).x, At(wall).x) << "through the wall at step " << i;
        ASSERT_LT(At(figure).x, At(partition).x) << "through the partition at step " << i;
    }
}

TEST_F(Pushing, GapsLetTheFigureThroughOnlyWhenWideEnough) {
    struct Case {
        float gap;
        float startX;  // 0 walks down the middle, where the two posts push equally hard
        bool passes;
    };
    // The wide gap has its faces at x -0.5 and 0.5, and a figure starting at 0.1 reaches only to
    // 0.45, so it clears both. In the narrow gap a start of 0.1 or -0.02 meets one post before the
    // other, while 0 meets both at once.
    for (const Case c : {Case{1.0f, 0.1f, true}, Case{0.5f, 0.1f, false}, Case{0.5f, 0.0f, false},
                         Case{0.5f, -0.02f, false}}) {
        // Each case builds its own world, so that no post or figure of an earlier case stands in
        // the way.
        World w;
        Install(w);
        Object& ground = w.Create("Ground");
        ground.Add<GroundPlane>();
        for (float side : {-1.0f, 1.0f}) {
            Object& post = w.Create("Post");
            // Posts are 2 wide, so a centre at gap / 2 + 1 puts the inner face at gap / 2 from the
            // middle.
            post.transform().SetLocalPosition({side * (c.gap / 2 + 1), 1, 3});
            post.Add<BoxCollider>(Vec3{2, 2, 0.5f});
        }
        Object& figure = w.Create("Figure");
        figure.transform().SetLocalPosition({c.startX, 0, 0});
        figure.Add<CapsuleCollider>(kFigureRadius, kFigureHeight, Vec3{0, kFigureHeight / 2, 0});
        figure.Add<Body>();
        figure.Add<Walker>().velocity = {0, 0, kWalkSpeed};
        for (int i = 0; i < 50; ++i) w.Step();
        const Vec3 held = figure.transform().position();
        for (int i = 0; i < 10; ++i) w.Step();
        const Vec3 p = figure.transform().position();
        if (c.passes) {
            EXPECT_GT(p.z, 5) << "gap " << c.gap;
        } else {
            // Worked for x 0: the corners lie 0.25 to either side at z 2.75, so a circle of radius
            // 0.35 touches both with its centre 0.245 before them, near z 2.505. That is inside
            // the range from 2.4 to 2.75.
            EXPECT_LT(p.z, 3 - 0.25f) << "gap " << c.gap << " from x " << c.startX;  // at the posts' corners
            EXPECT_GT(p.z, 3 - 0.25f - kFigureRadius) << "gap " << c.gap << " from x " << c.startX;
            EXPECT_NEAR(glm::distance(p, held), 0, 1e-3f) << "jitters, from x " << c.startX;
        }
    }
}

TEST_F(Pushing, LipsAreMountedUpToAStepAndRailsBlock) {
    struct Case {
        const char* what;
        Vec3 center;
        Vec3 size;
        bool mounted;
    };
    // Every near face lies at about x 1. The lips put the limit of a step between 0.4 and 0.5. The
    // rail leaves room beneath it but is too high to mount, and the fence is as low as the first
    // lip but too thin to stand on.
    const Case cases[] = {
        {"lip 0.2", {3, 0.1f, 0}, {4, 0.2f, 4}, true},
        {"lip 0.4", {3, 0.2f, 0}, {4, 0.4f, 4}, true},  // the edge of a block tipped up as a ramp
        {"lip 0.5", {3, 0.25f, 0}, {4, 0.5f, 4}, false},
        {"rail at 0.7", {1.05f, 0.7f, 0}, {0.1f, 0.1f, 4}, false},
        {"fence 0.2 high", {1.0f, 0.1f, 0}, {0.0005f, 0.2f, 4}, false},
    };
    for (const Case& c : cases) {
        World w;
        Install(w);
        w.Create("Ground").Add<GroundPlane>();
        Object& lip = w.Create("Lip");
        lip.transform().SetLocalPosition(c.center);
        lip.Add<BoxCollider>(c.size);
        Object& figure = w.Create("Figure");
        figure.Add<CapsuleCollider>(kFigureRadius, kFigureHeight, Vec3{0, kFigureHeight / 2, 0});
        figure.Add<Body>();
        figure.Add<Walker>().velocity = {kWalkSpeed, 0, 0};
        for (int i = 0; i < 30; ++i) w.Step();  // one second: 3.75 along if nothing stops her
        const Vec3 p = figure.transform().position();
        const float nearFace = c.center.x - c.size.x / 2;
        if (c.mounted) {
            EXPECT_GT(p.x, nearFace + 1) << c.what;
            EXPECT_NEAR(p.y, c.size.y, 0.03f) << c.what;
        } else {
            // For the fence, the edge at 0.2 lies 0.15 below the centre of the lower sphere, which
            // is at 0.35. They touch at sqrt(0.35² - 0.15²) = 0.316 before the face, less than a
            // full radius, hence the looser bound of 0.3.
            EXPECT_LT(p.x, nearFace - 0.3f) << c.what;  // the lower sphere meets a low top edge early
            EXPECT_GT(p.x, nearFace - kFigureRadius - 0.01f) << c.what;
            EXPECT_NEAR(p.y, 0, 0.03f) << c.what;
        }
    }
}

TEST_F(Pushing, FigureClimbsA30DegreeRampAndStandsOnItWithoutDrifting) {
    Ground();
    // Rolled 30°: its top rises along +x from just below the ground at x 0.42.
    Box("Ramp", {5, 1.967f, 0}, {10, 1, 4}, {0, 0, 30});
    Object& figure = Figure("Figure", {-1, 0, 0});
    // The box's top left edge lands at x 0.42, y -0.1 after the roll, and the top rises from there
    // by tan 30° for each unit of x.
    auto surface = [](float x) { return -0.1f + (x - 0.42f) * std::tan(30 * kDegToRad); };
    figure.Get<Walker>().velocity = {kWalkSpeed, 0, 0};
    Steps(45);
    figure.Get<Walker>().velocity = Vec3{0};
    Steps(2);
    const Vec3 standing = At(figure);
    // Measured straight up, the sphere's centre is 0.35 / cos 30° = 0.404 above the slope. The
    // pivot is one radius below that centre, so it stands about 0.054 above the surface.
    EXPECT_GT(standing.x, 3.5f);
    // The lower sphere rests on the slope: its centre is one radius from the plane, up the normal.
    const float expected = surface(standing.x) + kFigureRadius / std::cos(30 * kDegToRad) - kFigureRadius;
    EXPECT_NEAR(standing.y, expected, 0.03f);
    Steps(90);
    EXPECT_NEAR(At(figure).x, standing.x, 1e-4f);
    EXPECT_NEAR(At(figure).y, standing.y, 0.012f);  // at most one step's fall
    EXPECT_NEAR(At(figure).z, 0, 1e-4f);
}

TEST_F(Pushing, FenceUnderTheHugeFlatGroundStillBlocks) {
    // The hub's fence inherits the ground's scale; at a y scale of 0.00001 it is only 0.3 high.
    for (const float yScale : {0.0001f, 0.00001f}) {
        World w;
        Install(w);
        Object& ground = w.Create("Ground");
        ground.tag = "Ground";
        ground.transform().SetLocalPosition({99, 0, 99});
        ground.transform().SetLocalScale({15000, yScale, 15000});
        ground.Add<GroundPlane>();
        Object& group = w.Create("WallGroup", &ground);
        Object& wall = w.Create("WallOne", &group);
        // Under the ground's scale this puts the wall at z 9.75. With a y scale of 0.0001 its
        // centre is at 1.5 and its height is 3, with 0.00001 they are 0.15 and 0.3, so its foot is
        // on the ground both times.
        wall.transform().SetLocalPosition({0, 15000, (9.75f - 99) / 15000});
        wall.transform().SetLocalScale({190.0f / 15000, 30000, 0.0005f / 15000});
        wall.Add<BoxCollider>();
        Object& figure = w.Create("Figure");
        figure.transform().SetLocalPosition({99, 0, 12});
        figure.Add<CapsuleCollider>(kFigureRadius, kFigureHeight, Vec3{0, kFigureHeight / 2, 0});
        figure.Add<Body>().useGravity = false;
        figure.Add<NavAgent>().SetDestination({99, 0, 5});
        for (int i = 0; i < 90; ++i) w.Step();
        EXPECT_NEAR(figure.transform().position().z, 9.75f + kFigureRadius, 0.01f) << "y scale " << yScale;
    }
}

// The figure's pivot is at its feet, so it rests at 2, the height of the floor. The cube's pivot
// is its centre, so it rests half its size higher, at 3.
TEST_F(Pushing, FallingOntoAVeryThinFloorLandsOnIt) {
    Object& floor = Box("Floor", {0, 2, 0}, {4, 0.0001f, 4});
    Object& figure = Figure("Figure", {0, 6, 0});
    Object& cube = Box("Cube", {3, 8, 0}, Vec3{2});
    cube.Add<Body>();
    floor.transform().SetLocalScale({2, 1, 1});  // wide enough for both
    Steps(60);
    EXPECT_NEAR(At(figure).y, 2, 0.012f);
    EXPECT_NEAR(At(cube).y, 3, 0.012f);
}

// The tiles join into one floor from x -1 to 7. The walk from -0.5 to 3.25 crosses the seams at 1
// and 3, and a catch at either would leave the figure short of the full distance.
TEST_F(Pushing, WalksAcrossTheSeamsOfAFloorOfTilesWithoutCatching) {
    for (int i = 0; i < 4; ++i) Box("Tile", {float(i) * 2, 0.25f, 0}, {2, 0.5f, 2});
    Object& figure = Figure("Figure", {-0.5f, 0.5f, 0});
    figure.Get<Walker>().velocity = {kWalkSpeed, 0, 0};
    Steps(30);
    EXPECT_NEAR(At(figure).x, -0.5f + kWalkSpeed, 1e-3f);
    EXPECT_NEAR(At(figure).y, 0.5f, 0.012f);
}

TEST_F(Pushing, BoxJumpingFarNeitherHitsNorDragsWhatLiesBetween) {
    Object& figure = Figure("Figure", {0, 0, 0}, false);
    std::vector<std::string> log;
    figure.Add<HookLog>(&log);
    Object& partition = Box("Partition", {0, 1, -250}, {6, 3, 0.5f});
    // One step with the box at -250 first, so that what follows is a jump from a place physics has
    // already seen.
    world.Step();
    partition.transform().SetLocalPosition({0, 1, 250});
    Steps(3);
    partition.transform().SetLocalPosition({0, 1, -250});
    Steps(3);
    EXPECT_EQ(At(figure), Vec3(0, 0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(Pushing, MovingBoxesPushButNeverCarry) {
    Object& figure = Figure("Figure", {0, 0.5f, 0});
    Object& lift = Box("Lift", {0, 0.25f, 0}, {3, 0.5f, 3});
    Steps(5);
    ASSERT_NEAR(At(figure).y, 0.5f, 0.012f);
    // The lift is 3 wide, so after sliding by 1 it spans x -0.5 to 2.5 and is still under the
    // figure at 0.
    for (int i = 0; i < 10; ++i) {  // rises 1 and slides 1 sideways under her
        lift.transform().Translate({0.1f, 0.1f, 0});
        world.Step();
    }
    EXPECT_NEAR(At(figure).y, 1.5f, 0.012f);  // lifted with it
    EXPECT_NEAR(At(figure).x, 0, 1e-4f);      // not carried along
}

}  // namespace
}  // namespace engine::physics::test
