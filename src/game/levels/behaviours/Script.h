#pragma once
/// A level script: every row list of a level, run in the frame order below. The script component
/// dispatches on the level id to one script and hands it to `RunLevelScript` (or `RunLaterScript`).
///
/// A row reads, for instance:
///     {.gate = Built(3), .when = On(0), .action = SlideTo{.object = BridgeGroup(0), .to = {61, 2.75f, 64}}}
///     Spin{.object = 2, .axis = Axis::Forward, .speed = -60}
///     {.gate = Built(5), .chain = kPartition5Pads}
///
/// Each behaviour runs to its end before the next, so a later one sees what an earlier one wrote.

#include <span>

#include "game/levels/behaviours/Course.h"
#include "game/levels/behaviours/Cubes.h"
#include "game/levels/behaviours/Movers.h"
#include "game/levels/behaviours/Pads.h"
#include "game/levels/behaviours/Reactions.h"
#include "game/levels/behaviours/Reward.h"

namespace game::behaviours {

/// Everything a level does while it runs, each list in the order it is tested.
struct LevelScript {
    std::span<const PadBlock> pads;
    std::span<const Reaction> reactions;
    std::span<const MoverBlock> movers;
    PuzzleReward puzzle;
    Streaming streaming;
    std::span<const SignRow> signs;
    std::span<const LightSpot> lights;
    MirrorEndLine mirrorEnd;  // after the movers
};

/// A later level: the shared rows (pads, puzzle reward, streaming, light spots), then its own.
struct LaterScript {
    LevelScript shared;
    std::span<const LaterReaction> reactions;
    std::span<const LaterMoverBlock> movers;
    std::span<const CubeGroup> cubes;
    std::span<const GiftGroup> gifts;
    std::span<const CameraZone> camera;
};

/// Pads, reactions, movers, the mirror end line, puzzle reward, streaming, signs, light spots, in that order
/// (the stars are the component's, since they go through the run controller).
void RunLevelScript(const Frame& frame, const LevelScript& script);

/// Pads, reactions, movers, ice cubes, puzzle reward, streaming, camera cues, light spots.
void RunLaterScript(const LaterFrame& frame, const LaterScript& script);

}  // namespace game::behaviours
