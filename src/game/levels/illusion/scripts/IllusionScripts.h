#pragma once
/// What the levels of the Zevora du Vuzovoro do while they run, one file of rows a level (Script01.cpp ...
/// Script30.cpp). The rows address what the level's layout made (../layouts/Level01.cpp ...) by creation
/// index, so the two files of a level change together.
///
/// Every course is straight along +z, the character on the left half and her twin mirrored on the right;
/// a pad row names the figure it tests and flies, and the other follows as her mirror image.

#include "game/levels/behaviours/Script.h"

namespace game::scripts {

/// Checkpoints bring the next partition in while she is less than this short of them along the course.
inline constexpr float kIllusionCheckpointWindow = 2.0f;

/// How the left wall point is turned for each kind of surface the figures walk on (the right one is turned
/// the mirrored way): a side wall whose floor faces the big mirror, the floor, the opposite side wall, a
/// slope, a ceiling, and the floor and the side wall turned 15 degrees.
inline constexpr behaviours::Angles kSideWall{0, 0, -90};
inline constexpr behaviours::Angles kFlatWall{0, 0, 0};
inline constexpr behaviours::Angles kReversedSideWall{0, 0, 90};
inline constexpr behaviours::Angles kSlopeWall{0, 0, -45};
inline constexpr behaviours::Angles kCeilingWall{0, 0, 180};
inline constexpr behaviours::Angles kTurnedFlatWall{0, 15, 0};
inline constexpr behaviours::Angles kTurnedSideWall{0, 15, -90};

constexpr behaviours::WallAction OntoWall(behaviours::Angles turn, behaviours::Point at,
                                          behaviours::Point local = {}) {
    return {.step = behaviours::WallStep::Enter, .turn = turn, .at = at, .local = local};
}
inline constexpr behaviours::WallAction kOffWall{.step = behaviours::WallStep::Leave};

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
const behaviours::LevelScript& IllusionScript21();
const behaviours::LevelScript& IllusionScript22();
const behaviours::LevelScript& IllusionScript23();
const behaviours::LevelScript& IllusionScript24();
const behaviours::LevelScript& IllusionScript25();
const behaviours::LevelScript& IllusionScript26();
const behaviours::LevelScript& IllusionScript27();
const behaviours::LevelScript& IllusionScript28();
const behaviours::LevelScript& IllusionScript29();
const behaviours::LevelScript& IllusionScript30();

/// The rows of a level of the Zevora du Vuzovoro, or nothing for an id that has none.
const behaviours::LevelScript* IllusionScript(int levelId);

}  // namespace game::scripts
