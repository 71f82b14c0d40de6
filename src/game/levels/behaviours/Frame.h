#pragma once
/// What the behaviours work on in one frame, and the look-ups that every behaviour shares.

#include <functional>

#include "engine/math/Math.h"
#include "game/levels/behaviours/Rows.h"

namespace engine {
class Transform;
}

namespace game {
class CharacterCanvas;
class LevelBackend;
class LevelObjectManager;
class Teleport;
}  // namespace game

namespace game::behaviours {

/// The unlock puzzle as the reward needs it. The component fills it from the puzzle's components.
struct PuzzleLink {
    bool* generatedPattern = nullptr;
    bool* unlockSuccess = nullptr;
    std::function<void(int levelId)> layOutFigure;
};

/// What the behaviours work on in one frame.
struct Frame {
    LevelObjectManager& objects;
    engine::Transform& character;
    engine::Transform* twin = nullptr;       // the mirror world's second figure
    LevelBackend* backend = nullptr;         // the walls' entry and exit
    engine::Transform* wallPoint = nullptr;  // the left wall reference point
    float dt = 0;
    int levelId = 0;
    Teleport* teleport = nullptr;
    CharacterCanvas* canvas = nullptr;
    bool* characterLocked = nullptr;  // the character ignores the joystick
    PuzzleLink puzzle;
    std::function<void(int partition)> buildPartition;
};

/// What the later behaviours need beyond the shared frame.
struct LaterFrame {
    const Frame& frame;
    int* cameraState = nullptr;                 // the camera rig's transition state
    std::function<float(float, float)> random;  // both ends included
};

bool GateOpen(const Frame& frame, Gate gate);
/// The turn of `degrees` about one of an object's own axes, as Euler angles for `Transform::Rotate`.
engine::Vec3 SpinDegrees(SpinAxis axis, float degrees);
bool PartitionBuilt(const LevelObjectManager& objects, int partition);
/// Null for an index past its list or an object that is gone.
engine::Transform* Resolve(const LevelObjectManager& objects, ObjectRef ref);
/// Whether the condition of a reaction of the later levels holds this frame.
bool Holds(const LaterFrame& later, const When& when);

}  // namespace game::behaviours
