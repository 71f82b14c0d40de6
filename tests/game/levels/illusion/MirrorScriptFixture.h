#pragma once
// A mirror-world level built by its own layout in the script rig, with the twin beside the character and
// the left wall point; a test puts the twin at the character's mirror image itself.

#include <array>
#include <vector>

#include "../framework/ScriptRig.h"
#include "engine/scene/Object.h"
#include "game/core/CollisionDetection.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/behaviours/Stars.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace fixture {

struct MirrorScriptWorld : ScriptRig {
    engine::Object* twin = nullptr;
    engine::Object* wallPoint = nullptr;  // the left wall reference point
    std::array<game::ZevoraDuVuzovoroLevelData*, 3> sets{};
    std::vector<int> builds;  // partitions the checkpoints asked for, in order

    MirrorScriptWorld() {
        twin = &world.Create("TransparentCharacter");
        twin->tag = "TransparentCharacter";
        twin->transform().SetPosition({0, 0, 200});
        twin->Add<engine::physics::CapsuleCollider>(kGirlRadius, kGirlHeight,
                                                    engine::Vec3{0, kGirlHeight / 2, 0});
        twin->Add<engine::physics::Body>().useGravity = false;
        twin->Add<game::CollisionDetection>().attributes = attributes;
        registry->transparentCharacterTransform = &twin->transform();
        wallPoint = &world.Create("VerticalWallLeftReferencePoint");
        registry->verticalWallLeftReferencePointTransform = &wallPoint->transform();
        attributes->gameState = game::GameState::IllusionLevel;

        sets = {&manager->object().Add<game::ZevoraDuVuzovoroLevelDataOne>(),
                &manager->object().Add<game::ZevoraDuVuzovoroLevelDataTwo>(),
                &manager->object().Add<game::ZevoraDuVuzovoroLevelDataThree>()};
        for (auto* set : sets) {
            set->attributes = attributes;
            set->levelObjectManager = manager;
            set->gameObjectManager = registry;
        }
    }

    game::ZevoraDuVuzovoroLevelData& Layout() { return *sets[static_cast<std::size_t>((levelId - 1) / 10)]; }

    void Play(int id) {
        levelId = id;
        twin->SetActive(true);
        Layout().GenerateLevelObjects(id);
        builds.clear();
    }
    const game::behaviours::LevelScript& Script() const { return *game::scripts::IllusionScript(levelId); }

    game::behaviours::Frame Frame() {
        game::behaviours::Frame frame = BaseFrame();
        frame.twin = &twin->transform();
        frame.wallPoint = &wallPoint->transform();
        frame.buildPartition = [this](int p) {
            builds.push_back(p);
            Layout().BuildPartition(p);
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
    /// Both figures at rest: the character at `at`, the twin at its mirror image.
    void Put(engine::Vec3 at) {
        ScriptRig::Put(at);
        twin->transform().SetPosition({200 - at.x, at.y, at.z});
    }
    bool Built(int p) const { return game::behaviours::PartitionBuilt(*manager, p); }
};

}  // namespace fixture
