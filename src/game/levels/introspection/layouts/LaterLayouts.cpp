// Which layout belongs to which of levels 11-30, and the setup rows of every walking level.

#include <iterator>

#include "game/levels/introspection/layouts/LayoutRows.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game::layouts {

namespace {

using Layout = const SetLayout& (*)();

// The array bound is part of the parameter type, so a table that doesn't list exactly ten levels
// fails to compile. With `first` 21, id 21 calls entry 0 and id 30 entry 9, while 20 and 31 give
// null before the table is indexed.
const SetLayout* FromTen(const Layout (&levels)[10], int first, int levelId) {
    if (levelId < first || levelId >= first + static_cast<int>(std::size(levels))) return nullptr;
    return &levels[levelId - first]();
}

}  // namespace

const SetLayout* SecondTenLayout(int levelId) {
    static constexpr Layout levels[] = {Level11, Level12, Level13, Level14, Level15,
                                        Level16, Level17, Level18, Level19, Level20};
    return FromTen(levels, 11, levelId);
}

const SetLayout* ThirdTenLayout(int levelId) {
    static constexpr Layout levels[] = {Level21, Level22, Level23, Level24, Level25,
                                        Level26, Level27, Level28, Level29, Level30};
    return FromTen(levels, 21, levelId);
}

const Setup* IntrospectionSetup(int levelId) {
    // The three id ranges don't overlap, so at most one lookup answers. The two layout types
    // differ, so only the setup they share is handed out.
    if (const LevelLayout* level = FirstTenLayout(levelId)) return &level->setup;
    if (const SetLayout* level = SecondTenLayout(levelId)) return &level->setup;
    if (const SetLayout* level = ThirdTenLayout(levelId)) return &level->setup;
    return nullptr;
}

}  // namespace game::layouts
