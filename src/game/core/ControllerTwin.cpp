// The mirror world: the character walks the left half of the course and her twin the right half as her
// mirror image across the big mirror. One of the two drives each frame and the other is put at its mirror
// image; which one depends on which of them an obstacle of its own side holds back.

#include <cmath>

#include "engine/animation/AnimationController.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Teleport.h"
#include "game/levels/framework/LevelBackend.h"

namespace game {

namespace {
// Within this difference of their last two frames' travel, the figure that moved more drives.
constexpr float kSampleMargin = 0.0025f;
// On a vertical wall a figure that rises more than this above its place is pulled back by the drop.
constexpr float kWallSlack = 0.5f;
constexpr float kWallDrop = 0.75f;
// Where the big mirror stands when the level scene has none.
constexpr float kMirrorLine = 100;

/// The local rotation with only its turn about the vertical left.
void KeepYaw(engine::Transform& t) {
    t.SetLocalEuler({0, t.localEuler().y, 0});
}

engine::Vec3 Flat(engine::Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : v;
}
}  // namespace

engine::Transform* Controller::Twin() const {
    const auto& twin = gameObjectManager->transparentCharacterTransform;
    return twin ? twin.get() : nullptr;
}

// Who moves: on a wall, or with nobody held, both; a held character moves alone; a held twin alone only
// while the character is free.
void Controller::MoveMirrored() {
    RaiseRunningSpeed();
    engine::Transform& character = Character();
    engine::Transform* twin = Twin();
    const bool wall = attributes->verticalWallState;
    const bool held = attributes->characterCollided;
    const bool twinHeld = attributes->transparentCharacterCollided;
    const bool both = wall || (!held && !twinHeld);
    const bool characterMoves = both || held;
    const bool twinMoves = twin && (both || (twinHeld && !held));
    const bool alone = !both;

    const engine::Vec3 j{joystick->x, 0, joystick->y};
    const engine::Vec3 mirrored{-joystick->x, 0, joystick->y};
    const float s = attributes->characterRunningSpeed * world().dt();
    const auto move = [&](engine::Transform& figure, engine::Vec3 direction) {
        figure.LookAt(figure.position() + direction);
        if (levelBackend && levelBackend->globalPositionMovement) {
            figure.SetPosition(figure.position() + Flat(direction) * s);
            return;
        }
        if (wall || alone) KeepYaw(figure);
        figure.SetLocalPosition(figure.localPosition() + Flat(direction) * s);
    };
    if (characterMoves) move(character, j);
    if (twinMoves) move(*twin, mirrored);
    SetRun(true);
    if (transparentCharacterAnimator) transparentCharacterAnimator->SetBool("Run", true);
}

void Controller::CharacterPositionSynchronization() {
    if (attributes->gameState != GameState::IllusionLevel) return;
    if (!levelBackend)
        if (auto* scripts = world().TryFind("Scripts")) levelBackend = scripts->TryGet<LevelBackend>();
    engine::Transform& character = Character();
    engine::Transform* twin = Twin();
    if (!twin) return;

    // Nobody sinks through the floor: one figure a frame, the character first.
    if (character.position().y < 0) {
        const engine::Vec3 p = character.position();
        character.SetPosition({p.x, 0, p.z});
    } else if (twin->position().y < 0) {
        const engine::Vec3 p = twin->position();
        twin->SetPosition({p.x, 0, p.z});
    }

    const float m = gameObjectManager->bigMirrorTransform
                        ? gameObjectManager->bigMirrorTransform->position().x
                        : kMirrorLine;
    const bool wall = attributes->verticalWallState;
    if (wall) {
        if (!attributes->verticalWallReferenceReady) {
            const float top = (levelBackend ? levelBackend->localPositionOnVerticalWall.y : 0) + kWallSlack;
            const auto drop = [](engine::Transform& t) {
                const engine::Vec3 p = t.localPosition();
                t.SetLocalPosition({p.x, p.y - kWallDrop, p.z});
            };
            if (character.localPosition().y > top)
                drop(character);
            else if (twin->localPosition().y > top)
                drop(*twin);
        }
        engine::Transform* left = gameObjectManager->verticalWallLeftReferencePointTransform.get();
        engine::Transform* right = gameObjectManager->verticalWallRightReferencePointTransform.get();
        if (left && right) {
            const engine::Vec3 e = left->euler();
            right->SetEuler({e.x, -e.y, -e.z});
            // The left point rides a moving wall; the right one stays its mirror image, or the twin is held
            // to where her wall stood when she landed and hangs off it as the walls close.
            const engine::Vec3 p = left->position();
            right->SetPosition({2 * m - p.x, p.y, p.z});
        }
    }
    if (!twin->object().activeInHierarchy()) return;

    const bool held = attributes->characterCollided;
    const bool twinHeld = attributes->transparentCharacterCollided;
    bool characterDrives = true;
    if (wall || (held && !twinHeld)) {
        characterDrives = true;
    } else if (twinHeld && !held) {
        characterDrives = false;
    } else {
        // Neither or both held: the figure that moved less is the one held back, and the other follows it.
        if (world().frame() % 2 == 0) {
            characterPreviousPosition = character.position();
            transparentCharacterPreviousPosition = twin->position();
        }
        const float d1 = glm::distance(character.position(), characterPreviousPosition);
        const float d2 = glm::distance(twin->position(), transparentCharacterPreviousPosition);
        if (d1 - d2 > kSampleMargin)
            characterDrives = false;
        else if (d2 - d1 > kSampleMargin)
            characterDrives = true;
        else
            characterDrives = d1 >= d2;
    }
    if (teleport && teleport->startTeleport) characterDrives = teleport->realCharacterTeleport;

    // The leading figure's heading is read back as angles every step, and mostly she has not turned.
    static EulerMemo characterTurn, twinTurn;
    if (characterDrives) {
        const engine::Vec3 p = character.position();
        twin->SetPosition({2 * m - p.x, p.y, p.z});
        if (!wall) twin->SetLocalEuler({0, -characterTurn.Of(character.localRotation()).y, 0});
    } else {
        const engine::Vec3 p = twin->position();
        character.SetPosition({p.x - 2 * std::abs(m - p.x), p.y, p.z});
        if (!wall) character.SetLocalEuler({0, -twinTurn.Of(twin->localRotation()).y, 0});
    }
}

}  // namespace game
