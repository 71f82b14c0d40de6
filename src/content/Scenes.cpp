#include "content/Scenes.h"

#include <cstdlib>

#include "content/hub/Hub.h"
#include "content/hub/HubRewards.h"
#include "content/hub/TutorialSigns.h"
#include "content/level/LevelScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "game/core/StoredValues.h"

#ifndef HALVANE_ASSET_DIR
#define HALVANE_ASSET_DIR "assets"
#endif

namespace content {

std::string AssetDirectory() {
    if (const char* dir = std::getenv("HALVANE_ASSETS")) return dir;
    return HALVANE_ASSET_DIR;
}

void RegisterScenes(engine::World& world) {
    // The scenes' figures, fences and triggers need the physics world before they are built.
    if (!world.TryService<engine::physics::PhysicsWorld>()) engine::physics::Install(world);
    world.RegisterScene(kHubScene, [](engine::World& w) {
        // The store is put right before the first component reads it.
        if (auto* platform = w.TryService<engine::Platform>())
            game::MendStoredValues(platform->preferences());
        BuildHubWorld(w);
        BuildCanvases(w);
        PlaceComponents(w);
    });
    world.RegisterScene(kLevelScene, [](engine::World& w) { BuildLevelScene(w); });
    RegisterRewardResources(world);
    RegisterTutorialSigns(world);
}

}  // namespace content
