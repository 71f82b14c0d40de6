/*
 * Turns a one-based level id into that level's script rows through a fixed table of accessor
 * functions. Just the chosen accessor is called, and an id outside 1 to 30 yields null.
 */
#include "game/levels/illusion/scripts/IllusionScripts.h"

#include <array>

namespace game::scripts {

const behaviours::LevelScript* IllusionScript(int levelId) {
    using Rows = const behaviours::LevelScript& (*)();
    static constexpr std::array<Rows, 30> levels = {
        IllusionScript01, IllusionScript02, IllusionScript03, IllusionScript04, IllusionScript05,
        IllusionScript06, IllusionScript07, IllusionScript08, IllusionScript09, IllusionScript10,
        IllusionScript11, IllusionScript12, IllusionScript13, IllusionScript14, IllusionScript15,
        IllusionScript16, IllusionScript17, IllusionScript18, IllusionScript19, IllusionScript20,
        IllusionScript21, IllusionScript22, IllusionScript23, IllusionScript24, IllusionScript25,
        IllusionScript26, IllusionScript27, IllusionScript28, IllusionScript29, IllusionScript30,
    };
    // Must come before the subtraction and cast: id 0 would otherwise become -1 and wrap to a huge
    // index. Id 30 passes and reads slot 29.
    if (levelId < 1 || levelId > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(levelId - 1)]();
}

}  // namespace game::scripts
