#pragma once
/// What levels 11-30 do while they run, one file of rows a level (Script11.cpp ... Script30.cpp). The rows
/// address what the level's layout made (layouts/Level11.cpp ...) by creation index, so the two files of a
/// level change together.

#include "game/levels/framework/LaterBehaviours.h"

namespace game::scripts {

#define LATER_SCRIPT(n) const behaviours::LaterScript& Script##n();
LATER_SCRIPT(11) LATER_SCRIPT(12) LATER_SCRIPT(13) LATER_SCRIPT(14) LATER_SCRIPT(15)
LATER_SCRIPT(16) LATER_SCRIPT(17) LATER_SCRIPT(18) LATER_SCRIPT(19) LATER_SCRIPT(20)
LATER_SCRIPT(21) LATER_SCRIPT(22) LATER_SCRIPT(23) LATER_SCRIPT(24) LATER_SCRIPT(25)
LATER_SCRIPT(26) LATER_SCRIPT(27) LATER_SCRIPT(28) LATER_SCRIPT(29) LATER_SCRIPT(30)
#undef LATER_SCRIPT

/// The rows of level 11-30, or nothing for any other id.
const behaviours::LaterScript* LaterLevelScript(int levelId);

}  // namespace game::scripts
