/*
 * Flies the character to a hub mirror or a level pad as a moving trail while she is scaled to
 * nothing, and runs the pads, signs, smoke and goal markers. A hub flight starts after a delay, a
 * pad flight at once, and the latter may move the transparent twin instead. Step drives both
 * through TeleportMovement, gated by characterTeleportingToTargetMirror and startTeleport, until a
 * landing test or the pad timeout calls the matching finish method. Both flights share
 * targetDestination and the trails, and what preparing hides, finishing shows again.
 */
#include "game/core/Teleport.h"

#include <string_view>

#include "engine/animation/AnimationController.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Mathematics.h"
#include "game/core/ParticleSounds.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/Switches.h"
#include "game/levels/framework/VerticalWalls.h"

namespace game {

namespace {
constexpr float kHubFlightDelay = 0.5f;
// A hub flight lands this near (squared: 2.25 units) the approach point.
constexpr float kHubLandingSquare = 5.0625f;
// Multiplied by the step's time: a step of 0.02 s eases by 0.0428.
constexpr float kHubFlightRate = 2.14f;
// A pad flight lands within 0.1 units; its share per second is its speed parameter over this.
constexpr float kPadLandingSquare = 0.01f;
// A speed parameter of 0.07 gives a rate of 2 per second, so a step of 0.02 s eases by 0.04.
constexpr float kPadSpeedDivisor = 0.035f;
constexpr float kPadTimeout = 4.0f;
// Two pad targets closer than this in x and in z are the same flight.
constexpr float kSameTarget = 1.0f;
// Camera re-aim toward the pad's direction: forced, or slow when the player looks well away.
constexpr float kForcedReaimShare = 0.1f;
constexpr float kSlowReaimShare = 0.03f;
constexpr float kReaimAngle = 75.0f;
constexpr engine::Vec3 kTrailLift{0, 0.8f, 0};
constexpr float kTrailHideDelay = 1.5f;
// The row of the ParticleSounds table that holds the wind.
constexpr int kTeleportWind = 5;
}  // namespace

engine::Transform& Teleport::Character() const {
    return *gameObjectManager->characterTransform;
}

// Null when there is no twin; callers test the result before they use it.
engine::Transform* Teleport::Twin() const {
    const auto& twin = gameObjectManager->transparentCharacterTransform;
    return twin ? twin.get() : nullptr;
}

engine::Transform* Teleport::Trail() const {
    const auto& trail = gameObjectManager->teleportTrailTransform;
    return trail ? trail.get() : nullptr;
}

void Teleport::Created() {
    engine::Object& scripts = object();
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!controller) controller = scripts.TryGet<Controller>();
    if (!cameraRig) cameraRig = scripts.TryGet<CameraRig>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
    if (!particleSounds) particleSounds = scripts.TryGet<ParticleSounds>();
}

void Teleport::Step() {
    TeleportMovement();
}

// The trail is put on the figure and switched off and on, which clears what it drew before.
void Teleport::RestartTrail(engine::Transform* trail, engine::Transform& figure) {
    // Does nothing without a trail, so callers may pass on what Trail or TwinTrail returned.
    if (!trail) return;
    // Moved before the clearing, so that the new trail begins at the figure and not where the last
    // flight left it.
    trail->SetPosition(figure.position() + kTrailLift);
    if (auto* renderer = trail->object().TryGet<engine::Trail>()) {
        renderer->SetEnabled(false);
        renderer->Clear();
        renderer->SetEnabled(true);
    }
}

engine::Transform* Teleport::TwinTrail() const {
    const auto& trail = gameObjectManager->transparentCharacterTeleportTrailTransform;
    return trail ? trail.get() : nullptr;
}

// Both trails are moved whichever figure flies, each to its own figure's position plus the lift.
// The twin's needs both the trail and the twin.
void Teleport::FollowTrails() {
    if (engine::Transform* trail = Trail()) trail->SetPosition(Character().position() + kTrailLift);
    engine::Transform* twin = Twin();
    if (engine::Transform* trail = TwinTrail(); trail && twin)
        trail->SetPosition(twin->position() + kTrailLift);
}

// ---- hub flight ----

void Teleport::PrepareTeleportingToTargetMirror(engine::Vec3 targetPosition) {
    // Stored now and read by the delayed start. The character stays visible for the half second
    // between, with the trail already on her.
    targetDestination = targetPosition;
    RestartTrail(Trail(), Character());
    After(kHubFlightDelay, &Teleport::LateStartTeleportingToTargetMirror);
}

void Teleport::LateStartTeleportingToTargetMirror() {
    engine::Transform& character = Character();
    character.SetLocalScale({0, 0, 0});
    // Aimed at a point of her own height, so that she turns about the vertical only and does not
    // tilt toward a higher or lower mirror.
    character.LookAt({targetDestination.x, character.position().y, targetDestination.z});
    if (gameObjectManager->characterShadowProjector)
        gameObjectManager->characterShadowProjector->SetActive(false);
    if (particleSounds) particleSounds->PlaySound(kTeleportWind);
    // From here on TeleportMovement moves her at each step, until FinishTeleportingToTargetMirror
    // clears the flag.
    attributes->characterTeleportingToTargetMirror = true;
}

void Teleport::FinishTeleportingToTargetMirror() {
    attributes->characterTeleportingToTargetMirror = false;
    Character().SetLocalScale({1, 1, 1});
    if (gameObjectManager->characterShadowProjector)
        gameObjectManager->characterShadowProjector->SetActive(true);
    // Only a locked mirror gives control back here and drops the chosen destination. For any other
    // the two flags stay as they are.
    if (attributes->targetMirrorLocked) {
        attributes->characterActionLocked = false;
        attributes->selectedTeleportDestination = false;
    }
    After(kTrailHideDelay, &Teleport::LateHideTeleportTrail);
    // The landing is at the very edge of the mirror's reach: walk the last steps in.
    if (controller) controller->ContinueTowardMirror();
}

// ---- pad flight ----

void Teleport::PrepareTeleport(engine::Vec3 teleportParticleForward, engine::Vec3 targetPosition,
                               float lerpThreshold, bool characterTeleport, bool forceCorrectingCameraView) {
    // Height is left out of the comparison: after a target at x 10, z 5, one at x 10.5, z 4.2 is
    // ignored. Returning before anything is set also matters, since a repeated call would
    // otherwise restart countingTime and put off the timeout.
    if (std::abs(previousTargetDestination.x - targetPosition.x) <= kSameTarget &&
        std::abs(previousTargetDestination.z - targetPosition.z) <= kSameTarget)
        return;
    previousTargetDestination = targetPosition;
    // Held for the whole flight; FinishTeleport releases it.
    attributes->characterActionLocked = true;
    realCharacterTeleport = characterTeleport;
    countingTime = static_cast<float>(world().time());
    engine::Transform& character = Character();
    engine::Transform* twin = Twin();
    // Detached, so that a parent which moves does not carry the figures along while the flight
    // sets their positions.
    character.object().SetParent(nullptr);
    if (twin) twin->object().SetParent(nullptr);
    targetDestination = targetPosition;
    speedValue = lerpThreshold;
    if (particleSounds) particleSounds->PlaySound(kTeleportWind);

    // The camera is turned only when the character herself flies. A share of zero means that it is
    // left as it is.
    if (characterTeleport && controller && controller->targetCameraRotationTransform) {
        float share = 0.0f;
        if (forceCorrectingCameraView) {
            share = kForcedReaimShare;
        } else if (attributes->cameraMode != CameraMode::MirrorAdjustment &&
                   cameraRig->cameraTransitionState != 1) {
            // Points from the camera to the character, flattened to the ground. With this view
            // along z, a pad facing along x is 90 degrees off and turns the camera slowly; one 60
            // degrees off does not.
            engine::Vec3 view =
                character.position() - gameObjectManager->characterCameraTransform->position();
            view.y = 0;
            if (engine::AngleBetween(teleportParticleForward, view) > kReaimAngle) share = kSlowReaimShare;
        }
        if (share > 0.0f) {
            // The share sets how quickly the controller turns, and the aim transform below sets
            // where to. The direction has no height, which keeps the aim level.
            controller->cameraRotationThreshold = share;
            engine::Transform& aim = *controller->targetCameraRotationTransform;
            const engine::Vec3 dir{teleportParticleForward.x, 0, teleportParticleForward.z};
            aim.LookAt(aim.position() + dir);
        }
    }

    // With gravity off and the body kinematic, physics does not pull at the character between the
    // positions the flight sets. FinishTeleport undoes this.
    if (auto* body = Character().object().TryGet<engine::physics::Body>()) {
        body->useGravity = false;
        body->isKinematic = true;
    }
    if (gameObjectManager->characterShadowProjector)
        gameObjectManager->characterShadowProjector->SetActive(false);
    if (controller) {
        controller->SetRun(false);
        if (controller->transparentCharacterAnimator)
            controller->transparentCharacterAnimator->SetBool("Run", false);
        controller->StopFootsteps();
    }
    cameraRig->StartMotionBlur();
    // Both figures vanish although only one is moved, and FinishTeleport brings both back.
    character.SetLocalScale({0, 0, 0});
    if (twin) twin->SetLocalScale({0, 0, 0});
    RestartTrail(Trail(), character);
    if (twin) RestartTrail(TwinTrail(), *twin);
    // Opens the pad part of TeleportMovement, once the target, the speed and the start time are
    // all in place.
    startTeleport = true;
}

void Teleport::TeleportMovement() {
    if (attributes->characterTeleportingToTargetMirror) {
        engine::Transform& character = Character();
        // Measured on the ground, where the hub's agent keeps her: the approach point of a mirror near the
        // top of its bob can lie more than the landing distance above it, and she would never land.
        const engine::Vec3 landing{targetDestination.x, character.position().y, targetDestination.z};
        // With the character at (0, 0, 0) and the target at (2, 1, 1), the ground distance squared
        // is 5, under 5.0625, and she lands. Counting the height would make it 6 and keep her
        // flying.
        if (Mathematics::SquareDistance(character.position(), landing) > kHubLandingSquare) {
            character.SetPosition(
                engine::EaseToward(character.position(), targetDestination, world().dt() * kHubFlightRate));
            FollowTrails();
        } else {
            FinishTeleportingToTargetMirror();
        }
    }
    if (!startTeleport) return;
    engine::Transform* twin = Twin();
    // The twin flies only if the caller asked for it and it exists; otherwise the character does.
    engine::Transform& figure = realCharacterTeleport || !twin ? Character() : *twin;
    // Compared in all three axes, unlike the hub landing, because pads can lie at different
    // heights.
    if (Mathematics::SquareDistance(figure.position(), targetDestination) > kPadLandingSquare) {
        figure.SetPosition(engine::EaseToward(figure.position(), targetDestination,
                                              speedValue / kPadSpeedDivisor * world().dt()));
        FollowTrails();
    } else {
        FinishTeleport();
        return;
    }
    // A flight that has not landed after four seconds is put on its target and finished, so the
    // action lock cannot outlast it.
    if (static_cast<float>(world().time()) - countingTime > kPadTimeout) {
        figure.SetPosition(targetDestination);
        FinishTeleport();
    }
}

void Teleport::FinishTeleport() {
    // A flight onto a vertical wall ends with both figures hung on the wall's reference points.
    if (attributes->verticalWallState) {
        // Looked up only at the first wall landing and kept from then on. Without a level backend
        // the figures hang at local position zero.
        if (!levelBackend)
            if (auto* scripts = world().TryFind("Scripts")) levelBackend = scripts->TryGet<LevelBackend>();
        AttachToVerticalWall(*attributes, *gameObjectManager,
                             levelBackend ? levelBackend->localPositionOnVerticalWall : engine::Vec3{0});
    }
    // Forgets the target, so that the same pad can be used again; while it was remembered,
    // PrepareTeleport turned such calls away.
    previousTargetDestination = {0, 0, 0};
    attributes->characterActionLocked = false;
    if (auto* body = Character().object().TryGet<engine::physics::Body>()) {
        body->isKinematic = false;
        // A character hung on a wall stays without gravity, or she would fall off it.
        body->useGravity = !attributes->verticalWallState;
    }
    if (gameObjectManager->characterShadowProjector)
        gameObjectManager->characterShadowProjector->SetActive(true);
    cameraRig->motionBlurEffectState = 2;
    Character().SetLocalScale({1, 1, 1});
    if (engine::Transform* twin = Twin()) twin->SetLocalScale({1, 1, 1});
    After(kTrailHideDelay, &Teleport::LateHideTeleportTrail);
    startTeleport = false;
}

void Teleport::LateHideTeleportTrail() {
    // The timer of an earlier landing can run out during the next flight. After a landing at 10 s
    // and a new start at 11 s, the call at 11.5 s must leave the new trail visible.
    if (startTeleport) return;
    if (gameObjectManager->teleportTrailRenderer) gameObjectManager->teleportTrailRenderer->SetEnabled(false);
    if (attributes->loadedLevelObjects && gameObjectManager->transparentCharacterTeleportTrailRenderer)
        gameObjectManager->transparentCharacterTeleportTrailRenderer->SetEnabled(false);
}

// ---- pads, signs, smoke, goal ----

namespace {
constexpr float kParkedBelow = -10.0f;
constexpr float kBobHeight = 0.75f;
constexpr float kBobSpeed = 0.01f;
constexpr float kPadSetUpDelay = 0.25f;
constexpr float kRingYawOffset = 45.0f;
}  // namespace

// Finds the shared components and the pad's own parts. A part that the pad's tree lacks stays
// null, and the later steps skip it.
void TeleportParticle::Started() {
    engine::Object& scripts = world().Find("Scripts");
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
    teleportTransform = &transform();
    auto find = [this](const char* name) -> engine::Transform* {
        engine::Object* found = object().FindInTree(name);
        return found ? &found->transform() : nullptr;
    };
    teleportSignTransform = find("TeleportSign");
    teleportRingOneTransform = find("TeleportRingOne");
    teleportRingTwoTransform = find("TeleportRingTwo");
    // Raised with the energies in the mirror world's last ten levels (the rings are solid, not effects).
    if (attributes->gameState == GameState::IllusionLevel && RaisesEffects(world())) {
        if (engine::Object* background = object().FindInTree("TeleportBackGroundParticle"))
            SetDrawingOrder(*background, kRaisedParticleOrder, kRaisedParticleOrder);
        if (teleportSignTransform)
            SetDrawingOrder(teleportSignTransform->object(), kRaisedSpriteOrder, kRaisedParticleOrder);
    }
    After(kPadSetUpDelay, &TeleportParticle::LateSetValue);
}

// Takes the pad's height a quarter of a second after start as the floor of its bobbing, so the pad
// must stand in its place by then. In the mirror world the sign is rolled by the pad's yaw
// negated: a yaw of 90 gives a roll of -90.
void TeleportParticle::LateSetValue() {
    yValue = teleportTransform->localPosition().y;
    if (attributes->gameState == GameState::IllusionLevel && teleportSignTransform)
        teleportSignTransform->SetEuler({0, 0, -teleportTransform->localEuler().y});
}

void TeleportParticle::Step() {
    engine::Transform& pad = *teleportTransform;
    // A pad parked at local height -10 or lower does no work at all.
    if (pad.localPosition().y <= kParkedBelow) return;
    engine::Object* parent = pad.object().parent();
    // Only pads directly under a Partition and with a positive rest height bob. From a rest height
    // of 1, a pad rises by 0.01 a step until it passes 1.75, then sinks until it is below 1. The
    // speed counts steps, not seconds.
    if (yValue > 0 && parent && parent->name == std::string_view{"Partition"}) {
        engine::Vec3 p = pad.localPosition();
        p.y += floatingSpeed;
        pad.SetLocalPosition(p);
        if (p.y > yValue + kBobHeight)
            floatingSpeed = -kBobSpeed;
        else if (p.y < yValue)
            floatingSpeed = kBobSpeed;
    }
    // Every pad reads the same camera each step: the angle conversions are remembered across them.
    static EulerMemo cameraAngles, referenceAngles;
    static YawTurnMemo ringTurn;
    engine::Transform& camera = *gameObjectManager->characterCameraTransform;
    if (attributes->gameState == GameState::IntrospectionLevel && teleportSignTransform) {
        engine::Vec3 v = gameObjectManager->characterTransform->position() - camera.position();
        v.y = 0;
        // The angle to forward has no side, so the angle to the right axis supplies it. A view 30
        // degrees to the right gives a1 60 and a2 30, and the roll is 30 plus rotatedAngle. The
        // same view to the left gives a1 120 and the negated roll. At exactly 0, 90 or 180 neither
        // branch runs and the sign keeps its rotation.
        const float a1 = engine::AngleBetween(pad.right(), v);
        const float a2 = engine::AngleBetween(pad.forward(), v);
        const float cameraYaw = cameraAngles.Of(camera.rotation()).y;
        if (a1 > 0 && a1 < 90)
            teleportSignTransform->SetEuler({0, cameraYaw, a2 + rotatedAngle});
        else if (a1 > 90 && a1 < 180)
            teleportSignTransform->SetEuler({0, cameraYaw, -(a2 + rotatedAngle)});
    }
    // The rings take the yaw of the camera's reference point plus 45 degrees. The second copies
    // the first, and so turns only where the first exists.
    if (teleportRingOneTransform && gameObjectManager->characterCameraReferencePointTransform) {
        const float yaw =
            referenceAngles.Of(gameObjectManager->characterCameraReferencePointTransform->rotation()).y;
        teleportRingOneTransform->SetRotation(ringTurn.Of(yaw + kRingYawOffset));
        if (teleportRingTwoTransform)
            teleportRingTwoTransform->SetRotation(teleportRingOneTransform->rotation());
    }
}

namespace {
constexpr float kSignHigh = 1.5f;
constexpr float kSignLow = 0.8f;
constexpr float kSignSpeed = 0.05f;
constexpr float kSmokeLife = 2.0f;
}  // namespace

void TargetPositionSign::Started() {
    gameObjectManager = world().Find("Scripts").TryGet<GameObjectManager>();
}

// Turns the sign to the camera about the vertical only, by aiming at the sign's own height, and
// bobs it between 0.8 and 1.5 in world height. A limit is passed by up to one step before the
// direction changes: rising from 1.48 it reaches 1.53, then sinks.
void TargetPositionSign::Step() {
    engine::Transform& sign = transform();
    const engine::Vec3 cam = gameObjectManager->characterCameraTransform->position();
    engine::Vec3 p = sign.position();
    sign.LookAt({cam.x, p.y, cam.z});
    p.y += floatingSpeed;
    sign.SetPosition(p);
    if (p.y > kSignHigh)
        floatingSpeed = -kSignSpeed;
    else if (p.y < kSignLow)
        floatingSpeed = kSignSpeed;
}

void Smoke::Started() {
    After(kSmokeLife, &Smoke::LateDestroy);
}

// Runs two seconds after start and removes only objects tagged RedLightBeam; any other tag leaves
// the object in place.
void Smoke::LateDestroy() {
    if (object().tag == "RedLightBeam") world().Destroy(object());
}

void Destination::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
}

// Waits until the level's objects are loaded. In the introspection levels the marker then faces
// the camera while staying upright; elsewhere one fixed world rotation is set again at each step,
// so a turning parent does not turn it.
void Destination::Step() {
    if (!attributes->loadedLevelObjects) return;
    engine::Transform& marker = transform();
    if (attributes->gameState == GameState::IntrospectionLevel) {
        const engine::Vec3 cam = gameObjectManager->characterCameraTransform->position();
        marker.LookAt({cam.x, marker.position().y, cam.z});
    } else {
        marker.SetRotation({1, 0, 0, 0});
    }
}

}  // namespace game
