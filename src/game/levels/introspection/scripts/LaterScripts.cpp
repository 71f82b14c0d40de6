/*
 * Finds the script of a level from 11 to 30 by calling one entry of a function table.
 */
#include "game/levels/introspection/scripts/LaterScripts.h"

#include <array>

namespace game::scripts {

const behaviours::LaterScript* LaterLevelScript(int levelId) {
    using Get = const behaviours::LaterScript& (*)();
    // Order is the mapping: Script11 sits at index 0 and Script30 at index 19.
    static constexpr std::array<Get, 20> kScripts = {
        Script11, Script12, Script13, Script14, Script15, Script16, Script17, Script18, Script19, Script20,
        Script21, Script22, Script23, Script24, Script25, Script26, Script27, Script28, Script29, Script30,
    };
    // Must precede the lookup, which has no bounds check: id 10 would give -1 and wrap to a huge
    // index.
    if (levelId < 11 || levelId > 30) return nullptr;
    return &kScripts[static_cast<std::size_t>(levelId - 11)]();
}

}  // namespace game::scripts
