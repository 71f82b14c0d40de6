// The rows of the mirror world's level scripts against what the layouts make, and the behaviours they
// lean on where the mirror world differs: pads for either figure, checkpoints along the straight course,
// the end of the twin's half, movers that turn as a group and a row that rises in turn.

#include <gtest/gtest.h>

#include <cmath>

#include "MirrorScriptFixture.h"
#include "engine/math/Math.h"

namespace {

using namespace game::behaviours;

// Checks a level's script rows against the lists its layout filled, and plays selected rows frame
// by frame to see how they behave. The Check helpers unpack each row type and confirm that the
// pads, carriers, flags and switches it names have an entry. They use EXPECT, so one walk reports
// every bad row instead of stopping at the first. Play has to come before Script, Layout or Tick,
// since it sets the level these read.
struct IllusionScripts : ::testing::Test, fixture::MirrorScriptWorld {
    // A range test only: it says that the list has a slot i, not that the slot holds anything.
    bool Has(const auto& list, int i) const { return i >= 0 && static_cast<std::size_t>(i) < list.size(); }
    bool Flag(int i) const { return manager->dynamicObjectBooleanAttribute.at(static_cast<std::size_t>(i)); }
    engine::Transform& Carrier(int i) { return Listed(manager->dynamicObjectTransfrom, i); }
    // World yaw wrapped to the range 0 to 360, so a carrier crossing north jumps from one end of
    // the range to the other.
    float Yaw(int carrier) { return engine::WrapDegrees(engine::ToEuler(Carrier(carrier).rotation()).y); }

    void CheckCarrier(int i) { EXPECT_TRUE(Has(manager->dynamicObjectTransfrom, i)) << "carrier " << i; }
    void CheckFlag(int i) { EXPECT_TRUE(Has(manager->dynamicObjectBooleanAttribute, i)) << "flag " << i; }
    // Visits whichever row type the mover holds and picks its check at compile time. The named
    // types come before the general branches because their fields have another shape.
    void CheckMover(const Mover& mover) {
        std::visit(
            [&](const auto& row) {
                using Row = std::decay_t<decltype(row)>;
                if constexpr (requires { row.flag; }) CheckFlag(row.flag);
                // Has to precede the general `members` branch: here the members are carrier
                // numbers themselves, while that branch reads an `object` from each one. Member i
                // goes with flag i.
                if constexpr (std::is_same_v<Row, TriangleCycle>) {
                    for (int i = 0; i < 3; ++i) CheckCarrier(row.members[i]), CheckFlag(row.flags[i]);
                } else if constexpr (std::is_same_v<Row, RisingRow>) {
                    for (int object : row.objects) CheckCarrier(object);
                } else if constexpr (std::is_same_v<Row, TwinSurface>) {
                    CheckCarrier(row.object), CheckCarrier(row.of);
                } else if constexpr (requires { row.members; }) {
                    for (const auto& member : row.members) CheckCarrier(member.object);
                } else {
                    // The fallback for rows that move one carrier. A new row type with neither
                    // `members` nor `object` stops the build here until it gets a branch of its
                    // own.
                    CheckCarrier(row.object);
                }
            },
            mover);
    }
    void CheckObject(ObjectRef ref) {
        EXPECT_NE(Resolve(*manager, ref), nullptr) << "list entry " << ref.index;
    }
    void CheckReaction(const Reaction& r) {
        const auto& m = *manager;
        // Turned is the one test that reads an advanced switch, so the same index is looked up in
        // a different list.
        const bool advanced = r.when.test == SwitchTest::Turned;
        EXPECT_TRUE(advanced ? Has(m.advancedSwitchScript, r.when.index)
                             : Has(m.simpleSwitchScript, r.when.index))
            << "switch " << r.when.index;
        // A negative `clears` means the reaction resets no switch. Otherwise it names a simple
        // switch, even when an advanced one sets the reaction off.
        EXPECT_TRUE(r.clears < 0 || Has(m.simpleSwitchScript, r.clears));
        std::visit(
            [&](const auto& a) {
                using Action = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<Action, Board>) {
                    CheckObject(a.ride);
                } else if constexpr (std::is_same_v<Action, FollowOn>) {
                    CheckObject(a.after.object), CheckObject(a.pose.object);
                    // The second object to wait for is optional, so it is looked at only when the
                    // row has one.
                    if (a.andAfter) CheckObject(a.andAfter->object);
                } else if constexpr (std::is_same_v<Action, FlipPlates>) {
                    for (int f : {a.latch, a.moving, a.turn}) CheckFlag(f);
                    for (const FlipPlate& plate : a.plates) CheckCarrier(plate.object);
                } else {
                    CheckObject(a.object);
                    // Only a slide can bring out a switch on arrival; a negative showSwitch means
                    // it brings out none.
                    if constexpr (std::is_same_v<Action, SlideTo>) {
                        EXPECT_TRUE(a.arrival.showSwitch < 0 ||
                                    Has(m.simpleSwitchScript, a.arrival.showSwitch));
                    }
                }
            },
            r.action);
    }
    /// The rows whose gate opens on exactly the partitions in place now.
    void CheckOpenGates() {
        const auto open = [&](Gate g) { return GateOpen(Frame(), g); };
        for (const PadBlock& block : Script().pads) {
            // A row behind a closed gate is skipped, not failed: what it names may come in with a
            // later partition.
            if (!open(block.gate)) continue;
            for (const PadHop& hop : block.chain)
                EXPECT_TRUE(Has(manager->teleportTransfrom, hop.pad)) << "pad " << hop.pad;
        }
        for (const MoverBlock& block : Script().movers) {
            if (!open(block.gate)) continue;
            for (const Mover& mover : block.movers) CheckMover(mover);
        }
        for (const Reaction& r : Script().reactions) {
            if (open(r.gate)) CheckReaction(r);
        }
    }
};

TEST_F(IllusionScripts, EveryRowFindsItsObjectAsThePartitionsComeIn) {
    for (int id = 1; id <= 30; ++id) {
        // Script() dereferences the level's rows, so a level without any has to be passed over
        // first.
        if (!game::scripts::IllusionScript(id)) continue;
        SCOPED_TRACE(id);
        Play(id);
        const LevelScript& script = Script();
        // With 5 partitions, numbered 0 to 4, the last is 4 and there are 3 checkpoints, which
        // build partitions 2, 3 and 4.
        const int partitions = static_cast<int>(manager->partitionTransform.size());
        EXPECT_EQ(script.streaming.lastPartition, partitions - 1);
        EXPECT_EQ(static_cast<int>(manager->checkpoint.size()), partitions - 2);
        EXPECT_EQ(script.streaming.window, game::scripts::kIllusionCheckpointWindow);
        EXPECT_GT(script.mirrorEnd.z, 100);
        // The first pass sees only what Play has built, so a row whose gate opens too early fails
        // here.
        CheckOpenGates();
        // Partitions come in one at a time and the open rows are checked after each, so the trace
        // names the partition at which a row's object was not there yet.
        for (int p = 2; p < partitions; ++p) {
            Layout().BuildPartition(p);
            SCOPED_TRACE(p);
            CheckOpenGates();
        }
    }
}

// The thresholds are 5, 11 and 17. Ids 1 to 3 ask for a star to be shown, 4 to 6 for the same
// stars to be hidden. At 18 with the first star already at scale 1, only 2 and 3 are asked for; at
// 10 with all three up, the first stays and 5 and 6 hide the others.
TEST(IllusionStars, AnEqualCountChangesNoStarAndFallingHidesTheOnesAbove) {
    constexpr std::array<float, 3> none{0, 0, 0}, one{1, 0, 0}, all{1, 1, 1};
    struct Case {
        int c;
        std::array<float, 3> scales;
        std::vector<int> want;
    } cases[] = {
        {5, none, {}},      {11, none, {}},
        {17, one, {}},      {17, all, {}},        // on a threshold: nothing changes
        {12, none, {1, 2}}, {18, one, {2, 3}},    // one past it: the stars up to it
        {10, all, {5, 6}},  {4, all, {4, 5, 6}},  // falling again hides the ones above
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        const StarRequests r = EvaluateStars(k.c, 5, 11, 17, k.scales, StarsOnEqual::Keep);
        // Only the first `count` entries of ids are part of the answer, and their order matters to
        // the comparison.
        EXPECT_EQ(std::vector<int>(r.ids.begin(), r.ids.begin() + r.count), k.want);
    }
}

TEST_F(IllusionScripts, OnlyTheMirrorWorldsLevelsHaveRows) {
    // 0 and 31 lie just outside the levels 1 to 30; these and a negative id have to give null.
    for (int id : {0, 31, -1}) EXPECT_EQ(game::scripts::IllusionScript(id), nullptr);
}

TEST_F(IllusionScripts, APadTestsAndFliesItsOwnFigure) {
    struct Case {
        const char* what;
        int level, pad;
        bool twinOnIt;  // the twin stands on the pad, else the character does
        bool flies, characterFlies;
    };
    const Case cases[] = {
        {"her pad under her", 1, 0, false, true, true},
        {"the twin's pad under the twin", 2, 0, true, true, false},
        {"the twin's pad under the character", 2, 0, false, false, false},
        {"her pad under the twin", 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.level);
        const engine::Vec3 pad = Listed(manager->teleportTransfrom, c.pad).position();
        // Put places both figures, the twin at x 105, clear of the pad. It has to come before the
        // next line, or it would take the chosen figure off the pad again.
        Put({95, 0, 20});
        (c.twinOnIt ? twin : character)->transform().SetPosition(pad);
        // The teleport object outlives each case, so a flight started by the one before would
        // otherwise count for this one.
        teleport->startTeleport = false;
        teleport->previousTargetDestination = engine::Vec3{0};
        game::behaviours::RunPads(Frame(), Script().pads);
        EXPECT_EQ(teleport->startTeleport, c.flies);
        // Without a flight the field may still hold the value of an earlier case, so it is read
        // only after a start.
        if (c.flies) {
            EXPECT_EQ(teleport->realCharacterTeleport, c.characterFlies);
        }
    }
}

TEST_F(IllusionScripts, AFlightOfTheTwinGoesWhereItsPadSends) {
    Play(2);
    Put({95, 0, 30});
    twin->transform().SetPosition(Listed(manager->teleportTransfrom, 0).position());
    // 150 frames are five seconds, enough for the flight to end. Nothing in Tick mirrors the twin,
    // so the place it ends at comes from its own flight.
    Tick(150);
    EXPECT_FALSE(teleport->startTeleport);
    EXPECT_NEAR(twin->transform().position().x, 109, 0.15f);
    EXPECT_NEAR(twin->transform().position().z, 55, 0.15f);
}

TEST_F(IllusionScripts, ACheckpointBuildsItsPartitionOnlyInTheLastTwoUnitsBeforeIt) {
    Play(1);  // checkpoint 0 at z 75 builds partition 2
    // The window is open at both ends: 73 and 75 build nothing, 73.01 does. The building case
    // stands last because a partition once built would make the later cases read true.
    const struct {
        float z;
        bool builds;
    } cases[] = {{70, false}, {73, false}, {75, false}, {75.5f, false}, {73.01f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        Put({95, 0, c.z});
        game::behaviours::RunStreaming(Frame(), Script().streaming);
        EXPECT_EQ(Built(2), c.builds);
    }
    // She still stands inside the window, so these runs would add further entries to `builds` if a
    // checkpoint asked more than once.
    for (int i = 0; i < 5; ++i) game::behaviours::RunStreaming(Frame(), Script().streaming);
    EXPECT_EQ(builds, std::vector<int>{2});
}

TEST_F(IllusionScripts, PastTheEndOfHerHalfTheTwinGoesAndTheAirWallCloses) {
    Play(1);  // the twin's half ends at 178
    // The end is not taken to the hair: at 178.25 the twin is still there, at 178.3 it is gone.
    Put({95, 0, 178.25f});
    Tick();
    EXPECT_TRUE(twin->activeSelf());
    EXPECT_LT(manager->airWallTransform->position().z, 100);

    // She has just walked into a gate of her own as the character crosses the line.
    Put({95, 0, 178.3f});
    attributes->transparentCharacterCollided = true;
    Tick();
    EXPECT_FALSE(twin->activeSelf());
    EXPECT_FALSE(attributes->transparentCharacterCollided)
        << "the switched-off twin would hold the character";
    const engine::Vec3 wall = manager->airWallTransform->position();
    // x 100 is the mirror plane, since the twin stands at 200 minus her x; the wall closes there
    // at the z where the half ends.
    EXPECT_NEAR(wall.x, 100, 1e-4f);
    EXPECT_NEAR(wall.z, 178, 1e-4f);
    EXPECT_NEAR(manager->airWallTransform->localScale().x, 4, 1e-4f);
    Put({95, 0, 190});
    Tick();
    EXPECT_FALSE(twin->activeSelf());
}

TEST_F(IllusionScripts, TheSwingTurnsAsOneAndItsLongBeamSwingsThroughNorth) {
    Play(7);
    Tick();  // placed at yaw 0, below the low bound: the first frame snaps the three onto it
    // Read after the first frame, so that the snap onto the bound does not count as a step.
    float last = Yaw(2);
    bool sawNorth = false, sawSixty = false, sawThreeHundred = false;
    for (int frame = 0; frame < 30 * 20; ++frame) {
        Tick();
        const float lead = Yaw(0), other = Yaw(1), beam = Yaw(2);
        EXPECT_GE(lead, 29.85f);
        EXPECT_LE(lead, 150.15f);
        EXPECT_NEAR(lead + other, 180, 0.5f) << "the two short beams mirror each other";
        // The shortest way between two yaws, also across north: from 358 to 2 gives -176, wrapped
        // 184, less 180 is 4. A beam jumping to its far side would show up as a large step.
        const float step = std::fabs(engine::WrapDegrees(beam - last + 180) - 180);
        EXPECT_LT(step, 10) << "frame " << frame;
        sawNorth |= beam < 2 || beam > 358;
        // 60 and 300 are the ends of the long beam's swing. Through north they lie 120 degrees
        // apart, as far as the lead beam's 30 and 150.
        sawSixty |= std::fabs(beam - 60) < 0.5f;
        sawThreeHundred |= std::fabs(beam - 300) < 0.5f;
        last = beam;
    }
    EXPECT_TRUE(sawNorth && sawSixty && sawThreeHundred);
}

TEST_F(IllusionScripts, AShuttlePlacedOnItsUpperBoundTurnsAtOnce) {
    Play(4);  // pair A's leader stands at x 107, its upper bound
    Tick(2);
    EXPECT_TRUE(Flag(0));
    for (int frame = 0; frame < 30 * 10; ++frame) {
        Tick();
        EXPECT_GE(Carrier(0).localPosition().x, 102.85f);
        EXPECT_LE(Carrier(0).localPosition().x, 107.15f);
        // The pair moves mirrored about x 105: with the leader at 103 the other stands at 107.
        EXPECT_NEAR(Carrier(0).localPosition().x + Carrier(1).localPosition().x, 210, 0.05f);
    }
}

TEST_F(IllusionScripts, TheWaveTurnsOnlyWhenItsFirstAndLastHavePassed) {
    Play(10);
    // The carriers of the wave are read only after these two partitions are in.
    Layout().BuildPartition(2);
    Layout().BuildPartition(3);
    const auto height = [&](int i) { return Carrier(i).localPosition().y; };
    bool flag = Flag(3);
    int turns = 0;
    bool frontFirst = false;
    for (int frame = 0; frame < 30 * 20; ++frame) {
        Tick();
        frontFirst |= height(12) < height(16) - 0.5f && !Flag(3);
        if (Flag(3) != flag) {
            ++turns;
            // Flag 3 is off while the row falls and on while it rises. Just switched on, the row
            // is at the bottom, 1; just switched off, at the top, 4.
            const float bound = Flag(3) ? 1 : 4;
            // The turn put the whole row on the bound; the first has moved on by one step since.
            for (int i = 13; i <= 16; ++i) EXPECT_NEAR(height(i), bound, 0.2f) << "carrier " << i;
            flag = Flag(3);
        }
    }
    EXPECT_TRUE(frontFirst) << "the row falls from the front backwards";
    // Two turns mean the flag went both ways, so both bounds were checked.
    EXPECT_GE(turns, 2);
}

TEST_F(IllusionScripts, ALightCueOfTheTwinsSideWatchesTheTwin) {
    Play(9);
    canvas->changingLightIntensity = 0;
    Put({91, 0, 172});
    // Put had set the twin at z 172 as well; moving it back leaves only the character level with
    // the cue. She stays put for both runs, so the dimming can come only from the twin.
    twin->transform().SetPosition({109, 0, 150});
    RunLightSpots(Frame(), Script().lights);
    EXPECT_EQ(canvas->changingLightIntensity, 0);
    twin->transform().SetPosition({109, 0, 172});
    RunLightSpots(Frame(), Script().lights);
    EXPECT_EQ(canvas->changingLightIntensity, static_cast<int>(LightChange::Dim));
}

}  // namespace
