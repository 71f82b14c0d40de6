// The energy formations that carriers hold: offsets in the carrier's own frame, in the order they are hung.

#include "game/levels/introspection/layouts/LayoutRows.h"

#include <array>

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

// 1: ring of eight, radius 2.5, upright
constexpr Point formation1[] = {
    {2.5f, 0, 0},       {-2.5f, 0, 0},     {0, 2.5f, 0},        {0, -2.5f, 0},
    {1.75f, -1.75f, 0}, {1.75f, 1.75f, 0}, {-1.75f, -1.75f, 0}, {-1.75f, 1.75f, 0},
};

// 2: frame of eight, 6 wide and 4 high
constexpr Point formation2[] = {
    {3, 0, 0}, {-3, 0, 0}, {0, 2, 0}, {0, -2, 0}, {3, -2, 0}, {3, 2, 0}, {-3, -2, 0}, {-3, 2, 0},
};

// 3: ring of eight, radius 3
constexpr Point formation3[] = {
    {3, 0, 0},        {-3, 0, 0},      {0, 3, 0},         {0, -3, 0},
    {2.1f, -2.1f, 0}, {2.1f, 2.1f, 0}, {-2.1f, -2.1f, 0}, {-2.1f, 2.1f, 0},
};

// 4: square frame of eight, 5 a side
constexpr Point formation4[] = {
    {2.5f, 0, 0},     {-2.5f, 0, 0},   {0, 2.5f, 0},      {0, -2.5f, 0},
    {2.5f, -2.5f, 0}, {2.5f, 2.5f, 0}, {-2.5f, -2.5f, 0}, {-2.5f, 2.5f, 0},
};

// 5: a centre and five points round it at 3
constexpr Point formation5[] = {
    {0, 0, 0},
    {0, 3, 0},
    {2.901752f, 0.7614701f, 0},
    {-2.901752f, 0.7614701f, 0},
    {1.763356f, -2.427051f, 0},
    {-1.763356f, -2.427051f, 0},
};

// 6: upright line of seven
constexpr Point formation6[] = {
    {0, 0, 0}, {0, -1, 0}, {0, -2, 0}, {0, -3, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0},
};

// 7: level line of nine
constexpr Point formation7[] = {
    {0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}, {-3, 0, 0}, {-4, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
};

// 8: three points left at the top, three right at the bottom
constexpr Point formation8[] = {
    {0, 2, 0}, {-2, 2, 0}, {-4, 2, 0}, {0, -2, 0}, {2, -2, 0}, {4, -2, 0},
};

// 9: number 8 upside down
constexpr Point formation9[] = {
    {0, -2, 0}, {-2, -2, 0}, {-4, -2, 0}, {0, 2, 0}, {2, 2, 0}, {4, 2, 0},
};

// 10: two rows of five, the centre first
constexpr Point formation10[] = {
    {0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}, {2, 0, 0}, {4, 0, 0},
    {0, 2, 0}, {-2, 2, 0}, {-4, 2, 0}, {2, 2, 0}, {4, 2, 0},
};

// 11: line of five along the carrier's forward axis
constexpr Point formation11[] = {
    {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, -1}, {0, 0, -2},
};

// 12: four in a row to the right
constexpr Point formation12[] = {
    {0, 0, 0},
    {2, 0, 0},
    {4, 0, 0},
    {6, 0, 0},
};

// 13: flat half ring of seven on the left
constexpr Point formation13[] = {
    {0, 0, 3},  {-1.5f, 0, 2.598076f},  {-2.598076f, 0, 1.5f},
    {-3, 0, 0}, {-2.598076f, 0, -1.5f}, {-1.5f, 0, -2.598076f},
    {0, 0, -3},
};

// 14: number 13 on the right
constexpr Point formation14[] = {
    {0, 0, 3},  {1.5f, 0, 2.598076f},  {2.598076f, 0, 1.5f},
    {3, 0, 0},  {2.598076f, 0, -1.5f}, {1.5f, 0, -2.598076f},
    {0, 0, -3},
};

// 15: two rows of five, from the right
constexpr Point formation15[] = {
    {4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {-2, 0, 0}, {-4, 0, 0},
    {4, 2, 0}, {2, 2, 0}, {0, 2, 0}, {-2, 2, 0}, {-4, 2, 0},
};

// 16: flat ring of ten at 3, with a gap of two points
constexpr Point formation16[] = {
    {0, 0, 3},
    {-1.5f, 0, 2.598076f},
    {-2.598076f, 0, 1.5f},
    {-3, 0, 0},
    {-2.598076f, 0, -1.5f},
    {-1.5f, 0, -2.598076f},
    {1.5f, 0, 2.598076f},
    {2.598076f, 0, 1.5f},
    {3, 0, 0},
    {2.598076f, 0, -1.5f},
};

// 17: upright three by three, by rows
constexpr Point formation17[] = {
    {-2, -1, 0}, {0, -1, 0}, {2, -1, 0}, {-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {-2, 1, 0}, {0, 1, 0}, {2, 1, 0},
};

// 18: upright three by three, by columns
constexpr Point formation18[] = {
    {0, -1, 0}, {0, 0, 0}, {0, 1, 0}, {1, -1, 0}, {1, 0, 0}, {1, 1, 0}, {2, -1, 0}, {2, 0, 0}, {2, 1, 0},
};

// 19: a star of arms and arcs (one point is hung twice)
constexpr Point formation19[] = {
    {0, 0, 0},         {2, 0, 0},         {4, 0, 0},           {0, 2, 0},           {0, 4, 0},
    {2, 3.464102f, 0}, {3.464102f, 2, 0}, {3.464102f, 2, 0},   {-2, 0, 0},          {-4, 0, 0},
    {0, -2, 0},        {0, -4, 0},        {-2, -3.464102f, 0}, {-3.464102f, -2, 0},
};

// 20: number 16 widened to 4.5
constexpr Point formation20[] = {
    {0, 0, 4.45f},          {-2.25f, 0, 3.897112f},  {-3.897114f, 0, 2.25f},
    {-4.5f, 0, 0},          {-3.897115f, 0, -2.25f}, {-2.25f, 0, -3.897114f},
    {2.25f, 0, 3.897114f},  {3.897115f, 0, 2.25f},   {4.5f, 0, 0},
    {3.897114f, 0, -2.25f},
};

// 21: a centre and two offset rows of four
constexpr Point formation21[] = {
    {0, 0, 0},      {1, 1.5f, 0},  {-1, 1.5f, 0}, {-3, 1.5f, 0}, {-5, 1.5f, 0},
    {-1, -1.5f, 0}, {1, -1.5f, 0}, {3, -1.5f, 0}, {5, -1.5f, 0},
};

// 22: number 21 upside down
constexpr Point formation22[] = {
    {0, 0, 0},     {1, -1.5f, 0}, {-1, -1.5f, 0}, {-3, -1.5f, 0}, {-5, -1.5f, 0},
    {-1, 1.5f, 0}, {1, 1.5f, 0},  {3, 1.5f, 0},   {5, 1.5f, 0},
};

// 23: a ring of six and part of a second ring
constexpr Point formation23[] = {
    {1, 2, 0},          {-1, 2, 0},        {-1, -2, 0},       {1, -2, 0},        {2.236068f, 0, 0},
    {-2.236068f, 0, 0}, {4.236069f, 4, 0}, {2.236069f, 4, 0}, {4.236069f, 0, 0}, {5.472137f, 2, 0},
};

// 24: number 23 and part of a third ring opposite
constexpr Point formation24[] = {
    {1, 2, 0},          {-1, 2, 0},          {-1, -2, 0},         {1, -2, 0},          {2.236068f, 0, 0},
    {-2.236068f, 0, 0}, {4.236069f, 4, 0},   {2.236069f, 4, 0},   {4.236069f, 0, 0},   {5.472137f, 2, 0},
    {-4.236069f, 0, 0}, {-4.236069f, -4, 0}, {-2.236069f, -4, 0}, {-5.472136f, -2, 0},
};

// 25: number 24 and two more part rings
constexpr Point formation25[] = {
    {1, 2, 0},
    {-1, 2, 0},
    {-1, -2, 0},
    {1, -2, 0},
    {2.236068f, 0, 0},
    {-2.236068f, 0, 0},
    {4.236069f, 4, 0},
    {2.236069f, 4, 0},
    {4.236069f, 0, 0},
    {5.472137f, 2, 0},
    {-4.236069f, 0, 0},
    {-4.236069f, -4, 0},
    {-2.236069f, -4, 0},
    {-5.472136f, -2, 0},
    {-2.159575f, 3.944683f, 0},
    {-4.159575f, 3.944683f, 0},
    {-5.395642f, 1.944683f, 0},
    {2.159573f, -3.944683f, 0},
    {4.159574f, -3.944683f, 0},
    {5.39564f, -1.944684f, 0},
};

// 26: two flat pairs, one behind and one ahead
constexpr Point formation26[] = {
    {2, 0, -1},
    {-2, 0, -1},
    {2, 0, 6},
    {-2, 0, 6},
};

// 27: a flat cross on the diagonal
constexpr Point formation27[] = {
    {0, 0, 0}, {2.5f, 0, 2.5f}, {0, 0, 5}, {-2.5f, 0, -2.5f}, {0, 0, -5},
};

constexpr std::array<std::span<const Point>, 27> formations = {
    formation1,  formation2,  formation3,  formation4,  formation5,  formation6,  formation7,
    formation8,  formation9,  formation10, formation11, formation12, formation13, formation14,
    formation15, formation16, formation17, formation18, formation19, formation20, formation21,
    formation22, formation23, formation24, formation25, formation26, formation27,
};

}  // namespace

std::span<const Point> FormationOffsets(int number) {
    if (number < 1 || number > static_cast<int>(formations.size())) return {};
    return formations[static_cast<std::size_t>(number - 1)];
}

// clang-format on
}  // namespace game::layouts
