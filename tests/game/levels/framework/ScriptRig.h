#pragma once
// The bare level scene with what every level script's rows need around it: the pad flight, the camera rig
// the flight reports to and the interface registry. Nothing steps on its own ("Scripts" is inactive): a
// test runs the rows and the flight frame by frame. The fixtures of the walking levels and of the mirror
// world add their layouts and what else their rows look at.

#include "LevelFixture.h"
#include "game/core/CameraRig.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Frame.h"
#include "game/ui/CharacterCanvas.h"

namespace fixture {

struct ScriptRig : LevelWorld {
    game::Teleport* teleport = nullptr;
    game::CharacterCanvas* canvas = nullptr;
    int levelId = 0;

    ScriptRig() {
        auto& rig = scripts->Add<game::CameraRig>();
        teleport = &scripts->Add<game::Teleport>();
        teleport->attributes = attributes;
        teleport->gameObjectManager = registry;
        teleport->cameraRig = &rig;
        canvas = &scripts->Add<game::CharacterCanvas>();
    }

    /// What the rows see of the level and the character this frame; the caller adds the rest.
    game::behaviours::Frame BaseFrame() {
        return {.objects = *manager,
                .character = character->transform(),
                .dt = world.dt(),
                .levelId = levelId,
                .teleport = teleport,
                .canvas = canvas,
                .characterLocked = &attributes->characterActionLocked};
    }
    /// The character at rest at `at`, off whatever carried her.
    void Put(engine::Vec3 at) {
        character->SetParent(nullptr);
        character->transform().SetPosition(at);
    }
    engine::Transform& Listed(const game::LevelObjectManager::TransformList& list, int i) {
        return *list.at(static_cast<std::size_t>(i));
    }
};

}  // namespace fixture
