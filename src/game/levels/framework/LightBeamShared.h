#pragma once
// What the light-beam pieces' files (LightBeam*.cpp) share.

#include <string>

#include "engine/scene/World.h"
#include "game/levels/framework/LightBeamPieces.h"

namespace game {
class CharacterCanvas;
}

namespace game::beams {

/// How far below a level piece is out of play: mirrors and doors at or below -1 (the beam at or below 0).
inline constexpr float kPieceFloor = -1;

/// Whether the tag is one colour's tag of that kind (`&LightColorRow::beamTag`...).
bool IsOneOf(const std::string& tag, const char* LightColorRow::*field);
/// The level panel is open: beams and doors sleep behind it.
bool PanelOpen(const CharacterCanvas* canvas);

inline bool WakeFrame(const engine::World& world, int every) {
    return world.frame() % every == 0;
}

}  // namespace game::beams
