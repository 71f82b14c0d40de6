// Which layout belongs to which of the first ten levels.

#include "game/levels/introspection/layouts/LayoutRows.h"

#include <iterator>

namespace game::layouts {

const LevelLayout* FirstTenLayout(int levelId) {
    using Layout = const LevelLayout& (*)();
    static constexpr Layout levels[] = {Level01, Level02, Level03, Level04, Level05,
                                        Level06, Level07, Level08, Level09, Level10};
    if (levelId < 1 || levelId > static_cast<int>(std::size(levels))) return nullptr;
    return &levels[levelId - 1]();
}

}  // namespace game::layouts
