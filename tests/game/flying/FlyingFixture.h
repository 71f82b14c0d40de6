#pragma once
// A bare level scene in the flying state: the building interface, the run state, and the course's
// bookkeeping, formations and recipes on "LevelScripts". The course root hangs under "FlyingSystemRoot".

#include <array>

#include "../levels/framework/LevelFixture.h"
#include "engine/physics/Colliders.h"
#include "game/flying/EnergyAIData.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/MirrorOfFreedomLevelDataOne.h"
#include "game/flying/MirrorOfFreedomLevelGameLogic.h"
#include "game/flying/RandomWindSystem.h"
#include "game/levels/framework/LevelBackend.h"

namespace fixture {

struct FlyingWorld : LevelWorld {
    game::LevelBackend* backend = nullptr;
    game::FlyingSystemObjectManager* course = nullptr;
    game::EnergyAIData* formations = nullptr;
    game::MirrorOfFreedomLevelDataOne* recipes = nullptr;
    game::FlyingSystem* flight = nullptr;
    game::RandomWindSystem* wind = nullptr;
    game::MirrorOfFreedomLevelGameLogic* loop = nullptr;
    engine::Object* reference = nullptr;
    engine::Object* hudEnergyBar = nullptr;
    std::array<engine::Object*, 3> hudStars{};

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

        // The flyer hangs under the flying world at the flying centre, with her reference point.
        engine::Object& root = world.Find("FlyingSystemRoot");
        registry->flyingSystemRootTransform = &root.transform();
        reference = &world.Create("CharacterFlyingReference", &root);
        registry->characterFlyingReferenceTransform = &reference->transform();
        character->Get<engine::physics::Body>().useGravity = false;
        character->SetParent(&root);
        character->transform().SetLocalPosition({100, 505, 50});
        reference->transform().SetLocalPosition({100, 505, 50});
        engine::Object& girl = world.Create("Girl", character);
        registry->girlTransform = &girl.transform();
        registry->characterLeftWingPivotTransform =
            &world.Create("CharacterLeftWingPivot", &girl).transform();
        registry->characterRightWingPivotTransform =
            &world.Create("CharacterRightWingPivot", &girl).transform();
        // The HUD pieces the loop and the flight read: the energy bar layer and the three stars.
        engine::Object& canvas = world.Create("CharacterCanvas");
        engine::Object& total = world.Create("CharacterCanvasTotalLayer", &canvas);
        engine::Object& none = world.Create("NoneOpeningLayer", &total);
        hudEnergyBar = &world.Create("EnergyBarLayer", &none);
        engine::Object& level = world.Create("LevelLayer", &none);
        const char* stars[] = {"LevelEvluationStarOne", "LevelEvluationStarTwo", "LevelEvluationStarThree"};
        for (int k = 0; k < 3; ++k) {
            hudStars[k] = &world.Create(stars[k], &level);
            hudStars[k]->transform().SetLocalScale(engine::Vec3{0});
        }

        wind = &scripts->Add<game::RandomWindSystem>();
        flight = &scripts->Add<game::FlyingSystem>();
        flight->attributes = attributes;
        flight->gameObjectManager = registry;
        flight->randomWindSystem = wind;
        flight->levelBackend = backend;
        flight->FindHud();
        wind->attributes = attributes;
        wind->gameObjectManager = registry;
        wind->flyingSystem = flight;
        loop = &levelScripts.Add<game::MirrorOfFreedomLevelGameLogic>();
        loop->attributes = attributes;
        loop->gameObjectManager = registry;
        loop->levelObjectManager = manager;
        loop->levelBackend = backend;
        loop->flyingSystem = flight;
        loop->randomWindSystem = wind;
        loop->flyingSystemObjectManager = course;
        for (int k = 0; k < 3; ++k) loop->levelStars[k] = &hudStars[k]->transform();
    }

    /// The flight is under way with its HUD up; the loop streams from the next step on.
    void TakeOff() {
        flight->startFlying = true;
        hudEnergyBar->transform().SetLocalScale(engine::Vec3{1});
        backend->levelStarted = true;
    }
    /// One frame of the flight controller (its "Scripts" does not step on its own here) and of the world.
    void Fly(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            flight->Step();
            world.Step();
        }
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
