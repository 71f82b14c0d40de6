#pragma once
/// What levels 11-30 do while they run, one file of rows a level (Script11.cpp ... Script30.cpp). The rows
/// address what the level's layout made (layouts/Level11.cpp ...) by creation index, so the two files of a
/// level change together.

#include "game/levels/behaviours/Script.h"

namespace game::scripts {

const behaviours::LaterScript& Script11();
const behaviours::LaterScript& Script12();
const behaviours::LaterScript& Script13();
const behaviours::LaterScript& Script14();
const behaviours::LaterScript& Script15();
const behaviours::LaterScript& Script16();
const behaviours::LaterScript& Script17();
const behaviours::LaterScript& Script18();
const behaviours::LaterScript& Script19();
const behaviours::LaterScript& Script20();
const behaviours::LaterScript& Script21();
const behaviours::LaterScript& Script22();
const behaviours::LaterScript& Script23();
const behaviours::LaterScript& Script24();
const behaviours::LaterScript& Script25();
const behaviours::LaterScript& Script26();
const behaviours::LaterScript& Script27();
const behaviours::LaterScript& Script28();
const behaviours::LaterScript& Script29();
const behaviours::LaterScript& Script30();

/// The rows of level 11-30, or nothing for any other id.
const behaviours::LaterScript* LaterLevelScript(int levelId);

}  // namespace game::scripts
