#pragma once
// A level of the first ten, built by its own layout in the bare level scene, with what its script rows
// need around it: the pad flight, the camera rig the flight reports to, the interface registry and the
// unlock puzzle's two flags. Nothing steps on its own ("Scripts" is inactive): a test runs the rows and
// the flight frame by frame.

#include <vector>

#include "../framework/LevelFixture.h"
#include "game/core/CameraRig.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/behaviours/Stars.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/levels/introspection/scripts/FirstTenScripts.h"
#include "game/ui/CharacterCanvas.h"

namespace fixture {

struct ScriptWorld : LevelWorld {
    game::Teleport* teleport = nullptr;
    game::CharacterCanvas* canvas = nullptr;
    game::VaveroRoZavizadedovozLevelDataOne* layout = nullptr;
    int levelId = 0;
    bool generatedPattern = false;
    bool unlockSuccess = false;
    std::vector<int> figuresLaidOut;
    std::vector<int> builds;  // partitions the streaming asked for, in order

    ScriptWorld() {
        auto& rig = scripts->Add<game::CameraRig>();
        teleport = &scripts->Add<game::Teleport>();
        teleport->attributes = attributes;
        teleport->gameObjectManager = registry;
        teleport->cameraRig = &rig;
        canvas = &scripts->Add<game::CharacterCanvas>();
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
        return {.objects = *manager,
                .character = character->transform(),
                .dt = world.dt(),
                .levelId = levelId,
                .teleport = teleport,
                .canvas = canvas,
                .characterLocked = &attributes->characterActionLocked,
                .puzzle = {.generatedPattern = &generatedPattern,
                           .unlockSuccess = &unlockSuccess,
                           .layOutFigure =
                               [this](int id) {
                                   figuresLaidOut.push_back(id);
                                   generatedPattern = true;
                               }},
                .buildPartition = [this](int p) {
                    builds.push_back(p);
                    layout->BuildPartition(p);
                }};
    }
    /// The level's rows for `frames` frames, with the pad flight's own step after each and a world step.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game::behaviours::RunLevelScript(Frame(), Script());
            teleport->TeleportMovement();
            Step();
        }
    }
    void Put(engine::Vec3 at) {
        character->SetParent(nullptr);
        character->transform().SetPosition(at);
    }
    engine::Transform& Listed(const game::LevelObjectManager::TransformList& list, int i) {
        return *list.at(static_cast<std::size_t>(i));
    }
    bool Built(int p) const { return game::behaviours::PartitionBuilt(*manager, p); }
};

}  // namespace fixture
