// The puzzle figures: what each holds, that it fits the puzzle panel, and where it lands on a screen.

#include <gtest/gtest.h>

#include "game/levels/framework/UnlockPuzzlePatternData.h"

namespace {

using game::UnlockPuzzlePatternData;

TEST(UnlockPuzzlePatterns, EveryFigureFitsThePanelAndNamesOnlyItsOwnPoints) {
    // The panel has 17 path points and lines, 11 extra points, 11 halos and 11 extra lines.
    for (int id = 1; id <= UnlockPuzzlePatternData::kFigureCount; ++id) {
        const game::PuzzleFigure f = UnlockPuzzlePatternData::Figure(id);
        EXPECT_GE(f.path.size(), 4u) << id;
        EXPECT_LE(f.path.size(), 17u) << id;
        EXPECT_LE(f.extra.size(), 11u) << id;
        EXPECT_LE(f.halos.size(), 11u) << id;
        EXPECT_LE(f.lines.size(), 11u) << id;
        for (auto list : {f.path, f.extra})
            for (game::PuzzlePoint p : list) {
                EXPECT_TRUE(p.x > 0 && p.x < UnlockPuzzlePatternData::kGridWidth) << id;
                EXPECT_TRUE(p.y > 0 && p.y < UnlockPuzzlePatternData::kGridHeight) << id;
            }
        EXPECT_NO_THROW(UnlockPuzzlePatternData::Layout(id, 1366, 768)) << id;  // a bad name would throw
    }
}

TEST(UnlockPuzzlePatterns, FiguresHoldTheirDecoration) {
    struct Case {
        int id;
        std::size_t path, extra, halos, lines;
    };
    const Case cases[] = {{1, 7, 0, 0, 0},   {10, 8, 2, 6, 5},  {20, 10, 6, 11, 8},
                          {28, 9, 8, 11, 9}, {29, 17, 1, 1, 2}, {30, 17, 6, 11, 9}};
    for (const Case& c : cases) {
        const game::LaidOutPuzzle laid = UnlockPuzzlePatternData::Layout(c.id, 1366, 768);
        EXPECT_EQ(laid.points.size(), c.path) << c.id;
        EXPECT_EQ(laid.extraPoints.size(), c.extra) << c.id;
        EXPECT_EQ(laid.halos.size(), c.halos) << c.id;
        EXPECT_EQ(laid.lines.size(), c.lines) << c.id;
        EXPECT_EQ(laid.lineMaxNumber, static_cast<int>(c.path) - 1) << c.id;
    }
}

TEST(UnlockPuzzlePatterns, AFigureStretchesWithTheScreenAndItsHalosFollowTheirPoints) {
    const game::LaidOutPuzzle one = UnlockPuzzlePatternData::Layout(1, 1740, 1300);
    EXPECT_NEAR(one.points[0].x, 358, 1e-3);
    EXPECT_NEAR(one.points[0].y, 796, 1e-3);
    // In figure 10 the first line joins P2 and E0, and halo 2 sits on P2.
    const game::LaidOutPuzzle ten = UnlockPuzzlePatternData::Layout(10, 2000, 900);
    EXPECT_EQ(ten.lines[0].first, ten.points[2]);
    EXPECT_EQ(ten.lines[0].second, ten.extraPoints[0]);
    EXPECT_EQ(ten.halos[2], ten.points[2]);

    for (int id : {0, 31, -4}) {
        const game::LaidOutPuzzle none = UnlockPuzzlePatternData::Layout(id, 1366, 768);
        EXPECT_TRUE(none.points.empty() && none.lines.empty());
        EXPECT_EQ(none.lineMaxNumber, 0);
    }
}

}  // namespace
