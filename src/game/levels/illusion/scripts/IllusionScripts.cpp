#include "game/levels/illusion/scripts/IllusionScripts.h"

#include <array>

namespace game::scripts {

const behaviours::LevelScript* IllusionScript(int levelId) {
    using Rows = const behaviours::LevelScript& (*)();
    static constexpr std::array<Rows, 10> levels = {
        IllusionScript01, IllusionScript02, IllusionScript03, IllusionScript04, IllusionScript05,
        IllusionScript06, IllusionScript07, IllusionScript08, IllusionScript09, IllusionScript10,
    };
    if (levelId < 1 || levelId > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(levelId - 1)]();
}

}  // namespace game::scripts
