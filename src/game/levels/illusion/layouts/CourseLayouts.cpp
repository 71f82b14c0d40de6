// Which layout belongs to which level of the Zevora du Vuzovoro.

#include <iterator>

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {

const Level* CourseLayout(int levelId) {
    using Layout = const Level& (*)();
    // Position stands for the id: entry 0 is level 1, so entries must stay in level order.
    static constexpr Layout levels[] = {
        Level01, Level02, Level03, Level04, Level05, Level06, Level07, Level08, Level09, Level10,
        Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20,
        Level21, Level22, Level23, Level24, Level25, Level26, Level27, Level28, Level29, Level30,
    };
    // The upper bound follows the table, so with 30 entries both 0 and 31 give null.
    if (levelId < 1 || levelId > static_cast<int>(std::size(levels))) return nullptr;
    return &levels[levelId - 1]();
}

}  // namespace game::course
