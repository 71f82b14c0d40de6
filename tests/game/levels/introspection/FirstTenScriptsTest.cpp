// The rows of the level scripts of levels 1-10 against what the layouts make: a row that names a pad, a
// switch, a carrier, a flag, a bridge group or a sign that is not there (yet) when its gate opens would act
// on the wrong object, or on nothing.

#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace {

using namespace game::behaviours;

// Plays each of the ten levels in the fixture's world and checks that the indices in its script
// rows point at entries that exist in the manager's lists at that moment. CheckGate does the
// checking for one gate; the first test opens the gates in playing order, building partitions in
// between, so the lists grow as they would in play. Two smaller tests check that the pad chains
// cover the pads and that ids outside the set have no script.
struct FirstTenScripts : ::testing::Test, fixture::ScriptWorld {
    std::size_t Size(const auto& list) const { return list.size(); }
    // Valid indices run from 0 to size - 1: in a list of 8, 7 passes while 8 and -1 fail.
    bool Has(const auto& list, int i) const { return i >= 0 && static_cast<std::size_t>(i) < list.size(); }

    /// Rows whose gate is `gate`, checked against the lists as they stand.
    void CheckGate(const LevelScript& script, Gate gate) {
        // A gate is its kind and its index together, so rows waiting for partition 3 are skipped
        // while partition 2 is checked.
        const auto same = [&](Gate g) { return g.kind == gate.kind && g.index == gate.index; };
        const auto& m = *manager;
        for (const PadBlock& block : script.pads) {
            if (!same(block.gate)) continue;
            for (const PadHop& hop : block.chain)
                EXPECT_TRUE(Has(m.teleportTransfrom, hop.pad)) << "pad " << hop.pad;
        }
        for (const Reaction& r : script.reactions) {
            if (!same(r.gate)) continue;
            EXPECT_TRUE(Has(m.simpleSwitchScript, r.when.index)) << "switch " << r.when.index;
            std::visit(
                [&](const auto& a) {
                    // The visitor is compiled once per action type, and the requires tests ask
                    // whether that type has an object or a ride member. An action with neither
                    // names nothing to resolve and passes.
                    if constexpr (requires { a.object; }) {
                        EXPECT_NE(Resolve(m, a.object), nullptr);
                    } else if constexpr (requires { a.ride; }) {
                        EXPECT_NE(Resolve(m, a.ride), nullptr);
                    }
                },
                r.action);
        }
        // Carriers and flags sit in separate lists of different lengths, so each index is checked
        // against its own. With 13 carriers and 4 flags, carrier 12 exists but flag 4 does not.
        const auto carrier = [&](int i) { EXPECT_TRUE(Has(m.dynamicObjectTransfrom, i)) << "carrier " << i; };
        const auto flag = [&](int i) {
            EXPECT_TRUE(Has(m.dynamicObjectBooleanAttribute, i)) << "flag " << i;
        };
        for (const MoverBlock& block : script.movers) {
            if (!same(block.gate)) continue;
            for (const Mover& mover : block.movers) {
                std::visit(
                    [&](const auto& row) {
                        using Row = std::decay_t<decltype(row)>;
                        // Row is decayed because decltype(row) is a const reference and would
                        // match none of these types.
                        if constexpr (std::is_same_v<Row, ShuttleGroup>) {
                            // The whole group shares this one flag, whereas a TriangleCycle has
                            // one for each of its three members.
                            flag(row.flag);
                            for (const GroupMember& member : row.members) carrier(member.object);
                        } else if constexpr (std::is_same_v<Row, TriangleCycle>) {
                            for (int i = 0; i < 3; ++i) carrier(row.members[i]), flag(row.flags[i]);
                        } else if constexpr (std::is_same_v<Row, SwingGroup>) {
                            flag(row.flag);
                            for (const SwingMember& member : row.members) carrier(member.object);
                        } else if constexpr (std::is_same_v<Row, RisingRow>) {
                            flag(row.flag);
                            for (int object : row.objects) carrier(object);
                        } else {
                            // Every other mover type must have a single object. A new type shaped
                            // differently does not compile until it gets a branch of its own.
                            carrier(row.object);
                            if constexpr (requires { row.flag; }) flag(row.flag);
                        }
                    },
                    mover);
            }
        }
        // With RewardKind::None the rest of the puzzle row is ignored. Otherwise group and opens
        // both index the bridge-group list, and exactly one puzzle switch flag must exist.
        if (script.puzzle.kind != RewardKind::None && same(script.puzzle.gate)) {
            EXPECT_TRUE(Has(m.lightBridgeGroupTransfrom, script.puzzle.group));
            EXPECT_TRUE(Has(m.lightBridgeGroupTransfrom, script.puzzle.opens));
            for (int pad : script.puzzle.padsShown) EXPECT_TRUE(Has(m.teleportTransfrom, pad));
            EXPECT_EQ(Size(m.puzzleSwitchBooleanAttributes), 1u);
        }
        for (const SignRow& sign : script.signs) {
            // Signs carry a partition instead of a gate, so they are checked when that partition
            // counts as built.
            if (gate.kind == GateKind::Built && sign.partition == gate.index) {
                EXPECT_TRUE(Has(m.directionSignTransfrom, sign.sign) &&
                            Has(m.directionSignBooleanAttributes, sign.sign));
            }
        }
    }
};

TEST_F(FirstTenScripts, EveryRowFindsItsObjectWhenItsGateOpens) {
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        // Script() takes no id, so Play has to come first.
        Play(id);
        const LevelScript& script = Script();
        const int partitions = static_cast<int>(manager->partitionTransform.size());
        // Streaming covers every partition after the first two, each with its checkpoint.
        EXPECT_EQ(script.streaming.lastPartition, partitions > 2 ? partitions - 1 : 0);
        // Six partitions give lastPartition 5 and need four checkpoints. With two partitions it is
        // 0 and the bound is -1, which an empty list meets only because the size is cast to int.
        EXPECT_GE(static_cast<int>(manager->checkpoint.size()), script.streaming.lastPartition - 1);
        CheckGate(script, Always());
        for (int p = 0; p < partitions; ++p) {
            // Partitions 0 and 1 stand from the start. Checking straight after each build catches
            // a row that names something only a later partition makes.
            if (p >= 2) layout->BuildPartition(p);
            CheckGate(script, game::behaviours::Built(p));
        }
        // These gates are checked last, when the whole level is built.
        for (const PadBlock& block : script.pads)
            if (block.gate.kind == GateKind::PadShown) CheckGate(script, block.gate);
    }
}

TEST_F(FirstTenScripts, EveryPadOfALevelIsInExactlyOneChain) {
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        Play(id);
        std::vector<int> seen(manager->teleportTransfrom.size(), 0);
        // One counter per pad. A hop to a pad that is not in the list is passed over here and is
        // left to the test above.
        for (const PadBlock& block : Script().pads)
            for (const PadHop& hop : block.chain)
                if (Has(seen, hop.pad)) ++seen[static_cast<std::size_t>(hop.pad)];
        // A pad in no chain counts 0 and one in two chains counts 2; either leaves fewer ones than
        // pads.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
    }
}

TEST_F(FirstTenScripts, OnlyLevelsOneToTenHaveRows) {
    for (int id : {0, 11, 20, 30}) EXPECT_EQ(game::scripts::FirstTenScript(id), nullptr);
}

}  // namespace
