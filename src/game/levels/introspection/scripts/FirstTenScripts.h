#pragma once
/// What levels 1-10 do while they run, one file of rows a level (Script01.cpp ... Script10.cpp). The rows
/// address what the level's layout made (layouts/Level01.cpp ...) by creation index, so the two files of a
/// level change together.

#include "game/levels/behaviours/Script.h"

namespace game::scripts {

const behaviours::LevelScript& Script01();
const behaviours::LevelScript& Script02();
const behaviours::LevelScript& Script03();
const behaviours::LevelScript& Script04();
const behaviours::LevelScript& Script05();
const behaviours::LevelScript& Script06();
const behaviours::LevelScript& Script07();
const behaviours::LevelScript& Script08();
const behaviours::LevelScript& Script09();
const behaviours::LevelScript& Script10();

/// The rows of level 1-10, or nothing for any other id.
const behaviours::LevelScript* FirstTenScript(int levelId);

}  // namespace game::scripts
