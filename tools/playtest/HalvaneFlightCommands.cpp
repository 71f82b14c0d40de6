#include "HalvaneFlightCommands.h"

#include <cmath>
#include <limits>
#include <string>

#include "HalvaneMovement.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/FormationRows.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace playtest {

namespace {

using game::EnergyPoolKind;

// The stick is let go once the reference point is this near its mark across the flying space.
constexpr float kOnMark = 0.35f;
// Batteries and energy further ahead than this are not steered for yet; past this much behind, not at all.
constexpr float kLookAhead = 90.0f;
constexpr float kBehind = 1.0f;
// A battery is worth a detour only while the wings have used this much of their charge.
constexpr float kWantBatteryBelow = 0.97f;
// A negative piece this near ahead and this near across is stepped out of the way of.
constexpr float kDodgeAhead = 14.0f;
constexpr float kDodgeWide = 2.2f;

struct Flight {
    game::Attributes* attributes = nullptr;
    game::GameObjectManager* objects = nullptr;
    game::FlyingSystem* flying = nullptr;
    game::LevelBackend* backend = nullptr;
    game::LevelObjectManager* level = nullptr;
    game::EnergyManager* energy = nullptr;

    explicit Flight(engine::World& world)
        : attributes(FindComponent<game::Attributes>(world, "Scripts")),
          objects(FindComponent<game::GameObjectManager>(world, "Scripts")),
          flying(FindComponent<game::FlyingSystem>(world, "Scripts")),
          backend(FindComponent<game::LevelBackend>(world, "Scripts")),
          level(FindComponent<game::LevelObjectManager>(world, "LevelScripts")),
          energy(FindComponent<game::EnergyManager>(world, "Scripts")) {
        if (!attributes || !objects || !flying || !backend || !level || !energy)
            throw CommandError("fly: the flying level is not loaded");
    }

    bool flying_now() const {
        return attributes->gameState == game::GameState::FreedomLevel &&
               attributes->cameraMode == game::CameraMode::Flight && backend->levelStarted &&
               !flying->noBattery && !attributes->timePaused;
    }
};

/// The nearest piece ahead of the flyer among `pieces` (world positions), as an offset across the flying
/// space (x right, y up) from the reference point; false when none is within sight.
bool NearestAhead(const Flight& f, const std::vector<engine::Ref<engine::Transform>>& pieces,
                  engine::Vec2& offset) {
    const engine::Transform& root = *f.objects->flyingSystemRootTransform;
    const engine::Vec3 from = f.objects->characterFlyingReferenceTransform->position();
    float best = std::numeric_limits<float>::max();
    for (const auto& piece : pieces) {
        if (!piece || !piece->object().activeInHierarchy()) continue;
        const engine::Vec3 d = piece->position() - from;
        const float ahead = glm::dot(d, root.forward());
        if (ahead < -kBehind || ahead > kLookAhead || piece->position().y < -10) continue;
        if (ahead < best) {
            best = ahead;
            offset = {glm::dot(d, root.right()), glm::dot(d, root.up())};
        }
    }
    return best < std::numeric_limits<float>::max();
}

/// The way out from under the nearest negative piece about to reach the reference point across the flying
/// space, or nothing when none is in the way.
bool DodgeAhead(const Flight& f, engine::Vec2& away) {
    const engine::Transform& root = *f.objects->flyingSystemRootTransform;
    const engine::Vec3 from = f.objects->characterFlyingReferenceTransform->position();
    float nearest = kDodgeAhead;
    for (EnergyPoolKind kind : {EnergyPoolKind::SmallNegative, EnergyPoolKind::LargeNegative})
        for (const auto& piece : f.energy->pool(kind).entries) {
            if (!piece || piece->position().y < -10) continue;
            const engine::Vec3 d = piece->position() - from;
            const float ahead = glm::dot(d, root.forward());
            const engine::Vec2 across{glm::dot(d, root.right()), glm::dot(d, root.up())};
            if (ahead < 0 || ahead > nearest || glm::length(across) > kDodgeWide) continue;
            nearest = ahead;
            away = glm::length(across) > 0.01f ? -across : engine::Vec2{1, 0};
        }
    return nearest < kDodgeAhead;
}

/// `fly SECONDS`: flies on with the stick, as a player who wants to stay in the air would: out of the way
/// of a negative piece about to reach her, else toward the nearest battery ahead while the wings have used
/// some charge, else toward the nearest bit of positive energy, else back to the middle of the flying
/// space. Ends when the flight does (the finish, a flat battery, a pause or a lesson's card holding it)
/// or after SECONDS, and lets go of the stick.
void FlyCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "fly SECONDS");
    const double seconds = c.Number(0, "SECONDS");
    Flight f(driver.world());
    if (!f.flying_now()) throw CommandError("fly: she is not in flight");
    const int steps = static_cast<int>(std::ceil(seconds / driver.world().dt()));
    const auto& small = f.energy->pool(game::EnergyPoolKind::SmallPositive).entries;
    for (int i = 0; i < steps && f.flying_now(); ++i) {
        engine::Vec2 offset{0};
        const bool wantsCharge = f.flying->wingsBattery < kWantBatteryBelow * f.flying->batteryCapacity;
        if (DodgeAhead(f, offset)) {
            HoldStick(driver, glm::normalize(offset));
            continue;
        }
        if (!(wantsCharge && NearestAhead(f, f.level->batteryPool.entries, offset)) &&
            !NearestAhead(f, small, offset)) {
            const engine::Vec3 at = f.objects->characterFlyingReferenceTransform->localPosition();
            offset = {f.flying->flyingCenter.x - at.x, f.flying->flyingCenter.y - at.y};
        }
        if (glm::length(offset) < kOnMark) {
            if (!LetStick(driver)) driver.Step();
        } else
            HoldStick(driver, glm::normalize(offset));
    }
    LetStick(driver);
}

// A course of formations alone starts this far ahead of the flyer, one every so many units.
constexpr float kFormationsAhead = 40.0f;
constexpr float kFormationGap = 45.0f;
constexpr int kScatteredPieces = 4;  // the sub-objects of the two scattered types, as the courses have them

/// `formations TYPE [TYPE ...]`: in flight, the course is swapped for one of these formation types alone,
/// one after the other straight ahead, each across the whole flying space and moving as it does in a
/// course; for looking at a formation in play (no batteries, no pickups).
void FormationsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 30, "formations TYPE [TYPE ...]");
    Flight f(driver.world());
    if (!f.flying_now()) throw CommandError("formations: she is not in flight");
    auto* course = FindComponent<game::FlyingSystemObjectManager>(driver.world(), "LevelScripts");
    if (!course) throw CommandError("formations: the flying level is not loaded");
    std::vector<int> types;
    for (std::size_t i = 0; i < c.words.size(); ++i) {
        const int type = c.Integer(i, "TYPE");
        if (type < 0 || type >= game::formation::kFormationTypes)
            throw CommandError("formations: a TYPE is 0 to " +
                               std::to_string(game::formation::kFormationTypes - 1));
        types.push_back(type);
    }
    course->ResetAllObjects();
    f.level->RecycleAllObjects();
    f.level->InitializePartitions(1);
    const float flyer = f.objects->characterTransform->localPosition().z;
    const float first = flyer + kFormationsAhead - course->energyAIObjectsStartingPositionZ;
    for (std::size_t i = 0; i < types.size(); ++i)
        course->AddNewEnergyAIObjectPositionZ(i == 0 ? first : kFormationGap);
    for (const int type : types)
        course->GenerateEnergyAIObject(
            type, /*randomPosition=*/false, -5, 5, -3, 3, engine::Vec3{0}, engine::Quat{1, 0, 0, 0},
            engine::Vec3{1}, type <= 1 ? kScatteredPieces : 0, /*swappable=*/true, /*partitionId=*/0);
    course->DelegateAllGameLogicMethods();
}

}  // namespace

void AddFlightCommands(Driver& driver) {
    driver.AddCommand("fly", FlyCommand);
    driver.AddCommand("formations", FormationsCommand);
}

}  // namespace playtest
