/*
 * Loads the real layout of one level, runs its script frame by frame and leaves the objects open
 * for a test to look at. Play comes first: it sets levelId, which Build and Script read to pick
 * the layout component and the table of rows. Tick hands the script a frame whose pointers and
 * callbacks lead back to this fixture's members, so what the script writes there is what the test
 * reads. CheckGate runs nothing; it walks the rows and checks their indices against the lists as
 * built so far.
 */
#pragma once
// A level of 11-30, built by its own layout in the script rig, with the unlock puzzle's two flags and the
// camera rig's state; every random draw gives `draw`.

#include <gtest/gtest.h>

#include <array>

#include "../framework/ScriptRig.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/Switches.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/scripts/LaterScripts.h"

namespace fixture {

using namespace game::behaviours;
using engine::Vec3;

// googletest makes a new object for each test, so a changed draw or cameraState does not reach the
// next one. Within a test they outlast a second Play, which resets neither them nor the puzzle
// flags.
struct LaterLevel : ::testing::Test, fixture::ScriptRig {
    game::VaveroRoZavizadedovozLevelDataTwo* two = nullptr;
    game::VaveroRoZavizadedovozLevelDataThree* three = nullptr;
    int cameraState = 0;
    float draw = 3.5f;  // what every random draw gives
    bool generatedPattern = false, unlockSuccess = false;

    // Both layout components sit on the manager's object and share its attributes, manager and
    // registry, so whichever one Play picks fills the same lists.
    LaterLevel() {
        two = &manager->object().Add<game::VaveroRoZavizadedovozLevelDataTwo>();
        three = &manager->object().Add<game::VaveroRoZavizadedovozLevelDataThree>();
        two->attributes = three->attributes = attributes;
        two->levelObjectManager = three->levelObjectManager = manager;
        two->gameObjectManager = three->gameObjectManager = registry;
    }

    // levelId is set before anything is generated, since Build and Script depend on it. The old
    // level is recycled and one step run before the new layout goes in, which lets a test call
    // Play in a loop.
    void Play(int id) {
        levelId = id;
        manager->RecycleAllObjects();
        Step();
        if (id <= 20)
            two->GenerateLevelObjects(id);
        else
            three->GenerateLevelObjects(id);
    }
    // Same split as in Play: level 20 still belongs to the second data component, level 21 to the
    // third.
    void Build(int p) {
        if (levelId <= 20)
            two->BuildPartition(p);
        else
            three->BuildPartition(p);
    }
    // Starts at 2 because Play already brings in partitions 0 and 1; BuildUpTo(4) builds 2, 3 and
    // 4. The ascending order matters: objects get their list indices as they are built, and the
    // rows name them by index.
    void BuildUpTo(int p) {
        for (int q = 2; q <= p; ++q) Build(q);
    }
    // The lookup gives null outside levels 11-30, so this may only be called after Play with one
    // of those.
    const LaterScript& Script() const { return *game::scripts::LaterLevelScript(levelId); }

    Frame MakeFrame() {
        Frame frame = BaseFrame();
        frame.puzzle = {.generatedPattern = &generatedPattern,
                        .unlockSuccess = &unlockSuccess,
                        .layOutFigure = [this](int) { generatedPattern = true; }};
        // A partition the script asks for goes through the same Build as one the test asks for.
        frame.buildPartition = [this](int p) { Build(p); };
        return frame;
    }
    // One pass is one game frame: script, then flight, then engine step. The frame is made anew
    // each time so that it holds the current state.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            const Frame frame = MakeFrame();
            // The range passed to the random callback is ignored, so draw may lie outside it; a
            // test can use that to rule out an outcome.
            RunLaterScript({.frame = frame,
                            .cameraState = &cameraState,
                            .random = [this](float, float) { return draw; }},
                           Script());
            // Runs after the script, so a flight the script has just started is seen in the same
            // frame.
            teleport->TeleportMovement();
            Step();
        }
    }
    game::SimpleSwitch& Switch(int i) { return *manager->simpleSwitchScript.at(static_cast<std::size_t>(i)); }
    // Only melts the cube; the script answers on the next Tick, so tests call Tick before they
    // look for what it gave.
    void Melt(int cube) { Listed(manager->iceCubeTransfrom, cube).object().Get<game::IceCube>().Melt(); }
    // A negative index counts as missing. Any container with size() will do, which is why tests
    // can pass their own vectors.
    bool Has(const auto& list, int i) const { return i >= 0 && static_cast<std::size_t>(i) < list.size(); }

    /// Every row whose gate is `gate` finds the objects it names.
    void CheckGate(Gate gate) {
        // Gates are compared by kind and index, so Built(3) and BuiltNoFlight(3) are different
        // gates and need a call each.
        const auto same = [&](Gate g) { return g.kind == gate.kind && g.index == gate.index; };
        const auto& m = *manager;
        // The helpers use EXPECT, so one bad row does not hide the others. What they call a
        // carrier is an entry of dynamicObjectTransfrom.
        const auto carrier = [&](int i) { EXPECT_TRUE(Has(m.dynamicObjectTransfrom, i)) << "carrier " << i; };
        const auto flag = [&](int i) {
            EXPECT_TRUE(Has(m.dynamicObjectBooleanAttribute, i)) << "flag " << i;
        };
        const auto object = [&](ObjectRef ref) {
            EXPECT_NE(Resolve(m, ref), nullptr) << "list entry " << ref.index;
        };
        const LaterScript& script = Script();
        for (const PadBlock& block : script.shared.pads) {
            if (!same(block.gate)) continue;
            for (const PadHop& hop : block.chain) EXPECT_TRUE(Has(m.teleportTransfrom, hop.pad)) << hop.pad;
        }
        for (const LaterReaction& r : script.reactions) {
            if (!same(r.gate)) continue;
            // Only a Touch condition has its index checked as a simple switch; for the other tests
            // the index is not looked at here.
            if (r.when.test == LaterTest::Touch) {
                EXPECT_TRUE(Has(m.simpleSwitchScript, r.when.index));
            }
            std::visit(
                [&](const auto& a) {
                    using A = std::decay_t<decltype(a)>;
                    // The checks go by the shape of the action: this one matches when object is a
                    // list reference. In Spin it is a plain index, so that type falls through to
                    // its own carrier check below.
                    if constexpr (requires { a.object.list; }) object(a.object);
                    if constexpr (requires { a.ride.list; }) object(a.ride);
                    if constexpr (std::is_same_v<A, Follow>) object(a.follower), object(a.leader);
                    if constexpr (std::is_same_v<A, CarrierBoard> || std::is_same_v<A, CarrierTravel>)
                        carrier(a.carrier), object(BridgeGroup(a.group));
                    if constexpr (std::is_same_v<A, Extend>)
                        object(BridgeGroup(a.group)), object(BridgeGroup(a.opens));
                    if constexpr (std::is_same_v<A, Chain>)
                        for (const ChainLink& link : a.links) carrier(link.carrier);
                    if constexpr (std::is_same_v<A, Turntable>)
                        carrier(a.carrier), object(BridgeGroup(a.opens));
                    if constexpr (std::is_same_v<A, Toggle>) {
                        EXPECT_TRUE(Has(m.advancedSwitchScript, a.first));
                    }
                    if constexpr (std::is_same_v<A, Spin>) carrier(a.object);
                },
                r.action);
        }
        for (const LaterMoverBlock& block : script.movers) {
            if (!same(block.gate)) continue;
            for (const LaterMover& mover : block.movers)
                std::visit(
                    [&](const auto& row) {
                        using R = std::decay_t<decltype(row)>;
                        if constexpr (std::is_same_v<R, ShuttleGroup>) {
                            flag(row.flag);
                            for (const GroupMember& member : row.members) carrier(member.object);
                        } else if constexpr (std::is_same_v<R, Parenting>) {
                            // A negative carrier in a rule names no object and is passed over.
                            for (const ParentRule& rule : row.rules)
                                if (rule.carrier >= 0) carrier(rule.carrier);
                        } else if constexpr (std::is_same_v<R, Cascade>) {
                            // The four blocks and four flags are paired by position, so a cascade
                            // needs all eight entries.
                            for (int i = 0; i < 4; ++i) carrier(row.blocks[i]), flag(row.flags[i]);
                        } else if constexpr (std::is_same_v<R, SwingPair>) {
                            carrier(row.a), flag(row.flag);
                            // The second arm is optional; a negative b means the pair has only
                            // one.
                            if (row.b >= 0) carrier(row.b);
                        } else if constexpr (std::is_same_v<R, IceDrop>) {
                            carrier(row.held), carrier(row.tips);
                            for (int cube : row.cubes) EXPECT_TRUE(Has(m.iceCubeTransfrom, cube));
                        } else if constexpr (std::is_same_v<R, SpinGroup>) {
                            object(EmptyGroup(row.group));
                        } else if constexpr (std::is_same_v<R, HeightCap>) {
                            flag(row.flag);
                        } else if constexpr (std::is_same_v<R, Closing>) {
                            carrier(row.a);
                            if (row.b >= 0) carrier(row.b);
                        } else {
                            // Every other mover kind lands here and must have an object index, or
                            // this does not compile. A new kind without one needs its own branch
                            // above.
                            carrier(row.object);
                            // Flags are checked only on rows that have such members; a row with
                            // armFlag must also have firstFlag and secondFlag.
                            if constexpr (requires { row.flag; }) flag(row.flag);
                            if constexpr (requires { row.armFlag; })
                                flag(row.armFlag), flag(row.firstFlag), flag(row.secondFlag);
                        }
                    },
                    mover);
        }
        for (const CubeGroup& group : script.cubes) {
            // A group with a negative partition is checked at every gate, so its cubes must exist
            // from the first call on. One with partition 2 is checked only for Built(2), not for
            // BuiltNoFlight(2).
            if (group.partition >= 0 && !(gate.kind == GateKind::Built && gate.index == group.partition))
                continue;
            for (const CubeRelease& cube : group.cubes) {
                EXPECT_TRUE(Has(m.iceCubeTransfrom, cube.cube)) << "cube " << cube.cube;
                EXPECT_TRUE(Has(m.iceCubeBooleanAttribute, cube.flag)) << "cube flag " << cube.flag;
            }
        }
        const PuzzleReward& puzzle = script.shared.puzzle;
        // Of the reward kinds, only SlideAndOpen has its two bridge groups checked.
        if (puzzle.kind == RewardKind::SlideAndOpen && same(puzzle.gate)) {
            object(BridgeGroup(puzzle.group));
            object(BridgeGroup(puzzle.opens));
        }
    }
};

}  // namespace fixture
