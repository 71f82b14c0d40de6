// The rows of levels 1-10: how many of each kind every level places, the first and last rows of its lists,
// and the rules a level file has to keep for the level scripts and the pools to work.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "game/levels/introspection/layouts/LayoutRows.h"

namespace game::layouts {
namespace {

// Checks the fixed rows of ten level layouts, each fetched by id through FirstTenLayout, in two
// ways: against literal tables written here, and against rules that must hold between the rows of
// one level. Same, SamePoint and EXPECT_POINT compare points exactly and print both on a mismatch.
// NegativeEnergies turns a negative row into the number of energies it stands for, and the counts,
// the totals and the pool check all build on it. The tests share only constants, so they can run
// in any order.
bool Same(Point a, Point b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

::testing::AssertionResult SamePoint(const char*, const char*, Point got, Point want) {
    // The comparison has no tolerance, so a coordinate that is computed rather than written as the
    // same literal can fail by a rounding step.
    if (Same(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") instead of ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}
// As a macro it reports a failure at the line of the calling test. The preprocessor splits
// arguments at commas inside braces, so a Point written in place needs its own parentheses, as in
// (Point{2, 1, 1}).
#define EXPECT_POINT(got, want) EXPECT_PRED_FORMAT2(SamePoint, got, want)

/// Energies one negative row places: one, or one per offset of its formation.
int NegativeEnergies(const NegativeRow& row) {
    // A carrier row makes something energies hang on and is no energy itself, so it adds 0; a
    // formation with five offsets adds 5.
    if (row.step == NegativeStep::Carrier) return 0;
    if (row.step == NegativeStep::Formation) return static_cast<int>(FormationOffsets(row.formation).size());
    return 1;
}

// The rows of kCounts fill these fields by position and all are int, so swapping two fields
// compiles and quietly compares the wrong numbers. Level 8 reads as 19 walls, 6 checkpoints, 15
// small, 2 medium and 0 large positive, 141 negative, 13 carriers with 4 flags, 11 pads, no
// switches, 2 list entries, 5 bridges and no signs.
struct Counts {
    int level, walls, checkpoints, small, medium, large, negative, carriers, carrierFlags, pads, switches,
        bridgeGroupList, bridges, signs;
};

// Per level: walls, checkpoints, small / medium / large positive, small negative (with those on carriers),
// carriers and their flags, pads, switches, entries of the bridge-group list, bridges, signs.
constexpr Counts kCounts[] = {
    {1, 41, 4, 20, 0, 0, 0, 0, 0, 11, 2, 3, 8, 4},    {2, 29, 7, 25, 0, 0, 89, 4, 0, 12, 0, 1, 5, 1},
    {3, 35, 6, 25, 3, 0, 79, 4, 0, 11, 3, 4, 12, 3},  {4, 21, 6, 16, 1, 2, 91, 7, 0, 6, 1, 3, 6, 2},
    {5, 23, 6, 8, 3, 2, 79, 11, 0, 8, 1, 3, 7, 1},    {6, 7, 5, 14, 1, 1, 74, 6, 0, 23, 0, 2, 13, 0},
    {7, 39, 6, 18, 2, 1, 108, 10, 10, 8, 0, 2, 4, 0}, {8, 19, 6, 15, 2, 0, 141, 13, 4, 11, 0, 2, 5, 0},
    {9, 11, 5, 4, 5, 0, 110, 21, 8, 9, 0, 2, 5, 0},   {10, 7, 0, 15, 2, 1, 48, 13, 2, 21, 0, 2, 14, 0},
};

TEST(FirstTenLayouts, EveryLevelPlacesTheCountsOfItsTables) {
    for (const Counts& want : kCounts) {
        SCOPED_TRACE(want.level);
        // The result is dereferenced at once, so a table row may only name levels 1 to 10; for 0
        // and 11 FirstTenLayout returns null.
        const LevelLayout& level = *FirstTenLayout(want.level);
        EXPECT_EQ(level.walls.size(), static_cast<std::size_t>(want.walls));
        EXPECT_EQ(level.checkpoints.size(), static_cast<std::size_t>(want.checkpoints));
        // Looking up a kind that no row has yields 0, so level 1, with 20 small and nothing else,
        // still compares 0 with 0 for medium and large.
        std::map<PositiveKind, int> positive;
        for (const PositiveRow& row : level.positive) ++positive[row.kind];
        EXPECT_EQ(positive[PositiveKind::Small], want.small);
        EXPECT_EQ(positive[PositiveKind::Medium], want.medium);
        EXPECT_EQ(positive[PositiveKind::Large], want.large);
        int negative = 0, carriers = 0, flags = 0;
        for (const NegativeRow& row : level.negative) {
            negative += NegativeEnergies(row);
            // The comma keeps both additions under the if. Flags are summed rather than counted
            // per row, because a carrier may bring none: level 8 has 13 carriers but 4 flags.
            if (row.step == NegativeStep::Carrier) ++carriers, flags += row.flags;
        }
        EXPECT_EQ(negative, want.negative);
        EXPECT_EQ(carriers, want.carriers);
        EXPECT_EQ(flags, want.carrierFlags);
        EXPECT_EQ(level.pads.size(), static_cast<std::size_t>(want.pads));
        EXPECT_EQ(level.switches.size(), static_cast<std::size_t>(want.switches));
        const auto count = [&](auto test) {
            return std::count_if(level.bridges.begin(), level.bridges.end(), test);
        };
        // A ListedBridge is a bridge and an entry of the group list at once, so it is counted here
        // and again among the bridges below. The two numbers therefore overlap and need not add up
        // to the number of rows.
        EXPECT_EQ(count([](const BridgeRow& r) {
                      return r.step == BridgeStep::Group || r.step == BridgeStep::ListedBridge;
                  }),
                  want.bridgeGroupList);
        EXPECT_EQ(count([](const BridgeRow& r) {
                      return r.step == BridgeStep::Bridge || r.step == BridgeStep::ListedBridge;
                  }),
                  want.bridges);
        EXPECT_EQ(level.signs.size(), static_cast<std::size_t>(want.signs));
    }
}

// The totals are the column sums of kCounts, so changing a level's rows means changing both. For
// instance, the carriers 0+4+4+7+11+6+10+13+21+13 give 89.
TEST(FirstTenLayouts, TheTenLevelsTogether) {
    int negative = 0, carriers = 0, small = 0, points = 0;
    for (int id = 1; id <= 10; ++id) {
        const LevelLayout& level = *FirstTenLayout(id);
        for (const NegativeRow& row : level.negative) {
            negative += NegativeEnergies(row);
            carriers += row.step == NegativeStep::Carrier;
        }
        // Starts again for each level, since the star limit is per level, while points runs on
        // over all ten.
        int offered = 0;
        for (const PositiveRow& row : level.positive) {
            small += row.kind == PositiveKind::Small;
            // A small energy is worth 1, a medium 3 and a large 10. Level 1 offers 20 small, so 20
            // against its three-star limit of 17. Over all levels 160 small, 19 medium and 7 large
            // make 160 + 57 + 70 = 287.
            offered += row.kind == PositiveKind::Small ? 1 : row.kind == PositiveKind::Medium ? 3 : 10;
        }
        // Three stars must be within reach of what the level offers.
        EXPECT_GT(offered, level.setup.stars.three) << id;
        points += offered;
    }
    EXPECT_EQ(negative, 819);
    EXPECT_EQ(carriers, 89);
    EXPECT_EQ(small, 160);
    EXPECT_EQ(points, 287);
}

// Positions of the rows at both ends of each list, which catch a row added, dropped or moved there
// that leaves the counts unchanged. Carrier points left as {} mean the level has no carriers, and
// they are then not compared.
struct Ends {
    int level;
    Point firstWall, lastWall, firstPositive, lastPositive, firstCarrier, lastCarrier, firstPad, lastPad,
        lastBridgeRow;
};

// From level 4 on the last point has y -1: it is the sunk bridge that
// TheLastBridgeIsSunkFromLevelFourOn looks at more closely.
constexpr Ends kEnds[] = {
    {1,
     {18, 0.7f, 5},
     {52, 0.7f, 206},
     {21, 0.7f, 17},
     {51, 4, 175.5f},
     {},
     {},
     {21, 1, 29},
     {55, 5, 183},
     {61, 1, 74}},
    {2,
     {17, 0.7f, 5},
     {314, 0.7f, 75},
     {21, 0.7f, 14},
     {267.5f, 6, 69},
     {230, 6, 69},
     {275, 6, 69},
     {18, 1, 30},
     {290, 6, 69},
     {0, 0, -1.28f}},
    {3,
     {17, 0.7f, 5},
     {212, 0.7f, 123},
     {20, 0.7f, 16},
     {180.5f, 7, 131},
     {135.5f, 7, 128.5f},
     {180.5f, 7, 131},
     {21, 1, 30},
     {188, 7, 136},
     {0, 0, -1.28f}},
    {4,
     {17, 0.7f, 5},
     {29, 0.7f, 301},
     {21, 0.7f, 18},
     {11, 7, 197},
     {11, 7, 177},
     {11, 10, 268.5f},
     {21, 1, 31},
     {11, 10, 276},
     {11, -1, 215.85f}},
    {5,
     {17, 0.7f, 5},
     {58, 0.7f, 316},
     {24, 0.7f, 18},
     {40, 7, 201},
     {38, 1, 137},
     {40, 7, 284.5f},
     {24, 1, 21},
     {40, 8, 292},
     {40, -1, 230.4f}},
    {6,
     {17, 0.7f, 5},
     {307, 0.7f, 154},
     {21, 0.7f, 13},
     {200, 17, 157},
     {21, 18, 157},
     {204, 17, 157.1f},
     {21, 1, 22},
     {283, 6, 157},
     {235.675f, -1, 157.1f}},
    {7,
     {17, 0.7f, 5},
     {49, 0.7f, 315},
     {21, 0.7f, 18},
     {21, 7, 182},
     {13, 1, 36},
     {21, 11, 177},
     {21, 1, 16},
     {31, 8, 291},
     {21, -1, 210.4f}},
    {8,
     {18, 0.7f, 5},
     {24, 0.7f, 306},
     {21, 0.7f, 18},
     {28.5f, 7, 274.5f},
     {21, 1, 37.5f},
     {43, 7, 282},
     {21, 1, 16},
     {36, 8, 282},
     {21, -1, 221.4f}},
    {9,
     {18, 0.7f, 5},
     {24, 0.7f, 286},
     {21, 0.7f, 18},
     {21, 7, 133.5f},
     {21, 1, 39.5f},
     {25.5f, 12.5f, 247},
     {21, 1, 16},
     {36, 17, 262},
     {21, -1, 171.4f}},
    {10,
     {17, 0.7f, 5},
     {20, 0.7f, 97},
     {21, 0.7f, 15},
     {14, 52, 56},
     {-9, 17, 67},
     {49, 43, 80},
     {21, 1, 23},
     {14, 17, 64},
     {21.4f, -1, 93}},
};

TEST(FirstTenLayouts, FirstAndLastRowsOfEachList) {
    for (const Ends& want : kEnds) {
        SCOPED_TRACE(want.level);
        const LevelLayout& level = *FirstTenLayout(want.level);
        // front() and back() need a list with at least one row, which holds for the walls,
        // positive rows, pads and bridges of all ten levels.
        EXPECT_POINT(level.walls.front().from, want.firstWall);
        EXPECT_POINT(level.walls.back().from, want.lastWall);
        EXPECT_POINT(level.positive.front().at, want.firstPositive);
        EXPECT_POINT(level.positive.back().at, want.lastPositive);
        const auto isCarrier = [](const NegativeRow& r) { return r.step == NegativeStep::Carrier; };
        const auto first = std::find_if(level.negative.begin(), level.negative.end(), isCarrier);
        // Searching from the back gives the last carrier even when energy rows follow it. Either
        // both searches find one or neither does, so the single test on first covers last too.
        const auto last = std::find_if(level.negative.rbegin(), level.negative.rend(), isCarrier);
        if (first != level.negative.end()) {
            EXPECT_POINT(first->at, want.firstCarrier);
            EXPECT_POINT(last->at, want.lastCarrier);
        }
        EXPECT_POINT(level.pads.front().at, want.firstPad);
        EXPECT_POINT(level.pads.back().at, want.lastPad);
        EXPECT_POINT(level.bridges.back().at, want.lastBridgeRow);
    }
}

TEST(FirstTenLayouts, SetupRowsOfTheFirstAndLastLevel) {
    const layouts::Setup& first = FirstTenLayout(1)->setup;
    EXPECT_EQ(first.timeLimit, 150);
    EXPECT_EQ(first.partitions, 6);
    EXPECT_EQ(first.stars.one, 5);
    EXPECT_EQ(first.stars.three, 17);
    EXPECT_POINT(first.firstAirWall.scale, (Point{1.5f, 1, 1}));
    EXPECT_POINT(first.goal, (Point{55, 1.97f, 203}));
    const layouts::Setup& last = FirstTenLayout(10)->setup;
    EXPECT_EQ(last.partitions, 2);
    EXPECT_POINT(last.firstAirWall.scale, (Point{2, 1, 1}));
    EXPECT_POINT(last.puzzleSwitch, (Point{17.5f, 61, 93}));
    EXPECT_EQ(last.puzzleSwitchPartition, 1);
    EXPECT_TRUE(FirstTenLayout(10)->builds.empty());
    // Ids just outside 1 to 10 give null rather than the nearest level, so a caller can tell that
    // the id belongs to another set.
    EXPECT_EQ(FirstTenLayout(0), nullptr);
    EXPECT_EQ(FirstTenLayout(11), nullptr);
}

// Partitions are built in order from 2, one checkpoint each, and nothing names a partition the level lacks.
TEST(FirstTenLayouts, PartitionsAreBuiltInOrderAndExist) {
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const LevelLayout& level = *FirstTenLayout(id);
        const int partitions = level.setup.partitions;
        if (id < 10) {
            // Partitions 0 and 1 have no build row, hence the minus 2. Level 1 with 6 partitions
            // has four builds, for partitions 2, 3, 4 and 5, and four checkpoints.
            ASSERT_EQ(level.builds.size(), static_cast<std::size_t>(partitions - 2));
            for (std::size_t i = 0; i < level.builds.size(); ++i)
                EXPECT_EQ(level.builds[i].partition, static_cast<int>(i) + 2);
            EXPECT_EQ(level.checkpoints.size(), level.builds.size());
        }
        // Partition numbers start at 0, so with 6 partitions 5 is the last valid one and 6 is
        // already out of range.
        const auto inRange = [&](int p) { return p >= 0 && p < partitions; };
        for (const Wall& row : level.walls) EXPECT_TRUE(inRange(row.partition));
        for (const PositiveRow& row : level.positive) EXPECT_TRUE(inRange(row.partition));
        for (const NegativeRow& row : level.negative) EXPECT_TRUE(inRange(row.partition));
        for (const Pad& row : level.pads) EXPECT_TRUE(inRange(row.partition));
        for (const Switch& row : level.switches) EXPECT_TRUE(inRange(row.partition));
        for (const Sign& row : level.signs) EXPECT_TRUE(inRange(row.partition));
        EXPECT_TRUE(inRange(level.setup.puzzleSwitchPartition));
    }
}

// Energies hang on carriers and bridges on groups that exist already; formations exist.
TEST(FirstTenLayouts, ParentsAreMadeBeforeTheirChildren) {
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const LevelLayout& level = *FirstTenLayout(id);
        // Counts the carriers made so far, not those of the whole level, which is what makes the
        // order of the rows matter.
        int carriers = 0;
        std::vector<int> carrierPartition;
        for (const NegativeRow& row : level.negative) {
            if (row.step == NegativeStep::Carrier) {
                // A carrier's index is its place among the carrier rows, so this list is indexed
                // by the same number that energy rows use as their carrier.
                carrierPartition.push_back(row.partition);
                ++carriers;
                continue;
            }
            if (row.step == NegativeStep::Formation) {
                EXPECT_FALSE(FormationOffsets(row.formation).empty());
            }
            if (row.carrier != kInPartition) {
                // After three carrier rows only 0, 1 and 2 may be named. This is an ASSERT because
                // the next check indexes carrierPartition with the number, and going on after a
                // failure would read past its end.
                ASSERT_LT(row.carrier, carriers);
                // A partition's energies go on that partition's carriers, or the pools could lend them out.
                EXPECT_EQ(carrierPartition[static_cast<std::size_t>(row.carrier)], row.partition);
            }
        }
        // Positive energies on carriers are placed after the negative rows that make every carrier.
        for (const PositiveRow& row : level.positive) EXPECT_LT(row.carrier, carriers);
        int groups = 0;
        for (const BridgeRow& row : level.bridges) {
            // Both steps append to the one list that a bridge's group number points into, so
            // leaving out ListedBridge would make valid group numbers look too high.
            if (row.step == BridgeStep::Group || row.step == BridgeStep::ListedBridge) ++groups;
            if (row.step == BridgeStep::Bridge && row.group != kInPartition) {
                EXPECT_LT(row.group, groups);
            }
        }
    }
}

// Two neighbouring partitions are live at once; together they must fit the pools, or a placement would take
// an item that is still in play.
TEST(FirstTenLayouts, NeighbouringPartitionsFitThePools) {
    // The pool sizes are plain numbers here and are not read from a manager, so a pool that is
    // resized has to be changed here as well.
    constexpr int kPlain = 18, kStarOne = 10, kSmall = 15, kMedium = 4, kLarge = 3, kNegative = 60;
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const LevelLayout& level = *FirstTenLayout(id);
        // Per partition: plain and star-one walls, small, medium and large positive, small negative.
        std::array<std::array<int, 6>, 10> use{};
        // Indexing a std::array is not bounds-checked, so partitions must stay below 10. Level 2
        // comes closest: seven checkpoints mean nine partitions, 0 to 8.
        for (const Wall& row : level.walls) ++use[row.partition][row.kind == WallKind::Plain ? 0 : 1];
        // Relies on PositiveKind numbering Small, Medium and Large as 0, 1 and 2, which puts them
        // in columns 2 to 4, the same order as in pools.
        for (const PositiveRow& row : level.positive) ++use[row.partition][2 + static_cast<int>(row.kind)];
        for (const NegativeRow& row : level.negative) use[row.partition][5] += NegativeEnergies(row);
        const std::array<int, 6> pools = {kPlain, kStarOne, kSmall, kMedium, kLarge, kNegative};
        // Each partition is paired with the next, so nine partitions give eight sums. A partition
        // with 35 negative energies beside one with 25 just fits the 60; one more fails.
        for (int p = 0; p + 1 < level.setup.partitions; ++p)
            for (std::size_t kind = 0; kind < pools.size(); ++kind)
                EXPECT_LE(use[p][kind] + use[p + 1][kind], pools[kind]) << "partitions " << p << "+1";
    }
}

// From level 4 on, the level ends on a sunk bridge that the unlock puzzle raises: the last bridge-group
// entry, below the floor, open at the front, with its landing bridge just before it.
TEST(FirstTenLayouts, TheLastBridgeIsSunkFromLevelFourOn) {
    for (int id = 4; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const LevelLayout& level = *FirstTenLayout(id);
        const BridgeRow& sunk = level.bridges.back();
        // Needs at least two bridge rows; levels 4 to 10 have four or more bridges each.
        const BridgeRow& landing = level.bridges[level.bridges.size() - 2];
        EXPECT_EQ(sunk.step, BridgeStep::ListedBridge);
        EXPECT_EQ(landing.step, BridgeStep::ListedBridge);
        EXPECT_EQ(sunk.at.y, -1);
        EXPECT_FALSE(sunk.sides.front);
        EXPECT_TRUE(sunk.sides.left && sunk.sides.back && sunk.sides.right);
    }
    const LevelLayout& tower = *FirstTenLayout(10);
    // Level 10 has 21 pads, numbered 0 to 20. Seven entries running from 14 to 20 are thus the
    // last seven pads, and a pad added to the level shifts that end.
    EXPECT_EQ(tower.padsSwitchedOff.size(), 7u);
    EXPECT_EQ(tower.padsSwitchedOff.front(), 14);
    EXPECT_EQ(tower.padsSwitchedOff.back(), static_cast<int>(tower.pads.size()) - 1);
}

}  // namespace
}  // namespace game::layouts
