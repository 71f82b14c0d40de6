// Generated from the design tables; edit the tables, not these rows.
#include "game/flying/FormationRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::formation {

namespace {
// One small negative per scattered sub-object. Type 0 lists no places, so the count comes from the
// level builder, which asks for 4 on types 0 and 1; this single entry then stands for four pieces.
const Content kContents0[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
const Content kContents1[] = {
    {Piece::LargeNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
// A small positive ringed by twelve small negatives at 30 degree steps, on a radius of about 4.5:
// 4.5 * sin 30 = 2.25 and 4.5 * cos 30 = 3.89711.
const Content kContents2[] = {
    {Piece::SmallPositive, kOnObject, {0, 0, 0}},
    {Piece::SmallNegative, kOnObject, {0, 4.45, 0}},
    {Piece::SmallNegative, kOnObject, {-2.25, 3.89711, 0}},
    {Piece::SmallNegative, kOnObject, {-3.89711, 2.25, 0}},
    {Piece::SmallNegative, kOnObject, {-4.5, 0, 0}},
    {Piece::SmallNegative, kOnObject, {-3.89711, -2.25, 0}},
    {Piece::SmallNegative, kOnObject, {-2.25, -3.89711, 0}},
    {Piece::SmallNegative, kOnObject, {0, -4.5, 0}},
    {Piece::SmallNegative, kOnObject, {2.25, -3.89711, 0}},
    {Piece::SmallNegative, kOnObject, {3.89711, -2.25, 0}},
    {Piece::SmallNegative, kOnObject, {4.5, 0, 0}},
    {Piece::SmallNegative, kOnObject, {3.89711, 2.25, 0}},
    {Piece::SmallNegative, kOnObject, {2.25, 3.89711, 0}},
};
// The centre has to stay first: the contents give index 0 the positive and treat every later index
// as an arm of the cross, 3 units out.
const engine::Vec3 kSubObjects3[] = {
    {0, 0, 0}, {-3, 0, 0}, {3, 0, 0}, {0, -3, 0}, {0, 3, 0},
};
const Content kContents3[] = {
    {Piece::SmallPositive, OnSubObject(0), {0, 0, 0}},
    {Piece::SmallNegative, EachSubObjectFrom(1), {0, 0, 0}},
};
// Index 0 is the centre, kept for the battery. The other ten form two rows at y 2 and -2, each
// from x -3 to 3 in steps of 1.5.
const engine::Vec3 kSubObjects4[] = {
    {0, 0, 0},   {-3, 2, 0},    {-1.5, 2, 0}, {0, 2, 0},    {1.5, 2, 0}, {3, 2, 0},
    {-3, -2, 0}, {-1.5, -2, 0}, {0, -2, 0},   {1.5, -2, 0}, {3, -2, 0},
};
const Content kContents4[] = {
    {Piece::Battery, OnSubObject(0), {0, 0, 0}},
    {Piece::SmallNegative, EachSubObjectFrom(1), {0, 0, 0}},
};
const engine::Vec3 kSubObjects5[] = {
    {-3, 0, 0},
    {3, 0, 0},
    {0, -3, 0},
    {0, 3, 0},
};
const Content kContents5[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
// Order decides the sides: index 0 at x -2 takes the positive and index 1 at x 2 the negative.
const engine::Vec3 kSubObjects6[] = {
    {-2, 0, 0},
    {2, 0, 0},
};
const Content kContents6[] = {
    {Piece::SmallPositive, OnSubObject(0), {0, 0, 0}},
    {Piece::SmallNegative, EachSubObjectFrom(1), {0, 0, 0}},
};
// Four columns of three, at heights 3, 0 and -3. Seen from above they form a diamond: x 0 at z
// -40, x -2.5 and 2.5 at z -20, x 0 at z 0.
const Content kContents7[] = {
    {Piece::SmallNegative, kOnObject, {0, 3, -40}},    {Piece::SmallNegative, kOnObject, {0, 0, -40}},
    {Piece::SmallNegative, kOnObject, {0, -3, -40}},   {Piece::SmallNegative, kOnObject, {-2.5, 3, -20}},
    {Piece::SmallNegative, kOnObject, {-2.5, 0, -20}}, {Piece::SmallNegative, kOnObject, {-2.5, -3, -20}},
    {Piece::SmallNegative, kOnObject, {2.5, 3, -20}},  {Piece::SmallNegative, kOnObject, {2.5, 0, -20}},
    {Piece::SmallNegative, kOnObject, {2.5, -3, -20}}, {Piece::SmallNegative, kOnObject, {0, 3, 0}},
    {Piece::SmallNegative, kOnObject, {0, 0, 0}},      {Piece::SmallNegative, kOnObject, {0, -3, 0}},
};
const engine::Vec3 kSubObjects8[] = {
    {-1, 0, 0},
    {1, 0, 0},
};
// Offsets count from the sub-object: x 0 and 1 on the one at -1 give columns at -1 and 0, and on
// the one at 1 they give 1 and 2. That makes four columns before any movement.
const Content kContents8[] = {
    {Piece::SmallNegative, OnSubObject(0), {0, 4, 0}},  {Piece::SmallNegative, OnSubObject(0), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(0), {0, -4, 0}}, {Piece::SmallNegative, OnSubObject(0), {1, 4, 0}},
    {Piece::SmallNegative, OnSubObject(0), {1, 0, 0}},  {Piece::SmallNegative, OnSubObject(0), {1, -4, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0, 4, 0}},  {Piece::SmallNegative, OnSubObject(1), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0, -4, 0}}, {Piece::SmallNegative, OnSubObject(1), {1, 4, 0}},
    {Piece::SmallNegative, OnSubObject(1), {1, 0, 0}},  {Piece::SmallNegative, OnSubObject(1), {1, -4, 0}},
};
// All three start at the same place and are told apart by their contents, which set columns at
// depths -40, -20 and 0. With the x offsets added, the columns stand at 5, 6 and 6.
const engine::Vec3 kSubObjects9[] = {
    {5, 0, 0},
    {5, 0, 0},
    {5, 0, 0},
};
const Content kContents9[] = {
    {Piece::SmallNegative, OnSubObject(0), {0, 4, -40}},
    {Piece::SmallNegative, OnSubObject(0), {0, 0, -40}},
    {Piece::SmallNegative, OnSubObject(0), {0, -4, -40}},
    {Piece::SmallNegative, OnSubObject(1), {1, 4, -20}},
    {Piece::SmallNegative, OnSubObject(1), {1, 0, -20}},
    {Piece::SmallNegative, OnSubObject(1), {1, -4, -20}},
    {Piece::SmallNegative, OnSubObject(2), {1, 4, 0}},
    {Piece::SmallNegative, OnSubObject(2), {1, 0, 0}},
    {Piece::SmallNegative, OnSubObject(2), {1, -4, 0}},
};
// Two columns with 4 units between neighbours, the one at x 5 set 2 higher, so the heights
// interleave: 5, 1, -3 against 3, -1, -5.
const engine::Vec3 kSubObjects10[] = {
    {-5, 3, 0}, {-5, -1, 0}, {-5, -5, 0}, {5, 5, 0}, {5, 1, 0}, {5, -3, 0},
};
const Content kContents10[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
const engine::Vec3 kSubObjects11[] = {
    {3, 0, 0},
    {-3, 0, 0},
};
// Sub-object 0 carries an upright bar at x 3 and z -20. Sub-object 1 carries a level bar at z 0
// whose offsets 6 to -3 are shifted by its own x of -3, so it spans 3 to -6.
const Content kContents11[] = {
    {Piece::SmallNegative, OnSubObject(0), {0, 6, -20}}, {Piece::SmallNegative, OnSubObject(0), {0, 3, -20}},
    {Piece::SmallNegative, OnSubObject(0), {0, 0, -20}}, {Piece::SmallNegative, OnSubObject(0), {0, -3, -20}},
    {Piece::SmallNegative, OnSubObject(1), {6, 0, 0}},   {Piece::SmallNegative, OnSubObject(1), {3, 0, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0, 0, 0}},   {Piece::SmallNegative, OnSubObject(1), {-3, 0, 0}},
};
// Corners of a regular pentagon of radius 3, 72 degrees apart from the top: 3 * sin 72 is about
// 2.853 and 3 * cos 72 about 0.927.
const engine::Vec3 kSubObjects12[] = {
    {0, 3, 0},
    {-2.85317, 0.927063, 0},
    {-1.76336, -2.42706, 0},
    {1.76335, -2.42706, 0},
    {2.85317, 0.927063, 0},
};
// The positive sits on the formation itself, so unlike type 3 the place list needs no centre entry
// and the negatives count from 0.
const Content kContents12[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
    {Piece::SmallPositive, kOnObject, {0, 0, 0}},
};
const engine::Vec3 kSubObjects13[] = {
    {6, 6, 0},
    {-6, 6, 0},
    {-6, -6, 0},
    {6, -6, 0},
};
// Each corner holds an L: one piece on the corner and two set 2 units inward along the edges.
// Sub-object 0 at (6, 6) gets (4, 6), (6, 6) and (6, 4). The offset signs depend on the corner, so
// reordering the places means reordering these entries too.
const Content kContents13[] = {
    {Piece::SmallPositive, kOnObject, {0, 0, 0}},       {Piece::SmallNegative, OnSubObject(0), {-2, 0, 0}},
    {Piece::SmallNegative, OnSubObject(0), {0, 0, 0}},  {Piece::SmallNegative, OnSubObject(0), {0, -2, 0}},
    {Piece::SmallNegative, OnSubObject(1), {2, 0, 0}},  {Piece::SmallNegative, OnSubObject(1), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0, -2, 0}}, {Piece::SmallNegative, OnSubObject(2), {2, 0, 0}},
    {Piece::SmallNegative, OnSubObject(2), {0, 0, 0}},  {Piece::SmallNegative, OnSubObject(2), {0, 2, 0}},
    {Piece::SmallNegative, OnSubObject(3), {-2, 0, 0}}, {Piece::SmallNegative, OnSubObject(3), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(3), {0, 2, 0}},
};
// An upside-down T whose origin is the top of the stem, not the middle of the shape: the stem runs
// down to y -12, where the foot spreads to x -6 and 6.
const engine::Vec3 kSubObjects14[] = {
    {0, 0, 0},    {0, -3, 0},   {0, -6, 0},  {0, -9, 0},  {0, -12, 0},
    {-3, -12, 0}, {-6, -12, 0}, {3, -12, 0}, {6, -12, 0},
};
const Content kContents14[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
const engine::Vec3 kSubObjects15[] = {
    {0, 0, 0},
    {0, 0, 0},
};
// Two rings of twelve at 30 degree steps; their centres exist only in these offsets, as both
// sub-objects lie at the origin. Ring 0 has centre (-4, 0) and radius 3, so it starts at x -4 + 3
// = -1. Ring 1 has centre (3, 0.5) and radius about 4.5, so it starts at x 7.5.
const Content kContents15[] = {
    {Piece::SmallNegative, OnSubObject(0), {-1, 0, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-1.40192, 1.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-2.5, 2.59808, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-4, 3, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-5.5, 2.59808, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-6.59808, 1.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-7, 0, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-6.59808, -1.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-5.5, -2.59808, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-4, -3, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-2.5, -2.59808, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-1.40192, -1.5, 0}},
    {Piece::SmallNegative, OnSubObject(1), {7.5, 0.5, 0}},
    {Piece::SmallNegative, OnSubObject(1), {6.89711, 2.75, 0}},
    {Piece::SmallNegative, OnSubObject(1), {5.25, 4.39711, 0}},
    {Piece::SmallNegative, OnSubObject(1), {3, 4.95, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0.75, 4.39711, 0}},
    {Piece::SmallNegative, OnSubObject(1), {-0.897114, 2.75, 0}},
    {Piece::SmallNegative, OnSubObject(1), {-1.5, 0.5, 0}},
    {Piece::SmallNegative, OnSubObject(1), {-0.897114, -1.75, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0.75, -3.39711, 0}},
    {Piece::SmallNegative, OnSubObject(1), {3, -4, 0}},
    {Piece::SmallNegative, OnSubObject(1), {5.25, -3.39711, 0}},
    {Piece::SmallNegative, OnSubObject(1), {6.89711, -1.75, 0}},
};
const engine::Vec3 kSubObjects16[] = {
    {0, 0, 0},
};
// An S made of two half circles of radius 3, centred on (0, 3) and (0, -3). They meet at the
// origin, which is listed once. The lower half is the upper one with both signs flipped, so edit
// them in pairs.
const Content kContents16[] = {
    {Piece::SmallNegative, OnSubObject(0), {-1.5, 5.59808, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-2.59808, 4.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-3, 3, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-2.59808, 1.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {-1.5, 0.401924, 0}},
    {Piece::SmallNegative, OnSubObject(0), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(0), {1.5, -0.401924, 0}},
    {Piece::SmallNegative, OnSubObject(0), {2.59808, -1.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {3, -3, 0}},
    {Piece::SmallNegative, OnSubObject(0), {2.59808, -4.5, 0}},
    {Piece::SmallNegative, OnSubObject(0), {1.5, -5.59808, 0}},
};
const engine::Vec3 kSubObjects17[] = {
    {0, 0, 0},
    {0, 0, -10},
    {0, 0, -20},
    {0, 0, -30},
};
const Content kContents17[] = {
    {Piece::SmallNegative, OnSubObject(0), {-3, 0, 0}}, {Piece::SmallNegative, OnSubObject(0), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(0), {3, 0, 0}},  {Piece::SmallNegative, OnSubObject(1), {-3, 0, 0}},
    {Piece::SmallNegative, OnSubObject(1), {0, 0, 0}},  {Piece::SmallNegative, OnSubObject(1), {3, 0, 0}},
    {Piece::SmallNegative, OnSubObject(2), {-3, 0, 0}}, {Piece::SmallNegative, OnSubObject(2), {0, 0, 0}},
    {Piece::SmallNegative, OnSubObject(2), {3, 0, 0}},  {Piece::SmallNegative, OnSubObject(3), {-3, 0, 0}},
    {Piece::SmallNegative, OnSubObject(3), {0, 0, 0}},  {Piece::SmallNegative, OnSubObject(3), {3, 0, 0}},
};
// The first four are corners of a square at z -10, about 2.83 from the axis; the last four form a
// diamond 4 from the axis at z -8.
const engine::Vec3 kSubObjects18[] = {
    {2, 2, -10}, {-2, 2, -10}, {-2, -2, -10}, {2, -2, -10}, {4, 0, -8}, {0, 4, -8}, {-4, 0, -8}, {0, -4, -8},
};
const Content kContents18[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
// An arc of radius 1 at the formation's own height, from -30 to 30 degrees about -z in steps of
// 10: sin 20 = 0.34202, cos 20 = 0.939693.
const engine::Vec3 kSubObjects19[] = {
    {-0.5, 0, -0.866025},     {-0.34202, 0, -0.939693}, {-0.173648, 0, -0.984808}, {0, 0, -1},
    {0.173648, 0, -0.984808}, {0.34202, 0, -0.939693},  {0.5, 0, -0.866025},
};
const Content kContents19[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
// The number of entries is what counts here: seven identical places make seven sub-objects, and
// the contents put one negative on each. Dropping an entry that looks redundant removes a piece.
const engine::Vec3 kSubObjects20[] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};
const Content kContents20[] = {
    {Piece::SmallNegative, EachSubObjectFrom(0), {0, 0, 0}},
};
}  // namespace

// The position of a row is its type number, which CentreBounds also switches on, so inserting a
// row in the middle renumbers the later types. A row missing at the end still compiles and leaves
// an empty formation. The spans take their lengths from the arrays above and own nothing; an
// OnSubObject index has to stay below the length of its row's place list.
const Formation kFormations[kFormationTypes] = {
    {.flags = 0, .subObjects = {}, .randomSubObjects = true, .contents = kContents0},
    {.flags = 0, .subObjects = {}, .randomSubObjects = true, .contents = kContents1},
    {.flags = 0, .subObjects = {}, .contents = kContents2},
    {.flags = 0, .subObjects = kSubObjects3, .contents = kContents3},
    {.flags = 0, .subObjects = kSubObjects4, .contents = kContents4},
    {.flags = 1, .subObjects = kSubObjects5, .contents = kContents5},
    {.flags = 0, .subObjects = kSubObjects6, .contents = kContents6},
    {.flags = 0, .subObjects = {}, .contents = kContents7},
    {.flags = 1, .subObjects = kSubObjects8, .contents = kContents8},
    {.flags = 1, .subObjects = kSubObjects9, .contents = kContents9},
    {.flags = 1, .subObjects = kSubObjects10, .contents = kContents10},
    {.flags = 0, .subObjects = kSubObjects11, .contents = kContents11},
    {.flags = 1, .subObjects = kSubObjects12, .contents = kContents12},
    {.flags = 0, .subObjects = kSubObjects13, .contents = kContents13},
    {.flags = 1, .subObjects = kSubObjects14, .contents = kContents14},
    {.flags = 0, .subObjects = kSubObjects15, .contents = kContents15},
    {.flags = 1, .subObjects = kSubObjects16, .contents = kContents16},
    {.flags = 0, .subObjects = kSubObjects17, .contents = kContents17},
    {.flags = 0, .subObjects = kSubObjects18, .contents = kContents18},
    {.flags = 0, .subObjects = kSubObjects19, .contents = kContents19},
    {.flags = 1, .subObjects = kSubObjects20, .contents = kContents20},
};

// clang-format on
}  // namespace game::formation
