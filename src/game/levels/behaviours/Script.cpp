// The frame order of the level scripts.

#include "game/levels/behaviours/Script.h"

namespace game::behaviours {

void RunLevelScript(const Frame& frame, const LevelScript& script) {
    RunPads(frame, script.pads);
    RunReactions(frame, script.reactions);
    RunMovers(frame, script.movers);
    RunMirrorEnd(frame, script.mirrorEnd);
    RunPuzzleReward(frame, script.puzzle);
    RunStreaming(frame, script.streaming);
    RunSigns(frame, script.signs);
    RunLightSpots(frame, script.lights);
}

// Of `shared`, only pads, puzzle, streaming and lights are read here; reactions, movers, signs or
// a mirror end line put there have no effect in a later level.
void RunLaterScript(const LaterFrame& frame, const LaterScript& script) {
    // Shared behaviours take the plain frame inside `LaterFrame`; the later ones take the whole of
    // it.
    RunPads(frame.frame, script.shared.pads);
    RunLaterReactions(frame, script.reactions);
    RunLaterMovers(frame, script.movers);
    RunIceCubes(frame, script.cubes, script.gifts);
    RunPuzzleReward(frame.frame, script.shared.puzzle);
    RunStreaming(frame.frame, script.shared.streaming);
    RunCameraZones(frame, script.camera);
    RunLightSpots(frame.frame, script.shared.lights);
}

}  // namespace game::behaviours
