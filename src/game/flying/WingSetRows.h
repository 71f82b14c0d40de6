#pragma once
/// The wing sets of the flight, one row each: the models, how the set flaps and flies, its skill's timing,
/// its texts and the character level that unlocks it. The carousel shows them in row order; the first is
/// the set every player has. Rows in WingSetRows.cpp.

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingSystem.h"
#include "game/ui/Languages.h"

namespace game::wings {

/// A skill field with this value keeps what the flight had before.
inline constexpr float kKeep = -1;

struct WingSetRow {
    engine::Ref<engine::Transform> GameObjectManager::*set = nullptr;
    engine::Ref<engine::Transform> GameObjectManager::*left = nullptr;
    engine::Ref<engine::Transform> GameObjectManager::*right = nullptr;
    float flapSpeed = 0, upperAngle = 0, lowerAngle = 0, moveSpeed = 0, resistance = 0, battery = 0;
    float skillDuration = kKeep;
    float headRoom = kKeep;
    /// The wing beat; null keeps the current clip.
    std::shared_ptr<engine::AudioClip> FlyingSystem::*wingSound = nullptr;
    /// Where each wing hangs (±x, y) on her back in flight, and on the carousel.
    engine::Vec2 flightOffset{0}, restOffset{0};
    std::string Languages::*name = nullptr;
    std::string Languages::*description = nullptr;
    /// The flight's unlocked flag and its stored key; null: always available.
    int FlyingSystem::*unlocked = nullptr;
    const char* storedKey = nullptr;
    /// Character level that unlocks the set in edition 1 and in later editions.
    int levelOne = 0, levelLater = 0;
};

inline constexpr int kWingSetCount = 6;
extern const WingSetRow kWingSets[kWingSetCount];

}  // namespace game::wings
