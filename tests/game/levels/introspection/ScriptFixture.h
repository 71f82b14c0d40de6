#pragma once
// A level of the first ten, built by its own layout in the script rig, with the unlock puzzle's two flags.

#include <vector>

#include "../framework/ScriptRig.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/behaviours/Stars.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace fixture {

struct ScriptWorld : ScriptRig {
    game::VaveroRoZavizadedovozLevelDataOne* layout = nullptr;
    bool generatedPattern = false;
    bool unlockSuccess = false;
    std::vector<int> figuresLaidOut;
    std::vector<int> builds;  // partitions the streaming asked for, in order

    ScriptWorld() {
        layout = &manager->object().Add<game::VaveroRoZavizadedovozLevelDataOne>();
        layout->attributes = attributes;
        layout->levelObjectManager = manager;
        layout->gameObjectManager = registry;
    }

    void Play(int id) {
        levelId = id;
        layout->GenerateLevelObjects(id);
        builds.clear();
    }
    const game::behaviours::LevelScript& Script() const { return *game::scripts::FirstTenScript(levelId); }

    game::behaviours::Frame Frame() {
        game::behaviours::Frame frame = BaseFrame();
        frame.puzzle = {.generatedPattern = &generatedPattern,
                        .unlockSuccess = &unlockSuccess,
                        .layOutFigure = [this](int id) {
                            figuresLaidOut.push_back(id);
                            generatedPattern = true;
                        }};
        frame.buildPartition = [this](int p) {
            builds.push_back(p);
            layout->BuildPartition(p);
        };
        return frame;
    }
    /// The level's rows for `frames` frames, with the pad flight's own step after each and a world step.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game::behaviours::RunLevelScript(Frame(), Script());
            teleport->TeleportMovement();
            Step();
        }
    }
    bool Built(int p) const { return game::behaviours::PartitionBuilt(*manager, p); }
};

}  // namespace fixture
