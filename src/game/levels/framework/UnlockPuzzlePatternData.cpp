// The thirty figures, in design units (a grid of 8.7 × 6.5 over the whole screen). Path points are in
// tracing order; halos and extra lines name points as P(i) on the path or E(i) among the extra points.

#include "game/levels/framework/UnlockPuzzlePatternData.h"

#include <iterator>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"

namespace game {

namespace {

using Point = PuzzlePoint;
using PointName = PuzzlePointName;
using Line = PuzzleLine;

// Names path point i, counting from 0, so P(2) is the third point the player reaches. The index
// isn't checked here; one beyond the list shows up in Layout, where at() throws.
constexpr PointName P(int i) {
    return {false, i};
}
// Names extra point i, also from 0. The flag picks the list, so E(0) and P(0) are two different
// points of the same figure.
constexpr PointName E(int i) {
    return {true, i};
}

// Seven points make six segments to trace, and the order of the entries is the solution. Swapping
// two of them changes the puzzle even though the dots on the screen stay where they are.
constexpr Point kPath1[] = {{1.79f, 3.98f}, {2.71f, 3.28f}, {3.89f, 2.77f}, {5.22f, 2.95f},
                            {5.61f, 2.3f},  {6.98f, 3},     {6.4f, 3.68f}};

constexpr Point kPath2[] = {{1.94f, 2.06f}, {2.72f, 2.67f}, {5.63f, 3.7f}, {6.4f, 2.87f}, {6.405f, 2.21f}};
constexpr Point kExtra2[] = {{3.28f, 4.62f}};
// The order here is the order of the halos in the result: first the one on E(0) at (3.28, 4.62),
// then the one on P(2) at (5.63, 3.7).
constexpr PointName kHalos2[] = {E(0), P(2)};
constexpr Line kLines2[] = {{E(0), P(2)}};

constexpr Point kPath3[] = {{3.83f, 5.66f}, {4.38f, 4.36f}, {3.38f, 3.32f}, {4.98f, 1.395f}, {6.93f, 2.95f}};
constexpr Point kExtra3[] = {{2.04f, 4.63f}, {2.68f, 1.7f}};
constexpr PointName kHalos3[] = {E(0), E(1)};
// Halos and lines are independent lists. These lines end on P(2) and P(3), yet the figure's halos
// sit on its two extra points alone.
constexpr Line kLines3[] = {{E(0), P(2)}, {E(1), P(3)}};

constexpr Point kPath4[] = {{2.39f, 3.67f}, {2.78f, 4.88f}, {5.1f, 3.77f}, {6.38f, 3.3f},
                            {6.14f, 2.4f},  {5.72f, 1.38f}, {4.05f, 2.1f}};
// Joins the first path point to the last and so closes the loop, from (2.39, 3.67) to (4.05, 2.1).
// It doesn't count as a segment to draw: seven path points still give six.
constexpr Line kLines4[] = {{P(0), P(6)}};

constexpr Point kPath5[] = {{3.88f, 5.47f}, {4.26f, 4.06f}, {4.3f, 3.06f}, {3.29f, 1.81f}};
constexpr Point kExtra5[] = {{5.53f, 1.19f}};
constexpr PointName kHalos5[] = {E(0)};
constexpr Line kLines5[] = {{E(0), P(2)}};

constexpr Point kPath6[] = {{3.19f, 3.98f}, {2.1f, 2.71f},  {3.32f, 2.77f}, {5.42f, 1.88f}, {4.95f, 3.62f},
                            {5.14f, 4.33f}, {5.86f, 4.61f}, {6.21f, 4.32f}, {6.81f, 4.21f}};
constexpr Point kExtra6[] = {{3.76f, 3.82f}};
constexpr PointName kHalos6[] = {E(0), P(0), P(4)};
// Two lines through E(0) offer a false way from P(0) to P(4), which lie four segments apart on the
// real path.
constexpr Line kLines6[] = {{E(0), P(0)}, {E(0), P(4)}};

constexpr Point kPath7[] = {{1.76f, 3.29f}, {2.9f, 3.07f},  {3.89f, 2.47f},
                            {4.89f, 3.23f}, {4.29f, 3.99f}, {3.87f, 5.01f}};
constexpr Point kExtra7[] = {{3.47f, 1.61f}, {5.7f, 3.44f}, {6.78f, 3.99f}};
constexpr PointName kHalos7[] = {P(2), P(3), E(0), E(1), E(2)};
// P(3), E(1) and E(2) form a false branch with a dead end at (6.78, 3.99). A chain like this has
// to be written as separate lines, since a line has just two ends.
constexpr Line kLines7[] = {{E(0), P(2)}, {E(1), P(3)}, {E(1), E(2)}};

constexpr Point kPath8[] = {{2.7f, 3.47f},  {3.8f, 4.01f},  {4.25f, 5.4f}, {5.8f, 4.43f},
                            {5.49f, 2.26f}, {4.38f, 1.63f}, {4.39f, 1.13f}};
constexpr PointName kHalos8[] = {P(2), P(4)};
// A shortcut past P(3), from (4.25, 5.4) straight to (5.49, 2.26). It needs no extra point, so the
// figure has no extra list.
constexpr Line kLines8[] = {{P(2), P(4)}};

constexpr Point kPath9[] = {{2.6f, 2.08f},  {2.27f, 1.68f}, {1.98f, 1.45f}, {2.45f, 0.9f},
                            {3.49f, 0.91f}, {4.27f, 1.1f},  {4.4f, 2.14f},  {4.47f, 2.99f},
                            {5.24f, 4.34f}, {5.6f, 4.73f},  {6.1f, 4.92f}};
constexpr Point kExtra9[] = {{6.03f, 5.72f}, {5.9f, 4.15f}, {6.7f, 3.76f}, {6.59f, 4.36f}};
constexpr PointName kHalos9[] = {E(0), P(9), E(1), E(2), E(3)};
// One chain runs from E(0) through P(9), E(1) and E(2) to E(3), touching the real path at P(9)
// alone.
constexpr Line kLines9[] = {{E(0), P(9)}, {P(9), E(1)}, {E(1), E(2)}, {E(2), E(3)}};

constexpr Point kPath10[] = {{2.86f, 1},    {2.74f, 2},     {3.78f, 4.4f},  {4.6f, 5.1f},
                             {5.45f, 5.5f}, {5.79f, 4.49f}, {6.34f, 4.25f}, {5.66f, 3.33f}};
constexpr Point kExtra10[] = {{3.54f, 4.98f}, {4.105f, 5.31f}};
constexpr PointName kHalos10[] = {E(0), E(1), P(2), P(3), P(5), P(7)};
// The first three lines make a detour P(2), E(0), E(1), P(3) beside the real segment from P(2) to
// P(3). The last two lead from P(2) over P(7) to P(5).
constexpr Line kLines10[] = {{P(2), E(0)}, {E(0), E(1)}, {E(1), P(3)}, {P(2), P(7)}, {P(5), P(7)}};

constexpr Point kPath11[] = {{4.3f, 0.96f},   {4.76f, 1.52f}, {5.95f, 3.78f}, {6.32f, 4.73f},
                             {3.49f, 4.005f}, {2.38f, 4},     {1.99f, 2.49f}};
constexpr Point kExtra11[] = {{3.37f, 1.4f}, {3.65f, 3.16f}, {2.1f, 2.24f}, {6.58f, 5.44f}};
constexpr PointName kHalos11[] = {E(0), E(1), E(2), E(3), P(4), P(2), P(3)};
// E(1) is a junction of three lines, to E(0), P(4) and P(2), so moving that one extra point shifts
// all three.
constexpr Line kLines11[] = {{E(3), P(3)}, {E(0), E(1)}, {E(1), P(4)}, {E(2), P(4)}, {E(1), P(2)}};

constexpr Point kPath12[] = {{5.3f, 3.37f},  {4.44f, 3.2f},  {3.25f, 3.77f}, {3.1f, 3.08f},  {2.81f, 2.94f},
                             {2.74f, 2.64f}, {3.78f, 1.14f}, {3.99f, 1.95f}, {4.79f, 1.95f}, {5.65f, 1.33f}};
constexpr Point kExtra12[] = {{5.84f, 5.65f}};
constexpr PointName kHalos12[] = {E(0)};
constexpr Line kLines12[] = {{E(0), P(2)}};

// Thirteen points, so twelve segments. Names on this path run from P(0) to P(12), and inserting a
// point in the middle would shift the meaning of the later names in the halos and lines.
constexpr Point kPath13[] = {{2.44f, 5.6f},  {2.64f, 4.69f}, {2.51f, 3.37f}, {2.18f, 2.42f}, {1.79f, 1.29f},
                             {2.4f, 1.94f},  {2.9f, 2.09f},  {3.62f, 2.7f},  {4.2f, 2.9f},   {5.89f, 3.55f},
                             {6.45f, 3.84f}, {6.59f, 3.24f}, {7.15f, 3.45f}};
constexpr Point kExtra13[] = {{2.19f, 5.16f}, {6.73f, 4.21f}, {7.29f, 4}};
constexpr PointName kHalos13[] = {P(0), P(1), E(0), E(1), E(2)};
// Two detours: P(0), E(0), P(1) beside the first segment, and P(10), E(1), E(2), P(12) around
// P(11).
constexpr Line kLines13[] = {{E(0), P(0)}, {E(0), P(1)}, {E(1), P(10)}, {E(1), E(2)}, {E(2), P(12)}};

constexpr Point kPath14[] = {{3.39f, 3.94f}, {2.66f, 2.18f}, {3.64f, 2.68f}, {4.39f, 2.21f},
                             {5.82f, 1.4f},  {4.94f, 3.2f},  {3.95f, 4.84f}, {5.86f, 5.58f}};
constexpr Point kExtra14[] = {{3.63f, 4.44f}};
constexpr PointName kHalos14[] = {E(0), P(0), P(6)};
constexpr Line kLines14[] = {{P(0), E(0)}, {E(0), P(6)}};

constexpr Point kPath15[] = {{2.05f, 4.225f}, {3.49f, 3.83f}, {4.06f, 3.54f},  {4.33f, 3.38f},
                             {4.6f, 3.18f},   {5.43f, 3},     {5.205f, 2.32f}, {5.87f, 2.19f}};
constexpr Point kExtra15[] = {
    {1.88f, 3.17f}, {4.01f, 2.995f}, {4.28f, 2.992f}, {6.28f, 3.77f}, {6.89f, 3.48f}};
constexpr PointName kHalos15[] = {E(0), E(1), E(2), E(3), E(4), P(4), P(5)};
// Two false branches, one ending on P(4) and one leaving from P(5), the two ends of a real
// segment.
constexpr Line kLines15[] = {{E(0), E(1)}, {E(1), E(2)}, {E(2), P(4)}, {P(5), E(3)}, {E(3), E(4)}};

constexpr Point kPath16[] = {{3.13f, 1.38f}, {3.95f, 2.24f}, {5.5f, 2.08f}, {4.45f, 3.06f},
                             {5.07f, 3.63f}, {4.29f, 4.39f}, {5.28f, 5.45f}};
constexpr Point kExtra16[] = {{4.1f, 1.29f}};
constexpr PointName kHalos16[] = {E(0), P(1), P(3)};
constexpr Line kLines16[] = {{E(0), P(1)}, {P(1), P(3)}};

constexpr Point kPath17[] = {{4.68f, 1.6f}, {5.59f, 2.44f}, {5.07f, 3.67f}, {3.68f, 4.805f}, {3.9f, 2.89f}};
constexpr PointName kHalos17[] = {P(0), P(2), P(4)};
// The first line joins the first path point to the last, P(4), and the second goes on from there
// to P(2).
constexpr Line kLines17[] = {{P(0), P(4)}, {P(4), P(2)}};

constexpr Point kPath18[] = {{2.05f, 3.2f}, {3.76f, 3.59f}, {2.9f, 2.5f}, {4.6f, 2.59f}, {6.32f, 3.32f}};
constexpr Point kExtra18[] = {{5.71f, 4.45f}};
constexpr PointName kHalos18[] = {E(0), P(1), P(3)};
constexpr Line kLines18[] = {{E(0), P(1)}, {P(1), P(3)}};

constexpr Point kPath19[] = {{4.38f, 5.26f}, {3.78f, 4.69f}, {4.17f, 4.3f}, {4.82f, 4.28f},
                             {3.79f, 2.6f},  {4.28f, 2.01f}, {4.77f, 1.31f}};
constexpr Point kExtra19[] = {{3.07f, 2.14f}, {5.89f, 3.83f}};
constexpr PointName kHalos19[] = {E(0), E(1), P(0), P(2), P(3), P(4)};
// The first line skips P(1); the other two tie the extra points to P(4) and P(3).
constexpr Line kLines19[] = {{P(0), P(2)}, {E(0), P(4)}, {E(1), P(3)}};

constexpr Point kPath20[] = {{3.38f, 1.83f}, {3.02f, 2.6f}, {2.9f, 3.28f},  {3.89f, 3.2f},  {4.09f, 4.02f},
                             {5.48f, 3.91f}, {6.4f, 3.7f},  {5.17f, 3.29f}, {5.55f, 2.23f}, {6.26f, 1.92f}};
constexpr Point kExtra20[] = {{1.72f, 4.99f}, {2.19f, 4.49f}, {2.79f, 4.07f},
                              {2.05f, 2.25f}, {3.48f, 2.1f},  {6.1f, 1.57f}};
constexpr PointName kHalos20[] = {E(0), E(1), E(2), E(3), E(4), E(5), P(1), P(2), P(3), P(4), P(7)};
// E(2) and P(2) are both junctions: E(2) leads to E(1), P(2) and P(4), while P(2) is also reached
// from E(3).
constexpr Line kLines20[] = {{E(0), E(1)}, {E(1), E(2)}, {E(2), P(2)}, {E(2), P(4)},
                             {E(3), P(2)}, {E(4), P(1)}, {P(3), P(7)}, {E(5), P(8)}};

constexpr Point kPath21[] = {{5.39f, 5.13f}, {5.79f, 4.52f}, {5.29f, 3.02f}, {4.31f, 2.55f},
                             {3.11f, 1.73f}, {3.98f, 1.9f},  {5.77f, 1.63f}};
constexpr Point kExtra21[] = {{5.77f, 3.21f}};
constexpr PointName kHalos21[] = {E(0), P(2), P(3), P(6)};
// P(3) to P(6) cuts off the last two points between them, P(4) and P(5).
constexpr Line kLines21[] = {{E(0), P(2)}, {P(3), P(6)}};

constexpr Point kPath22[] = {{2.23f, 2.48f}, {3.37f, 3.97f}, {4.05f, 1.99f}, {5.1f, 3.68f}, {6.76f, 4.2f}};
constexpr PointName kHalos22[] = {P(0), P(1), P(2), P(3)};
// Both lines join path points two apart, P(0) to P(2) and P(1) to P(3), so they cross over the
// real segments without any extra point.
constexpr Line kLines22[] = {{P(0), P(2)}, {P(1), P(3)}};

constexpr Point kPath23[] = {{3.65f, 4.38f}, {5.3f, 4.24f},  {5.59f, 2.51f},
                             {4.72f, 2.75f}, {3.71f, 2.24f}, {2.46f, 1.9f}};
constexpr Point kExtra23[] = {{2.28f, 2.96f}};
constexpr PointName kHalos23[] = {E(0), P(0), P(4)};
constexpr Line kLines23[] = {{E(0), P(4)}, {P(0), P(4)}};

constexpr Point kPath24[] = {{2.2f, 3.03f}, {3.4f, 3.54f}, {4.28f, 2.08f}, {4.9f, 3.58f}, {6.53f, 2.55f}};
constexpr Point kExtra24[] = {{3.92f, 4.38f}, {3.32f, 2}};
constexpr PointName kHalos24[] = {E(0), E(1), P(1), P(3)};
// E(0) gives a way from P(1) to P(3) that leaves out P(2), and E(1) hangs on P(2) itself.
constexpr Line kLines24[] = {{E(0), P(1)}, {E(0), P(3)}, {E(1), P(2)}};

constexpr Point kPath25[] = {{3.68f, 5.21f}, {3.16f, 4.55f}, {3.47f, 3.62f}, {3.87f, 2.37f}, {3.56f, 1.38f},
                             {4.72f, 1.56f}, {4.2f, 2.54f},  {4.43f, 3.38f}, {5.57f, 3.4f},  {5.4f, 2.8f}};
constexpr Point kExtra25[] = {{4.1f, 3.8f}, {5.32f, 4.24f}};
constexpr PointName kHalos25[] = {P(2), P(7), P(8), E(0), E(1)};
constexpr Line kLines25[] = {{E(0), P(2)}, {E(0), P(7)}, {E(1), P(8)}};

constexpr Point kPath26[] = {{3.17f, 1.15f}, {3.24f, 1.8f},  {3.85f, 2.56f}, {3.24f, 3.21f},
                             {4.68f, 3.83f}, {5.03f, 3.06f}, {6.26f, 2.03f}, {6.74f, 2.17f}};
constexpr Point kExtra26[] = {{2.76f, 4.84f}, {2.75f, 3.84f}, {4.96f, 5.58f}, {5.24f, 5.1f}};
constexpr PointName kHalos26[] = {E(0), E(1), E(2), E(3), P(2), P(3), P(4), P(5)};
// Two tails of extra points end on P(3) and P(4), and the last line is a shortcut from P(2) to
// P(5).
constexpr Line kLines26[] = {{E(0), E(1)}, {E(2), E(3)}, {E(1), P(3)}, {E(3), P(4)}, {P(2), P(5)}};

constexpr Point kPath27[] = {{1.76f, 3.11f}, {2.45f, 2.6f},  {3.4f, 2.8f},   {4.12f, 2.24f}, {5.1f, 2.04f},
                             {5.85f, 2.81f}, {6.78f, 4.02f}, {5.91f, 4.44f}, {4.91f, 4.02f}};
constexpr Point kExtra27[] = {{2.82f, 4.24f}, {3.53f, 3.78f}};
constexpr PointName kHalos27[] = {E(0), E(1)};
constexpr Line kLines27[] = {{E(0), E(1)}, {E(1), P(2)}};

constexpr Point kPath28[] = {{1.72f, 3.76f}, {2.95f, 3.26f}, {3.57f, 3.09f}, {4.38f, 3.1f}, {5.16f, 1.62f},
                             {6.44f, 2.88f}, {5.38f, 4.2f},  {5.41f, 5.13f}, {6.26f, 5.26f}};
constexpr Point kExtra28[] = {{3.3f, 5.08f},  {3.6f, 4.8f},  {1.63f, 2.94f}, {2.92f, 2.85f},
                              {3.73f, 2.79f}, {7.2f, 2.93f}, {5.87f, 4.18f}, {6.12f, 4.14f}};
constexpr PointName kHalos28[] = {E(0), E(1), P(2), E(2), E(3), E(4), E(5), P(5), E(6), E(7), P(6)};
// The longest chain goes E(2), E(3), E(4), P(3), P(6), E(6), E(7), six of the nine lines. P(3)
// takes part in it without having a halo.
constexpr Line kLines28[] = {{E(0), E(1)}, {E(1), P(2)}, {E(2), E(3)}, {E(3), E(4)}, {E(4), P(3)},
                             {P(3), P(6)}, {P(5), E(5)}, {P(6), E(6)}, {E(6), E(7)}};

// Seventeen points, so sixteen segments, and P(16) is the last name that resolves.
constexpr Point kPath29[] = {{1.89f, 3.35f}, {2.25f, 3.43f}, {2.4f, 3.82f},  {3.84f, 4.79f}, {4.13f, 4.91f},
                             {4.28f, 5.03f}, {4.5f, 4.6f},   {4.33f, 4.13f}, {3.86f, 3.7f},  {3.53f, 3.28f},
                             {3.27f, 2.5f},  {3.1f, 2.04f},  {3.49f, 1.58f}, {4.8f, 1.29f},  {6.02f, 1.51f},
                             {7, 2.34f},     {6.99f, 3.09f}};
constexpr Point kExtra29[] = {{1.77f, 3.87f}};
constexpr PointName kHalos29[] = {E(0)};
constexpr Line kLines29[] = {{E(0), P(0)}, {E(0), P(2)}};

constexpr Point kPath30[] = {{2.58f, 6},     {2.85f, 5.88f}, {2.87f, 5.11f}, {2.72f, 4.6f},  {2.8f, 4.34f},
                             {3.66f, 4.52f}, {3.7f, 4.22f},  {3.53f, 3.87f}, {4.12f, 2.48f}, {4.38f, 1.98f},
                             {5.17f, 2.3f},  {4.7f, 3.08f},  {4.7f, 3.3f},   {4.64f, 4.2f},  {5.67f, 3.83f},
                             {5.62f, 2.24f}, {6.13f, 1.8f}};
constexpr Point kExtra30[] = {{2.68f, 1.55f}, {3.34f, 2.78f}, {3.4f, 3.31f},
                              {3.28f, 0.81f}, {3.4f, 1.2f},   {6.19f, 2.1f}};
constexpr PointName kHalos30[] = {E(0), E(1), E(2), P(7), E(3), E(4), P(8), P(11), P(14), P(16), E(5)};
// P(11) takes lines from P(6) and P(8), and P(14), E(5), P(16) lead around P(15). P(16) is the
// last point of the path.
constexpr Line kLines30[] = {{P(6), P(11)}, {E(0), E(1)},  {E(1), E(2)},  {E(2), P(7)}, {E(3), E(4)},
                             {E(4), P(8)},  {P(8), P(11)}, {P(14), E(5)}, {P(16), E(5)}};

// The row number gives the id: row 0 is figure 1, so rows can't be reordered without changing
// which level shows which figure. The spans only view the arrays above, which live as long as the
// program, so a figure can be returned by value without copying points. {} marks a list that a
// figure lacks, as C++ has no arrays of length zero.
const PuzzleFigure kFigures[] = {
    {kPath1, {}, {}, {}},
    {kPath2, kExtra2, kHalos2, kLines2},
    {kPath3, kExtra3, kHalos3, kLines3},
    {kPath4, {}, {}, kLines4},
    {kPath5, kExtra5, kHalos5, kLines5},
    {kPath6, kExtra6, kHalos6, kLines6},
    {kPath7, kExtra7, kHalos7, kLines7},
    {kPath8, {}, kHalos8, kLines8},
    {kPath9, kExtra9, kHalos9, kLines9},
    {kPath10, kExtra10, kHalos10, kLines10},
    {kPath11, kExtra11, kHalos11, kLines11},
    {kPath12, kExtra12, kHalos12, kLines12},
    {kPath13, kExtra13, kHalos13, kLines13},
    {kPath14, kExtra14, kHalos14, kLines14},
    {kPath15, kExtra15, kHalos15, kLines15},
    {kPath16, kExtra16, kHalos16, kLines16},
    {kPath17, {}, kHalos17, kLines17},
    {kPath18, kExtra18, kHalos18, kLines18},
    {kPath19, kExtra19, kHalos19, kLines19},
    {kPath20, kExtra20, kHalos20, kLines20},
    {kPath21, kExtra21, kHalos21, kLines21},
    {kPath22, {}, kHalos22, kLines22},
    {kPath23, kExtra23, kHalos23, kLines23},
    {kPath24, kExtra24, kHalos24, kLines24},
    {kPath25, kExtra25, kHalos25, kLines25},
    {kPath26, kExtra26, kHalos26, kLines26},
    {kPath27, kExtra27, kHalos27, kLines27},
    {kPath28, kExtra28, kHalos28, kLines28},
    {kPath29, kExtra29, kHalos29, kLines29},
    {kPath30, kExtra30, kHalos30, kLines30},
};

// Figure checks the id against kFigureCount and not against the table, so a missing row would be
// read past the end. This stops the build instead.
static_assert(std::size(kFigures) == UnlockPuzzlePatternData::kFigureCount);

}  // namespace

// GeneratePuzzlePattern reads the screen size through this pointer, so Created has to run before
// it. Figure and Layout are static and don't need it.
void UnlockPuzzlePatternData::Created() {
    attributes = &world().Find("Scripts").Get<Attributes>();
}

PuzzleFigure UnlockPuzzlePatternData::Figure(int id) {
    // Tested before the subtraction below, so id 0 never becomes index -1. For 0 or 31 the result
    // is four empty spans; id 1 reads row 0 and id 30 reads row 29.
    if (id < 1 || id > kFigureCount) return {};
    return kFigures[id - 1];
}

// Works in two passes: the points are scaled first, then halos and lines are looked up among the
// scaled points. An empty figure runs through the same loops and comes out with empty lists.
LaidOutPuzzle UnlockPuzzlePatternData::Layout(int id, float screenWidth, float screenHeight) {
    const PuzzleFigure figure = Figure(id);
    LaidOutPuzzle out;
    // Scales x and y separately, so a screen of another shape stretches the figure. On 1740 × 1300
    // a grid unit is 200 pixels both ways, and (1.79, 3.98) lands on (358, 796).
    auto onScreen = [&](PuzzlePoint p) {
        return engine::Vec3{p.x * screenWidth / kGridWidth, p.y * screenHeight / kGridHeight, 0};
    };
    // Appending in table order keeps point i of the figure at index i of the result, which the
    // lookup by name below depends on.
    for (PuzzlePoint p : figure.path) out.points.push_back(onScreen(p));
    for (PuzzlePoint p : figure.extra) out.extraPoints.push_back(onScreen(p));
    // Halos and lines sit exactly where their points were just placed.
    auto placed = [&](PuzzlePointName n) {
        // Returns a copy, so a halo or line end doesn't follow if a caller later moves a point.
        // at() throws std::out_of_range for a name that its list doesn't have.
        return n.extra ? out.extraPoints.at(n.index) : out.points.at(n.index);
    };
    for (PuzzlePointName h : figure.halos) out.halos.push_back(placed(h));
    for (PuzzleLine l : figure.lines) out.lines.emplace_back(placed(l.from), placed(l.to));
    // The size is unsigned, so it is turned into an int before 1 is taken off, and an empty path
    // is caught first to give 0 and not -1. Extra lines don't count: figure 4 has one, and still
    // gives 6 for its seven points.
    out.lineMaxNumber = figure.path.empty() ? 0 : static_cast<int>(figure.path.size()) - 1;
    return out;
}

// Reads the screen size at the time of the call. A layout made earlier keeps its old pixels after
// a resize until it is made again.
LaidOutPuzzle UnlockPuzzlePatternData::GeneratePuzzlePattern(int id) const {
    return Layout(id, attributes->screenWidth, attributes->screenHeight);
}

}  // namespace game
