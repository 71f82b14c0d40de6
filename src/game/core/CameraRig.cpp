#include "game/core/CameraRig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/Mathematics.h"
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

// Where a mirror camera hangs in each hub mirror, in the mirror order of the registry.
struct Mount {
    engine::Vec3 position;
    engine::Vec3 euler;
};
constexpr Mount kMirrorMounts[kHubMirrorCount] = {
    {{0, -0.3240002f, 1.6f}, {0, 180, 0}},               // Introspection
    {{-0.2110062f, -0.91f, 1.772003f}, {-180, 0, 180}},  // Dizurevo
    {{0.08206558f, -0.9444348f, 1.72f}, {180, 0, 180}},  // Purification
    {{0.219f, -0.79f, 1.44f}, {0, 180, 0}},              // Trade
    {{0, -0.7f, 1.71f}, {-180, 0, 180}},                 // Freedom
    {{0, -0.7401705f, 2.01f}, {-180, 0, 180}},           // Contact
    {{0, -0.74f, -0.94f}, {0, 180, 0}},                  // Language
};

void Hang(engine::Transform& camera, engine::Transform& mirror, const Mount& mount) {
    camera.object().SetParent(&mirror.object());
    camera.SetLocalPosition(mount.position);
    camera.SetLocalEuler(mount.euler);
}

void ShowOn(engine::Material* material, const std::shared_ptr<engine::RenderTexture>& picture) {
    if (material && picture) material->SetPicture("_MainTexture", picture);
}
/// The fountain area: the view takes in the character and all three fountains, aimed at the middle of
/// them and as far up and back as their spread needs.
engine::Vec3 PurificationView(engine::Vec3 character) {
    engine::Vec3 lo = character, hi = character;
    for (const engine::Vec3 f : kSmallFountainPositions) {
        lo = glm::min(lo, f);
        hi = glm::max(hi, f);
    }
    lo = glm::min(lo, kMainFountainPosition);
    hi = glm::max(hi, kMainFountainPosition);
    const float spread = std::max(hi.x - lo.x, (hi.z - lo.z) * kDepthWeight);
    const float scale = std::max(1.0f, spread / kFramedSpread);
    const engine::Vec3 offset = kPurificationOffset * scale;
    // The view's centre meets the ground this far ahead of the point the offset is taken from.
    const float ahead = offset.y / std::tan(kPurificationPitch * engine::kDegToRad) + offset.z;
    return engine::Vec3{0.5f * (lo.x + hi.x), character.y, 0.5f * (lo.z + hi.z) - ahead} + offset;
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
            Follow(kPurificationPitch, kTurn, PurificationView(c), kGlide);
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
        case CameraMode::WingsChosen: {
            const engine::Quat r = engine::LookRotation(c + kWingFacing - camera.position());
            if (glm::distance(camera.position(), kWingsView) > kStationReached) {
                camera.SetRotation(engine::Nlerp(camera.rotation(), r, dt * kQuick));
                camera.SetPosition(engine::EaseToward(camera.position(), kWingsView, dt * kSwift));
            } else {
                camera.SetPosition(kWingsView);
                if (transitions) transitions->transitionStates = TransitionState::WalkToWings;
                if (controller) controller->SetRun(true);
                // She rises slowly from the bridge's end to her flying place at the take-off.
                if (auto* flight = Flight()) flight->characterFlyingReferenceLerpValue = 0.1f;
                attributes->cameraMode = CameraMode::BridgeWalk;
            }
            break;
        }
        case CameraMode::BridgeWalk: {
            // Face the point as if the character's local position were a world point, then turn there
            // gently from where the camera stood.
            const engine::Quat before = camera.localRotation();
            camera.LookAt(Character().localPosition() + kWingFacing);
            const engine::Quat aim = camera.localRotation();
            camera.SetRotation(before);
            camera.SetLocalRotation(engine::Nlerp(camera.localRotation(), aim, dt * kGlide));
            break;
        }
        case CameraMode::TakeOff: {
            const engine::Vec3 t = Character().localPosition() + kTakeOffOffset;
            if (glm::distance(camera.localPosition(), t) > kTakeOffReached) {
                camera.SetLocalRotation(engine::Nlerp(camera.localRotation(), {1, 0, 0, 0}, dt * kGlide));
                camera.SetLocalPosition(engine::EaseToward(camera.localPosition(), t, dt * kTurn));
            } else {
                if (registry().wingSetsTransform) registry().wingSetsTransform->object().SetActive(false);
                if (registry().lightBridgePlatform) registry().lightBridgePlatform->SetActive(false);
                if (auto* flight = Flight()) flight->characterFlyingReferenceLerpValue = 0.95f;
                if (auto* opening = object().TryGet<LevelOpeningAnimation>())
                    opening->playOpeningAnimation = true;
                attributes->cameraMode = CameraMode::Flight;
            }
            break;
        }
        case CameraMode::Flight: {
            if (attributes->timePaused) break;
            engine::Vec3 target = kFlightView;
            if (cameraEffectState == 1) {
                const auto* wind = Wind();
                if (wind) target += wind->windForceDirection * windForceBackwardOffset;
                target += cameraShakingDirection * cameraShakingOffset;
            }
            camera.SetLocalRotation(
                engine::Nlerp(camera.localRotation(), engine::FromEuler(kFlightPitch, 0, 0), dt * kTurn));
            camera.SetLocalPosition(engine::EaseToward(camera.localPosition(), target, dt * kQuick));
            break;
        }
        case CameraMode::FlyingFinish: {
            const engine::Quat before = camera.localRotation();
            camera.LookAt(c);
            const engine::Quat aim = camera.localRotation();
            camera.SetLocalRotation(engine::Nlerp(before, aim, dt * kGlide));
            engine::Vec3 p = camera.localPosition();
            if (p.z > 0) {
                p.z -= kFall * dt;
                camera.SetLocalPosition(p);
            }
            break;
        }
        default:
            break;  // Still, and modes without a rule of their own
    }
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

// The teleport blur: depth of field pulled close and a soft bloom, faded in and out by shares per second.
void CameraRig::CameraEffects() {
    constexpr float kFocusRate = 11.43f;
    constexpr float kBloomRate = 7.14f;
    constexpr float kBlurFocus = 3.25f;
    constexpr float kBlurBloom = 0.5f;
    constexpr float kClearFocus = 10.0f;
    constexpr float kClearThreshold = 1.0f;
    constexpr float kBloomGone = 0.01f;
    WindEffects();
    engine::PostEffects* fx = gameObjectManager->postEffects;
    if (!fx || motionBlurEffectState == 0) return;
    const float dt = world().dt();
    if (motionBlurEffectState == 1) {
        fx->focusDistance = engine::EaseToward(fx->focusDistance, kBlurFocus, dt * kFocusRate);
        fx->bloomIntensity = engine::EaseToward(fx->bloomIntensity, kBlurBloom, dt * kBloomRate);
        fx->bloomThreshold = engine::EaseToward(fx->bloomThreshold, kBlurBloom, dt * kBloomRate);
    } else if (motionBlurEffectState == 2) {
        fx->focusDistance = engine::EaseToward(fx->focusDistance, kClearFocus, dt * kFocusRate);
        fx->bloomIntensity = engine::EaseToward(fx->bloomIntensity, 0.0f, dt * kBloomRate);
        fx->bloomThreshold = engine::EaseToward(fx->bloomThreshold, kClearThreshold, dt * kBloomRate);
        if (fx->bloomIntensity < kBloomGone) {
            fx->bloomTinted = false;
            fx->bloom = false;
            fx->depthOfField = false;
            fx->focusDistance = kClearFocus;
            fx->bloomIntensity = 0.0f;
            fx->bloomThreshold = kClearThreshold;
            motionBlurEffectState = 0;
        }
    }
}

// A gust pushes the flight camera back along the wind as far as its force allows, then shakes it by
// fresh draws while it blows; between gusts the push eases away.
void CameraRig::WindEffects() {
    constexpr float kEaseBack = 0.65f;
    constexpr float kGrowth = 0.5f;
    constexpr float kShakeWander = 0.15f;
    if (cameraEffectState != 1 || attributes->gameState != GameState::FreedomLevel) return;
    const auto* wind = Wind();
    if (!wind) return;
    const float dt = world().dt();
    if (wind->windState != RandomWindSystem::kGust) {
        windForceBackwardOffset = std::max(0.0f, windForceBackwardOffset - kEaseBack * dt);
        return;
    }
    const float reach = windForceBackwardOffsetUpperBound * wind->windForce / 10;
    if (windForceBackwardOffset < reach) {
        windForceBackwardOffset += wind->windForce * kGrowth * dt;
        return;
    }
    windForceBackwardOffset = reach;
    const float now = static_cast<float>(world().time());
    if (!enableCameraShaking || now - cameraShakingBackupTime <= cameraShakingInterval) return;
    cameraShakingBackupTime = now;
    engine::Random& random = world().Service<engine::Platform>().random();
    const auto* flight = Flight();
    const float resisted = flight ? flight->windForceResistanceValue : 0.0f;
    cameraShakingOffset =
        random.Range(0.0f, cameraShakingOffsetUpperBound) * (wind->windForce / 10) * (1 - resisted);
    const float dx = cameraShakingDirection.x, dy = cameraShakingDirection.y;
    const float x = random.Range(dx - kShakeWander, dx + kShakeWander);
    const float y = random.Range(dy - kShakeWander, dy + kShakeWander);
    const engine::Vec3 d{x, y, 0};
    if (glm::length(d) > 0) cameraShakingDirection = glm::normalize(d);
}

void CameraRig::StartMotionBlur() {
    motionBlurEffectState = 1;
    if (engine::PostEffects* fx = gameObjectManager ? gameObjectManager->postEffects : nullptr) {
        fx->bloom = true;
        fx->depthOfField = true;
        fx->bloomTinted = true;
    }
}

int CameraRig::NearestMirror(std::span<const engine::Vec3> mirrors, engine::Vec3 point) {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(mirrors.size()); ++i)
        if (Mathematics::SquareDistance(mirrors[i], point) <
            Mathematics::SquareDistance(mirrors[nearest], point))
            nearest = i;
    return nearest;
}

// The nearest mirror gets camera one and shows its own reflection; camera two visits the other six in
// order and renders from the last of them, whose view the six then share.
void CameraRig::MirrorCameraRendering() {
    if (!attributes->mirrorCamerasReady) return;
    const GameState state = attributes->gameState;
    if (state != GameState::Splash && state != GameState::Title && state != GameState::Hub) return;
    auto& registry = *gameObjectManager;
    if (!registry.mirrorCameraOneTransform || !registry.mirrorCameraTwoTransform) return;
    std::array<engine::Vec3, kHubMirrorCount> positions;
    for (int i = 0; i < kHubMirrorCount; ++i) positions[i] = registry.mirrors[i].position;
    const int n = NearestMirror(positions, Character().position());
    // A mirror's glass, and the further panels that share its reflection.
    auto showReflection = [&registry](int i, const std::shared_ptr<engine::RenderTexture>& picture) {
        ShowOn(registry.mirrors[i].material, picture);
        if (i == static_cast<int>(HubMirror::Contact))
            ShowOn(registry.mirrorOfContactPanelTwoMaterial, picture);
        if (i == static_cast<int>(HubMirror::Freedom))
            ShowOn(registry.mirrorOfFreedomRightWingPanelMaterial, picture);
        if (i == static_cast<int>(HubMirror::Dizurevo))
            for (engine::Material* m : registry.zevoraDuVuzovoroCylinderMaterial) ShowOn(m, picture);
    };
    Hang(*registry.mirrorCameraOneTransform, *registry.mirrors[n].transform, kMirrorMounts[n]);
    if (registry.mirrorCameraOne) showReflection(n, registry.mirrorCameraOne->target);
    // The second camera's one picture serves every other mirror; it hangs at the last of them, and is
    // hung once, where re-hanging it at each in turn re-hung it six times a step for the same end.
    const int last = n == kHubMirrorCount - 1 ? kHubMirrorCount - 2 : kHubMirrorCount - 1;
    Hang(*registry.mirrorCameraTwoTransform, *registry.mirrors[last].transform, kMirrorMounts[last]);
    for (int i = 0; i < kHubMirrorCount; ++i) {
        if (i == n) continue;
        if (registry.mirrorCameraTwo) showReflection(i, registry.mirrorCameraTwo->target);
    }
}

}  // namespace game
