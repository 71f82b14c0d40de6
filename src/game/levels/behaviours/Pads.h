#pragma once
/// Pads: a pad in reach of her flies her to its target. In a chain the first pad in reach acts; a pad
/// may also put both figures on a wall of the mirror world or take them off.

#include <span>

#include "game/levels/behaviours/Frame.h"

namespace game::behaviours {

inline constexpr float kPadReach = 1.8f;
inline constexpr float kPadSpeed = 0.125f;
inline constexpr float kSlowPadSpeed = 0.075f;

inline constexpr float kWallPadReach = 1.9f;

/// What a pad does with the walls: puts both figures on one, takes them off, or neither. A wall is given
/// by the left reference point's place and turn; the right one stands at its mirror image across the big
/// mirror, turned the mirrored way, and the figures stand at `local` on both.
enum class WallStep { None, Enter, Leave };
struct WallAction {
    WallStep step = WallStep::None;
    Angles turn;
    Point at;
    Point local;
};

struct PadHop {
    int pad = 0;
    Point to;
    float speed = kPadSpeed;
    bool forceCamera = false;
    FlagWrite carrierFlag;  // written to dynamicObjectBooleanAttribute before the flight is asked for
    Figure figure = Figure::Character;  // the one it tests and flies
    float reach = kPadReach;
    Gate onlyIf = Always();      // a further condition for the pad to act
    FlagWrite secondFlag;        // written after carrierFlag
    WallAction wall;             // after the flags, before the flight
    bool worldSteering = false;  // from now on the figures on a wall are steered in world coordinates
};
struct PadBlock {
    Gate gate;
    std::span<const PadHop> chain;
};

void RunPads(const Frame& frame, std::span<const PadBlock> blocks);

}  // namespace game::behaviours
