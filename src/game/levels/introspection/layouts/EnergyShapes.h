#pragma once
/// Shapes of energy that carriers of levels 21-30 hold: offsets in the carrier's own frame, in the order
/// the energies are hung. A row that names a shape hangs one small energy at each offset.

#include "game/levels/introspection/layouts/LayoutRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {

/// A bar along x from -3 to 3 with an upright square hump of side 2 over x 0 to 2.
inline constexpr Point kHumpedBar[] = {
    {3, 0, 0}, {2, 0, 0}, {2, 1, 0},  {2, 2, 0},  {1, 2, 0},  {0, 2, 0},
    {0, 1, 0}, {0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}, {-3, 0, 0},
};

/// Corners and edge middles of an upright square of side 4, facing along z.
inline constexpr Point kSquareRing2[] = {
    {2, 2, 0}, {0, 2, 0}, {-2, 2, 0}, {-2, 0, 0}, {-2, -2, 0}, {0, -2, 0}, {2, -2, 0}, {2, 0, 0},
};

/// Corners and edge middles of an upright square of side 8, facing along z.
inline constexpr Point kSquareRing4[] = {
    {4, 4, 0}, {0, 4, 0}, {-4, 4, 0}, {-4, 0, 0}, {-4, -4, 0}, {0, -4, 0}, {4, -4, 0}, {4, 0, 0},
};

/// Corners and edge middles of an upright square of side 12, facing along z.
inline constexpr Point kSquareRing6[] = {
    {6, 6, 0}, {0, 6, 0}, {-6, 6, 0}, {-6, 0, 0}, {-6, -6, 0}, {0, -6, 0}, {6, -6, 0}, {6, 0, 0},
};

/// An upright ring of radius 2.5, facing along z.
inline constexpr Point kRingOfEight[] = {
    {2.5f, 0, 0},       {-2.5f, 0, 0},     {0, 2.5f, 0},        {0, -2.5f, 0},
    {1.75f, -1.75f, 0}, {1.75f, 1.75f, 0}, {-1.75f, -1.75f, 0}, {-1.75f, 1.75f, 0},
};

/// A flat circle of radius 2.4 in steps of 30 degrees, with a gap of two points.
inline constexpr Point kBrokenCircle[] = {
    {0, 0, 2.4f},           {-1.2f, 0, 2.078461f},  {-2.078461f, 0, 1.2f}, {-2.4f, 0, 0},
    {-2.078461f, 0, -1.2f}, {-1.2f, 0, -2.078461f}, {1.2f, 0, 2.078461f},  {2.078461f, 0, 1.2f},
    {2.4f, 0, 0},           {2.078461f, 0, -1.2f},
};

/// A flat circle of radius 3 in steps of 30 degrees.
inline constexpr Point kFullCircle[] = {
    {0, 0, 3},  {-1.5f, 0, 2.598076f},  {-2.598076f, 0, 1.5f},
    {-3, 0, 0}, {-2.598076f, 0, -1.5f}, {-1.5f, 0, -2.598076f},
    {0, 0, -3}, {1.5f, 0, 2.598076f},   {2.598076f, 0, 1.5f},
    {3, 0, 0},  {2.598076f, 0, -1.5f},  {1.5f, 0, -2.598076f},
};

/// Two flat rows across x (x -2, 0, 2) at z -2 and z 2.
inline constexpr Point kTwoRowsOfThree[] = {
    {0, 0, -2}, {-2, 0, -2}, {2, 0, -2}, {0, 0, 2}, {-2, 0, 2}, {2, 0, 2},
};

/// A flat line along z from -3 to 3 with arms of two toward -x at both ends.
inline constexpr Point kBracket[] = {
    {0, 0, 0},  {0, 0, 1},  {0, 0, 2},  {0, 0, 3},   {-1, 0, 3},  {-2, 0, 3},
    {0, 0, -1}, {0, 0, -2}, {0, 0, -3}, {-1, 0, -3}, {-2, 0, -3},
};

/// A flat bar along x from -2 to 2 with legs of two toward -z at both ends.
inline constexpr Point kUOfNine[] = {
    {0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}, {-2, 0, -1}, {-2, 0, -2}, {1, 0, 0}, {2, 0, 0}, {2, 0, -1}, {2, 0, -2},
};

/// A bar along x from -3 to 3 with the place at x 2 left empty.
inline constexpr Point kGappedBar[] = {
    {3, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}, {-3, 0, 0},
};

/// A flat X with arms of two, 1 apart on each axis.
inline constexpr Point kDiagonalCross[] = {
    {0, 0, 0}, {-1, 0, 1}, {-2, 0, 2}, {1, 0, 1}, {2, 0, 2}, {-2, 0, -2}, {-1, 0, -1}, {1, 0, -1}, {2, 0, -2},
};

// clang-format on
}  // namespace game::layouts
