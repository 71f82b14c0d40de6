#pragma once
/// What the levels of the Zevora du Vuzovoro do while they run, one file of rows a level (Script01.cpp ...
/// Script30.cpp). The rows address what the level's layout made (../layouts/Level01.cpp ...) by creation
/// index, so the two files of a level change together.
///
/// Every course is straight along +z, the character on the left half and her twin mirrored on the right;
/// a pad row names the figure it tests and flies, and the other follows as her mirror image.

#include "game/levels/framework/LevelBehaviours.h"

namespace game::scripts {

/// Checkpoints bring the next partition in while she is less than this short of them along the course.
inline constexpr float kIllusionCheckpointWindow = 2.0f;

const behaviours::LevelScript& IllusionScript01();
const behaviours::LevelScript& IllusionScript02();
const behaviours::LevelScript& IllusionScript03();
const behaviours::LevelScript& IllusionScript04();
const behaviours::LevelScript& IllusionScript05();
const behaviours::LevelScript& IllusionScript06();
const behaviours::LevelScript& IllusionScript07();
const behaviours::LevelScript& IllusionScript08();
const behaviours::LevelScript& IllusionScript09();
const behaviours::LevelScript& IllusionScript10();
const behaviours::LevelScript& IllusionScript11();
const behaviours::LevelScript& IllusionScript12();
const behaviours::LevelScript& IllusionScript13();
const behaviours::LevelScript& IllusionScript14();
const behaviours::LevelScript& IllusionScript15();
const behaviours::LevelScript& IllusionScript16();
const behaviours::LevelScript& IllusionScript17();
const behaviours::LevelScript& IllusionScript18();
const behaviours::LevelScript& IllusionScript19();
const behaviours::LevelScript& IllusionScript20();

/// The rows of a level of the Zevora du Vuzovoro, or nothing for an id that has none.
const behaviours::LevelScript* IllusionScript(int levelId);

}  // namespace game::scripts
