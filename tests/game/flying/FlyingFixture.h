#pragma once
// A bare level scene in the flying state: the building interface, the run state, and the course's
// bookkeeping, formations and recipes on "LevelScripts". The course root hangs under "FlyingSystemRoot".

#include "../levels/framework/LevelFixture.h"
#include "game/flying/EnergyAIData.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/MirrorOfFreedomLevelDataOne.h"
#include "game/levels/framework/LevelBackend.h"

namespace fixture {

struct FlyingWorld : LevelWorld {
    game::LevelBackend* backend = nullptr;
    game::FlyingSystemObjectManager* course = nullptr;
    game::EnergyAIData* formations = nullptr;
    game::MirrorOfFreedomLevelDataOne* recipes = nullptr;

    FlyingWorld() {
        attributes->gameState = game::GameState::FreedomLevel;
        backend = &scripts->Add<game::LevelBackend>();
        engine::Object& levelScripts = world.Find("LevelScripts");
        course = &levelScripts.Add<game::FlyingSystemObjectManager>();
        formations = &levelScripts.Add<game::EnergyAIData>();
        recipes = &levelScripts.Add<game::MirrorOfFreedomLevelDataOne>();
        // Wired by hand: "Scripts" stays inactive here.
        course->levelObjectManager = manager;
        course->energyAIData = formations;
        formations->flyingSystemObjectManager = course;
        formations->gameObjectManager = registry;
        recipes->levelObjectManager = manager;
        recipes->levelBackend = backend;
        recipes->flyingSystemObjectManager = course;
        recipes->attributes = attributes;
        manager->flyingSystemObjectManager = course;
    }

    /// The clearing and the build that the flow runs behind the white.
    void Build(int levelId) {
        course->ResetAllObjects();
        manager->RecycleAllObjects();
        backend->selectedLevelId = levelId;
        recipes->GenerateLevelObjects(levelId);
    }
    /// One formation of a type alone on a fresh course at slot z 50, centred on the axis.
    int Formation(int type) {
        manager->InitializePartitions(1);
        course->AddNewEnergyAIObjectPositionZ(50 - course->energyAIObjectsStartingPositionZ);
        course->GenerateEnergyAIObject(type, false, -5, 5, -3, 3, engine::Vec3{0}, engine::Quat{1, 0, 0, 0},
                                       engine::Vec3{1}, type <= 1 ? 4 : 0, true, 0);
        course->DelegateAllGameLogicMethods();
        return course->currentNegativeEnergyAIObjectIndex;
    }
};

/// Pieces of a pool that hang somewhere under a transform.
inline int CountUnder(const game::ObjectPool& pool, const engine::Transform& root) {
    int n = 0;
    for (const auto& e : pool.entries)
        for (const engine::Transform* t = e->parent(); t; t = t->parent())
            if (t == &root) {
                ++n;
                break;
            }
    return n;
}

}  // namespace fixture
