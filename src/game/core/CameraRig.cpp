// The camera rig's follow rules, one for each camera mode, and its poses under the Introspection
// reference point. The screen effects are in CameraRigEffects.cpp, the hub mirrors' cameras in
// CameraRigMirrors.cpp.

#include "game/core/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/Transitions.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/hub/PurificationArea.h"
#include "game/levels/framework/LevelBackend.h"

namespace game {

namespace {
// Easing shares per second used by the follow rules.
constexpr float kSlow = 0.86f;
constexpr float kTurn = 1.43f;
constexpr float kGlide = 2.14f;
constexpr float kQuick = 2.86f;
constexpr float kSwift = 4.29f;
constexpr float kFall = 24.29f;

// Where the camera stands above and behind the character in the hub and world views.
constexpr engine::Vec3 kTopDownOffset{0, 6, -4};
constexpr engine::Vec3 kPurificationOffset{0, 6.5f, -3.5f};
constexpr float kPurificationPitch = 50.0f;
// The fountain area's view holds this much ground across (or, weighted, in depth) at the offset above;
// a wider spread of character and fountains takes the camera up and back in proportion.
constexpr float kFramedSpread = 8.0f;
constexpr float kDepthWeight = 1.4f;
constexpr float kFramedAspect = 16.0f / 9.0f;
constexpr engine::Vec3 kIllusionWorldOffset{0, 8, -6};
constexpr engine::Vec3 kShowMirrorOffset{0, 4, -4};
constexpr engine::Vec3 kFreedomSelectionOffset{0, 6, -10};
constexpr float kIllusionOpeningX = 100.0f;
constexpr float kIllusionHeight = 7.0f;
constexpr float kIllusionOpeningBack = 3.0f;

// The flying world's stations.
constexpr engine::Vec3 kWingsView{94, 503, 9};
constexpr float kStationReached = 0.05f;
constexpr float kTakeOffReached = 0.15f;
constexpr engine::Vec3 kTakeOffOffset{0, 2, -6};
constexpr engine::Vec3 kWingFacing{0, 1, 1};

// Poses under the Introspection reference point, by cameraTransitionState.
struct Pose {
    engine::Vec3 position;
    float pitch;
};
constexpr Pose kTransitionPoses[] = {
    {{0, 12, -8}, 40},       // 1 overview
    {{0, 24, -2}, 75},       // 2 mirror adjustment
    {{0, 5.5f, -4.5f}, 30},  // 3 play view
};

/// The fountain area: the view takes in the character and all three fountains, aimed at the middle of
/// them and as far up and back as their spread needs. The framing is set for a 16:9 screen; a narrower
/// one (`aspect` below that, with `fieldOfView` the camera's vertical angle) holds the same ground
/// across by standing back further, and moves to the left by what it still lacks on each side, so that
/// her way in from the left stays clear of the stick in the lower left.
engine::Vec3 PurificationView(engine::Vec3 character, float aspect, float fieldOfView) {
    engine::Vec3 lo = character, hi = character;
    for (const engine::Vec3 f : kSmallFountainPositions) {
        lo = glm::min(lo, f);
        hi = glm::max(hi, f);
    }
    lo = glm::min(lo, kMainFountainPosition);
    hi = glm::max(hi, kMainFountainPosition);
    const float narrowing = aspect > 0.0f ? std::max(1.0f, kFramedAspect / aspect) : 1.0f;
    const float across = hi.x - lo.x, depth = (hi.z - lo.z) * kDepthWeight;
    const float framed = std::max(1.0f, std::max(across, depth) / kFramedSpread);
    const float scale = std::max(1.0f, std::max(across * narrowing, depth) / kFramedSpread);
    const engine::Vec3 offset = kPurificationOffset * scale;
    const float pitch = kPurificationPitch * engine::kDegToRad;
    // The view's centre meets the ground this far ahead of the point the offset is taken from.
    const float ahead = offset.y / std::tan(pitch) + offset.z;
    // Half the view's height there for each unit of scale; the view's left edge goes back to where the
    // 16:9 framing has it.
    const float halfHeight =
        kPurificationOffset.y / std::sin(pitch) * std::tan(0.5f * fieldOfView * engine::kDegToRad);
    const float lacking =
        narrowing > 1.0f ? std::max(0.0f, halfHeight * (framed * kFramedAspect - scale * aspect)) : 0.0f;
    return engine::Vec3{0.5f * (lo.x + hi.x) - lacking, character.y, 0.5f * (lo.z + hi.z) - ahead} + offset;
}

}  // namespace

engine::Transform& CameraRig::Camera() const {
    return *gameObjectManager->characterCameraTransform;
}
GameObjectManager& CameraRig::registry() const {
    return *gameObjectManager;
}
engine::Transform& CameraRig::Character() const {
    return *gameObjectManager->characterTransform;
}

RandomWindSystem* CameraRig::Wind() {
    if (!randomWindSystem) randomWindSystem = object().TryGet<RandomWindSystem>();
    return randomWindSystem;
}

FlyingSystem* CameraRig::Flight() {
    if (!flyingSystem) flyingSystem = object().TryGet<FlyingSystem>();
    return flyingSystem;
}

void CameraRig::Created() {
    engine::Object& scripts = object();
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!controller) controller = scripts.TryGet<Controller>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
    if (!transitions) transitions = scripts.TryGet<Transitions>();
}

void CameraRig::Started() {
    if (!joystick)
        if (auto* stick = world().TryFind(kJoystickPath)) joystick = stick->TryGet<Joystick>();
    UpdateTargetRotation();
    UpdateTargetPosition();
}

void CameraRig::Step() {
    CameraFollowing();
    CameraTransition();
    CameraEffects();
    MirrorCameraRendering();
}

void CameraRig::UpdateTargetRotation() {
    originalRotation = Camera().rotation();
    targetRotation =
        engine::LookRotation(Character().position() + engine::Vec3{0, lookAtHeight, 0} - Camera().position());
}

void CameraRig::UpdateTargetPosition() {
    engine::Vec3 toCharacter = Character().position() - Camera().position();
    toCharacter.y = 0;
    const engine::Vec3 u = engine::SafeNormalize(toCharacter);
    targetPosition = Character().position() + engine::Vec3{0, height, 0} - backDistance * u;
}

void CameraRig::Follow(float pitch, float turnShare, engine::Vec3 position, float moveShare) {
    engine::Transform& camera = Camera();
    const float dt = world().dt();
    camera.SetRotation(engine::Nlerp(camera.rotation(), engine::FromEuler(pitch, 0, 0), turnShare * dt));
    camera.SetPosition(engine::EaseToward(camera.position(), position, moveShare * dt));
}

void CameraRig::CameraFollowing() {
    const float dt = world().dt();
    engine::Transform& camera = Camera();
    const engine::Vec3 c = Character().position();
    // A pinch with the stick at rest holds the hub camera where the fingers put it.
    const bool pinchHolds = controller && controller->pinchZooming && !(joystick && joystick->isMoving);
    switch (attributes->cameraMode) {
        case CameraMode::ThirdPerson:
            if (pinchHolds) break;
            UpdateTargetRotation();
            UpdateTargetPosition();
            camera.SetRotation(engine::Nlerp(originalRotation, targetRotation, dt * kTurn));
            camera.SetPosition(engine::EaseToward(camera.position(), targetPosition, dt * kTurn));
            break;
        case CameraMode::TopDown:
            if (pinchHolds) break;
            Follow(40, kTurn, c + kTopDownOffset, kQuick);
            break;
        case CameraMode::Purification:
            Follow(
                kPurificationPitch, kTurn,
                PurificationView(
                    c, attributes->screenHeight > 0 ? attributes->screenWidth / attributes->screenHeight : 0,
                    gameObjectManager->characterCamera ? gameObjectManager->characterCamera->fieldOfView
                                                       : 60.0f),
                kGlide);
            break;
        case CameraMode::IllusionWorld:
            Follow(35, kTurn, c + kIllusionWorldOffset, kGlide);
            break;
        case CameraMode::IllusionOpening:
            Follow(35, kTurn, {kIllusionOpeningX, c.y + kIllusionHeight, c.z - kIllusionOpeningBack}, kGlide);
            break;
        case CameraMode::IllusionLevel:
            Follow(37.5f, kTurn, {cameraTragetHorizontalValue, c.y + kIllusionHeight, c.z - backwardDistance},
                   kGlide);
            break;
        case CameraMode::ShowZevoraDuVuzovoro:
            Follow(40, kSlow,
                   gameObjectManager->mirror(HubMirror::Dizurevo).transform->position() + kShowMirrorOffset,
                   kSlow);
            break;
        case CameraMode::ShowMirrorOfFreedom:
            Follow(40, kSlow,
                   gameObjectManager->mirror(HubMirror::Freedom).transform->position() + kShowMirrorOffset,
                   kSlow);
            break;
        case CameraMode::Introspection: {
            engine::Transform& point = *gameObjectManager->characterCameraReferencePointTransform;
            point.SetPosition(engine::EaseToward(point.position(), c, dt * kGlide));
            break;
        }
        case CameraMode::MirrorAdjustment: {
            // The view rises over the mirror being turned rather than over her (she is hidden meanwhile).
            if (!levelBackend) levelBackend = object().TryGet<LevelBackend>();
            engine::Transform& point = *gameObjectManager->characterCameraReferencePointTransform;
            const engine::Vec3 target = levelBackend && levelBackend->nearestReflectionMirrorTransform
                                            ? levelBackend->nearestReflectionMirrorTransform->position()
                                            : c;
            point.SetPosition(engine::EaseToward(point.position(), target, dt * kGlide));
            break;
        }
        case CameraMode::FreedomSelection:
            Follow(10, kTurn, c + kFreedomSelectionOffset, kGlide);
            break;
        case CameraMode::WingsChosen:
            FollowToTheWings();
            break;
        case CameraMode::BridgeWalk:
            FollowOnTheBridge();
            break;
        case CameraMode::TakeOff:
            FollowToTheTakeOff();
            break;
        case CameraMode::Flight:
            if (!attributes->timePaused) FollowTheFlight();
            break;
        case CameraMode::FlyingFinish:
            FollowTheFinish();
            break;
        default:
            break;  // Still, and modes without a rule of their own
    }
}

// ---- the flying world: to the wings, over the bridge, the take-off, the flight and its end ----

void CameraRig::FollowToTheWings() {
    engine::Transform& camera = Camera();
    const float dt = world().dt();
    const engine::Vec3 c = Character().position();
    const engine::Quat r = engine::LookRotation(c + kWingFacing - camera.position());
    if (glm::distance(camera.position(), kWingsView) > kStationReached) {
        camera.SetRotation(engine::Nlerp(camera.rotation(), r, dt * kQuick));
        camera.SetPosition(engine::EaseToward(camera.position(), kWingsView, dt * kSwift));
        return;
    }
    camera.SetPosition(kWingsView);
    if (transitions) transitions->transitionStates = TransitionState::WalkToWings;
    if (controller) controller->SetRun(true);
    // She rises slowly from the bridge's end to her flying place at the take-off.
    if (auto* flight = Flight()) flight->characterFlyingReferenceLerpValue = 0.1f;
    attributes->cameraMode = CameraMode::BridgeWalk;
}

void CameraRig::FollowOnTheBridge() {
    // Face the point as if the character's local position were a world point, then turn there gently
    // from where the camera stood.
    engine::Transform& camera = Camera();
    const engine::Quat before = camera.localRotation();
    camera.LookAt(Character().localPosition() + kWingFacing);
    const engine::Quat aim = camera.localRotation();
    camera.SetRotation(before);
    camera.SetLocalRotation(engine::Nlerp(camera.localRotation(), aim, world().dt() * kGlide));
}

void CameraRig::FollowToTheTakeOff() {
    engine::Transform& camera = Camera();
    const float dt = world().dt();
    const engine::Vec3 t = Character().localPosition() + kTakeOffOffset;
    if (glm::distance(camera.localPosition(), t) > kTakeOffReached) {
        camera.SetLocalRotation(engine::Nlerp(camera.localRotation(), {1, 0, 0, 0}, dt * kGlide));
        camera.SetLocalPosition(engine::EaseToward(camera.localPosition(), t, dt * kTurn));
        return;
    }
    if (registry().wingSetsTransform) registry().wingSetsTransform->object().SetActive(false);
    if (registry().lightBridgePlatform) registry().lightBridgePlatform->SetActive(false);
    if (auto* flight = Flight()) flight->characterFlyingReferenceLerpValue = 0.95f;
    if (auto* opening = object().TryGet<LevelOpeningAnimation>()) opening->playOpeningAnimation = true;
    attributes->cameraMode = CameraMode::Flight;
}

void CameraRig::FollowTheFlight() {
    engine::Transform& camera = Camera();
    const float dt = world().dt();
    engine::Vec3 target = FlightView();
    if (cameraEffectState == 1) {
        if (const auto* wind = Wind()) target += wind->windForceDirection * windForceBackwardOffset;
        target += cameraShakingDirection * cameraShakingOffset;
    }
    camera.SetLocalRotation(
        engine::Nlerp(camera.localRotation(), engine::FromEuler(kFlightPitch, 0, 0), dt * kTurn));
    camera.SetLocalPosition(engine::EaseToward(camera.localPosition(), target, dt * kQuick));
}

void CameraRig::FollowTheFinish() {
    engine::Transform& camera = Camera();
    const engine::Quat before = camera.localRotation();
    camera.LookAt(Character().position());
    const engine::Quat aim = camera.localRotation();
    camera.SetLocalRotation(engine::Nlerp(before, aim, world().dt() * kGlide));
    engine::Vec3 p = camera.localPosition();
    if (p.z > 0) {
        p.z -= kFall * world().dt();
        camera.SetLocalPosition(p);
    }
}

engine::Vec3 CameraRig::FlightView() {
    // The camera goes most of the way with her across the flying space, so that it can sit close enough
    // for her figure and wings to fill the picture and still keep all of her in it at the space's edges.
    constexpr float kFlightFollow = 0.8f;
    const FlyingSystem* flight = Flight();
    if (!flight) return kFlightView;
    const engine::Vec3 at = Character().localPosition();
    const float x = glm::clamp(at.x, flight->flyingSpaceLeftBound, flight->flyingSpaceRightBound);
    const float y = glm::clamp(at.y, flight->flyingSpaceLowerBound, flight->flyingSpaceUpperBound);
    return kFlightView +
           kFlightFollow * engine::Vec3{x - flight->flyingCenter.x, y - flight->flyingCenter.y, 0.0f};
}

void CameraRig::CameraTransition() {
    if (cameraTransitionState < 1 || cameraTransitionState > 3) return;
    const Pose& pose = kTransitionPoses[cameraTransitionState - 1];
    engine::Transform& camera = Camera();
    const float share = world().dt() * kTurn;
    camera.SetLocalPosition(engine::EaseToward(camera.localPosition(), pose.position, share));
    camera.SetLocalRotation(
        engine::Nlerp(camera.localRotation(), engine::FromEuler(pose.pitch, 0, 0), share));
}

}  // namespace game
