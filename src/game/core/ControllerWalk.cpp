// The walk to a hub mirror the player chose: near ones on foot along the navigation mesh, far ones by a
// teleport flight, the last steps to the mirror's front point, and her turn to face it.

#include "engine/physics/NavAgent.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Teleport.h"

namespace game {

namespace {
// Below this distance a chosen mirror is walked to; from it on, the teleport flies her there.
constexpr float kWalkingRange = 7.0f;
// A walk counts as arrived this near the agent's destination.
constexpr float kArrivalDistance = 1.0f;
// Turning toward a mirror before walking in, share per second.
constexpr float kTurnRate = 4.29f;
}  // namespace

void Controller::Arrive(engine::Vec3 targetPosition) {
    destination = targetPosition;
    engine::Transform& character = Character();
    if (glm::distance(character.position(), targetPosition) < kWalkingRange) {
        agent->isStopped = false;
        agent->SetDestination({targetPosition.x, character.position().y, targetPosition.z});
        pathfindingProcessing = true;
        SetRun(true);
    } else {
        teleport->PrepareTeleportingToTargetMirror(targetPosition);
    }
}

void Controller::CheckPathfinding() {
    if (!pathfindingProcessing) return;
    const bool dragged = joystick && joystick->isMoving;
    if (!dragged) {
        if (glm::distance(Character().position(), agent->destination()) < kArrivalDistance) {
            StopPathfinding();
            pathfindingProcessing = false;
            SetRun(false);
            StopFootsteps();
            ContinueTowardMirror();
        } else {
            StartFootsteps();
        }
    } else if (agent->enabled()) {
        StopPathfinding();
        pathfindingProcessing = false;
        attributes->selectedTeleportDestination = false;
    }
}

void Controller::StopPathfinding() {
    attributes->characterTeleportingToTargetMirror = false;
    engine::Transform& character = Character();
    character.SetLocalScale({1, 1, 1});
    agent->isStopped = true;
    agent->SetDestination(character.position());
    if (attributes->targetMirrorLocked) {
        attributes->characterActionLocked = false;
        attributes->selectedTeleportDestination = false;
    }
}

// A trip may end just outside the chosen mirror's reach (a flight lands 2.25 from the approach point,
// which is all of the mirror's reach once its floating height is counted). Then nothing would ever take
// her in, and the stick stays blocked by the chosen destination. Walk the rest of the way to the mirror's
// front point; the mirror fires as soon as she is near enough, since this walk does not hold it back.
void Controller::ContinueTowardMirror() {
    if (attributes->targetMirrorLocked || !attributes->selectedTeleportDestination) return;
    if (destination == attributes->invisiblePosition) return;
    // The chosen mirror is the one whose front point lies nearest the destination.
    engine::Vec3 front = destination;
    float best = -1.0f;
    for (const auto& mirror : gameObjectManager->mirrors) {
        if (!mirror.transform) continue;
        const engine::Vec3 point = mirror.transform->position() - mirror.transform->forward();
        const float d = engine::SquareDistance(point, destination);
        if (best < 0.0f || d < best) {
            best = d;
            front = point;
        }
    }
    engine::Transform& character = Character();
    agent->isStopped = false;
    agent->SetDestination({front.x, character.position().y, front.z});
    walkingOnToMirror = true;
    SetRun(true);
}

void Controller::CheckWalkOn() {
    if (!walkingOnToMirror) return;
    const bool taken = !attributes->selectedTeleportDestination ||
                       destination == attributes->invisiblePosition ||
                       attributes->gameState != GameState::Hub || !agent->enabled();
    if (taken) {
        walkingOnToMirror = false;
        return;
    }
    if (joystick && joystick->isMoving) {
        // The player takes over, as on any walk to a mirror.
        walkingOnToMirror = false;
        StopPathfinding();
        attributes->selectedTeleportDestination = false;
        return;
    }
    if (agent->arrived()) {
        // At the front point and still not taken: give her back to the player rather than leave her stuck.
        walkingOnToMirror = false;
        StopPathfinding();
        attributes->selectedTeleportDestination = false;
        SetRun(false);
        StopFootsteps();
        return;
    }
    StartFootsteps();
}

// ---- turning toward a mirror ----

void Controller::RotateCharacter() {
    if (rotateCharacter != 1) return;
    engine::Transform& character = Character();
    character.SetLocalRotation(
        engine::Nlerp(character.localRotation(), targetRotation, world().dt() * kTurnRate));
}

void Controller::CalculateTargetRotation(int targetId) {
    engine::Ref<engine::Transform> mirror;
    switch (targetId) {
        case 1:
            mirror = gameObjectManager->mirror(HubMirror::Introspection).transform;
            break;
        case 2:
            mirror = gameObjectManager->mirror(HubMirror::Purification).transform;
            break;
        case 3:
            mirror = gameObjectManager->mirror(HubMirror::Dizurevo).transform;
            break;
        case 4:
            mirror = gameObjectManager->mirror(HubMirror::Freedom).transform;
            break;
        default:
            return;
    }
    engine::Transform& character = Character();
    const engine::Quat kept = character.rotation();
    const engine::Vec3 m = mirror->position();
    character.LookAt({m.x, character.position().y, m.z});
    targetRotation = character.rotation();
    character.SetRotation(kept);
}

}  // namespace game
