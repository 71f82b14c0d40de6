/*
 * Moves the character, the hub mirrors, the big mirror and the twin, with transitionStates
 * choosing what moves in a given step. PlayTransitions runs one handler per step; while its
 * threshold is unmet the handler eases a little and returns, and once it is met the handler
 * schedules later calls through After and sets the next state. mirrorTargetPosition is shared by
 * the sinking and the rising, so the code entering one of those states fills it first. Emerging
 * into a world chains into the sinking of its mirror, and in the Illusion world on into the big
 * mirror's rise.
 */
#include "game/core/Transitions.h"

#include "engine/animation/AnimationController.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/levels/framework/LevelBackend.h"

namespace game {

namespace {
// Shares per second of the walk-in, the emerge and the rising big mirror; the sinking mirror's.
constexpr float kFigureRate = 2.86f;
// Half of kFigureRate: with a dt of 0.02 the share is 0.0286 a step, against 0.0572 for the
// figure.
constexpr float kSinkRate = 1.43f;
// A walk-in ends at this x scale or less; an emerge at this or more.
constexpr float kShrunk = 0.1f;
// The last tenth is not eased; Land sets the scale to exactly 1.
constexpr float kGrown = 0.9f;
// She comes out this far in front of the mirror.
constexpr float kEmergeDistance = 2.0f;
// A sinking mirror stops this far from its target; the big mirror closer.
constexpr float kSinkStop = 1.0f;
constexpr float kBigMirrorStop = 0.075f;
// Added to the mirror's own position, so a mirror at y 1 heads for y -3 and, with kSinkStop at 1,
// is hidden once it is down to y -2.
constexpr engine::Vec3 kSinkDepth{0, -4, 0};
constexpr engine::Vec3 kBigMirrorStart{100, -4, 50};
// Straight above kBigMirrorStart by 5 units, so the rise is purely vertical.
constexpr engine::Vec3 kBigMirrorTop{100, 1, 50};
constexpr engine::Vec3 kBridgeStart{100, 500, 6};
constexpr float kBridgeReached = 0.15f;
// Compared with her local z, while kBridgeStart is a world position. If her parent adds no offset,
// the walk runs from z 6 to 10.75, which is 4.75 units or about 1.27 s at kBridgeSpeed.
constexpr float kWingsZ = 10.75f;
constexpr float kBridgeSpeed = 3.75f;
// Slerp share toward the bridge's direction, taken once per step and not scaled by dt.
constexpr float kSquareUp = 0.2f;
// Wait between the Freedom mirror being hidden and the level list.
constexpr float kFreedomListDelay = 1.25f;  // share of her turn toward the bridge per frame
constexpr float kTwinX = 105.0f;

constexpr float kWhitePanelDelay = 1.0f;
constexpr float kMainLayerDelay = 1.0f;
constexpr float kSelectionPanelDelay = 1.25f;
constexpr float kBigMirrorDelay = 1.0f;
constexpr float kTwinDelay = 1.5f;
}  // namespace

engine::Transform& Transitions::Character() const {
    return *gameObjectManager->characterTransform;
}

engine::Transform& Transitions::MirrorOf(HubMirror which) const {
    return *gameObjectManager->mirror(which).transform;
}

// The big mirror and the twin are level-scene objects: absent until that scene has loaded.
engine::Transform* Transitions::BigMirror() const {
    const auto& big = gameObjectManager->bigMirrorTransform;
    return big ? big.get() : nullptr;
}

engine::Transform* Transitions::Twin() const {
    const auto& twin = gameObjectManager->transparentCharacterTransform;
    return twin ? twin.get() : nullptr;
}

// References that are already set are kept, but levelBackend and levelOpeningAnimation are looked
// up afresh in any case. Those two and flyingSystem may stay null, since their uses are guarded;
// the handlers use the other references without a test.
void Transitions::Created() {
    engine::Object& scripts = object();
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
    if (!controller) controller = scripts.TryGet<Controller>();
    if (!tween) tween = scripts.TryGet<Tween>();
    if (!flyingSystem) flyingSystem = scripts.TryGet<FlyingSystem>();
    levelBackend = scripts.TryGet<LevelBackend>();
    levelOpeningAnimation = scripts.TryGet<LevelOpeningAnimation>();
}

void Transitions::LateShowSelectionPanel() {
    if (levelBackend) levelBackend->ShowLevelSelectionPanel();
}

void Transitions::Step() {
    PlayTransitions();
}

// A state set by a handler is first acted on in the next step. Emerging into a world and coming
// back from it share one movement; they differ only in what Emerge does at the end.
void Transitions::PlayTransitions() {
    using S = TransitionState;
    switch (transitionStates) {
        case S::WalkIntoIntrospection:
            WalkIn(MirrorOf(HubMirror::Introspection));
            break;
        case S::WalkIntoPurification:
            WalkIn(MirrorOf(HubMirror::Purification));
            break;
        case S::WalkIntoIllusion:
            WalkIn(MirrorOf(HubMirror::Dizurevo));
            break;
        case S::WalkIntoFreedom:
            // Freedom is entered at a separate reference point, though she comes back out at the
            // mirror itself.
            WalkIn(*gameObjectManager->mirrorOfFreedomReferencePointTransform);
            break;
        case S::EmergeInIntrospection:
        case S::BackFromIntrospection:
            Emerge(MirrorOf(HubMirror::Introspection));
            break;
        case S::BackFromPurification:
            Emerge(MirrorOf(HubMirror::Purification));
            break;
        case S::EmergeInIllusion:
        case S::BackFromIllusion:
            Emerge(MirrorOf(HubMirror::Dizurevo));
            break;
        case S::BackFromFreedom:
            Emerge(MirrorOf(HubMirror::Freedom));
            break;
        case S::IntrospectionMirrorSinking:
            Sink(MirrorOf(HubMirror::Introspection));
            break;
        case S::IllusionMirrorSinking:
            Sink(MirrorOf(HubMirror::Dizurevo));
            break;
        case S::FreedomMirrorSinking:
            Sink(MirrorOf(HubMirror::Freedom));
            break;
        case S::BigMirrorRising:
            RaiseBigMirror();
            break;
        case S::EmergeInFreedom:
            EmergeInFreedom();
            break;
        case S::WalkToWings:
            WalkToWings();
            break;
        default:
            break;
    }
}

// Scale and position ease by the same share, so she shrinks as she nears the mirror. Only the
// scale decides the end: she is left at 0.1 or less, not at zero, and wherever the easing has
// brought her.
void Transitions::WalkIn(engine::Transform& mirror) {
    engine::Transform& character = Character();
    if (character.localScale().x > kShrunk) {
        const float share = world().dt() * kFigureRate;
        character.SetLocalScale(engine::EaseToward(character.localScale(), engine::Vec3{0}, share));
        character.SetPosition(engine::EaseToward(character.position(), mirror.position(), share));
        controller->SetRun(true);
        return;
    }
    controller->SetRun(false);
    After(kWhitePanelDelay, &Transitions::LateShowWhitePanel);
    // Leaving the state at once keeps the next step from scheduling the white panel again.
    transitionStates = TransitionState::NoTransition;
}

// Starts from whatever scale and position she has. The goal lies on the side opposite the mirror's
// forward, at floor height: a mirror at (10, 3, 20) with forward (0, 0, 1) sends her to (10, 0,
// 18).
void Transitions::Emerge(engine::Transform& mirror) {
    engine::Transform& character = Character();
    if (character.localScale().x < kGrown) {
        const float share = world().dt() * kFigureRate;
        const engine::Vec3 m = mirror.position();
        const engine::Vec3 out =
            engine::Vec3{m.x, 0, m.z} - kEmergeDistance * engine::SafeNormalize(mirror.forward());
        character.SetLocalScale(engine::EaseToward(character.localScale(), engine::Vec3{1}, share));
        character.SetPosition(engine::EaseToward(character.position(), out, share));
        controller->SetRun(true);
        return;
    }
    Land();
    using S = TransitionState;
    switch (transitionStates) {
        case S::EmergeInIntrospection:
            if (auto* body = Character().object().TryGet<engine::physics::Body>()) body->useGravity = true;
            if (gameObjectManager->characterShadowProjector)
                gameObjectManager->characterShadowProjector->SetActive(true);
            mirrorTargetPosition = mirror.position() + kSinkDepth;
            // The list's wait runs alongside the sinking. The Illusion case schedules no list
            // here, because there it follows the twin.
            After(kSelectionPanelDelay, &Transitions::LateShowSelectionPanel);
            transitionStates = S::IntrospectionMirrorSinking;
            break;
        case S::EmergeInIllusion:
            if (gameObjectManager->characterShadowProjector)
                gameObjectManager->characterShadowProjector->SetActive(true);
            mirrorTargetPosition = mirror.position() + kSinkDepth;
            transitionStates = S::IllusionMirrorSinking;
            break;
        default:  // back in the hub; the next visit opens with the banner again
            if (levelOpeningAnimation) {
                if (transitionStates == S::BackFromIntrospection)
                    levelOpeningAnimation->vaveroRoZavizadedovozPlayedOnce = false;
                if (transitionStates == S::BackFromIllusion)
                    levelOpeningAnimation->zevoraDuVuzovoroPlayedOnce = false;
            }
            After(kMainLayerDelay, &Transitions::LateShowMainLayer);
            transitionStates = S::NoTransition;
            break;
    }
}

// Only height and scale are snapped; x and z stay where the easing stopped. Height needs this
// because WalkIn eases her toward the mirror's full position, y included.
void Transitions::Land() {
    engine::Transform& character = Character();
    character.SetLocalScale({1, 1, 1});
    const engine::Vec3 p = character.position();
    character.SetPosition({p.x, 0, p.z});
    controller->SetRun(false);
}

// mirrorTargetPosition must be set before a sinking state begins. The mirror is hidden within 1
// unit of it and never placed exactly there.
void Transitions::Sink(engine::Transform& mirror) {
    if (glm::distance(mirror.position(), mirrorTargetPosition) > kSinkStop) {
        mirror.SetPosition(
            engine::EaseToward(mirror.position(), mirrorTargetPosition, world().dt() * kSinkRate));
        return;
    }
    mirror.object().SetActive(false);
    if (transitionStates == TransitionState::IllusionMirrorSinking) {
        if (engine::Transform* big = BigMirror()) {
            big->SetPosition(kBigMirrorStart);
            big->object().SetActive(true);
        }
        // The shared target can be reused now because the sinking is over; RaiseBigMirror reads it
        // after the delay.
        mirrorTargetPosition = kBigMirrorTop;
        After(kBigMirrorDelay, &Transitions::LateShowBigMirrorAnimation);
    }
    // Behind her the mirror has gone; the flying levels' list comes up.
    if (transitionStates == TransitionState::FreedomMirrorSinking)
        After(kFreedomListDelay, &Transitions::LateShowSelectionPanel);
    // Stays last, since the checks above still read which mirror was sinking.
    transitionStates = TransitionState::NoTransition;
}

void Transitions::RaiseBigMirror() {
    engine::Transform* big = BigMirror();
    // The state is left unchanged, so the rise waits and tries again each step until the big
    // mirror exists.
    if (!big) return;
    if (glm::distance(big->position(), mirrorTargetPosition) > kBigMirrorStop) {
        big->SetPosition(
            engine::EaseToward(big->position(), mirrorTargetPosition, world().dt() * kFigureRate));
        return;
    }
    big->SetPosition(mirrorTargetPosition);
    After(kTwinDelay, &Transitions::LateShowTransparentCharacter);
    // The world's list comes up once her twin stands beside her.
    After(kTwinDelay + kSelectionPanelDelay, &Transitions::LateShowSelectionPanel);
    // Both calls are counted from this moment, the twin after 1.5 and the list after 2.75, so the
    // list comes even if no twin is found.
    transitionStates = TransitionState::NoTransition;
}

// Here the distance to the bridge start decides the end, not the scale. Land is not used because
// it would put her at y 0, and the bridge lies at y 500.
void Transitions::EmergeInFreedom() {
    engine::Transform& character = Character();
    if (glm::distance(character.position(), kBridgeStart) > kBridgeReached) {
        const float share = world().dt() * kFigureRate;
        character.SetLocalScale(engine::EaseToward(character.localScale(), engine::Vec3{1}, share));
        character.SetPosition(engine::EaseToward(character.position(), kBridgeStart, share));
        controller->SetRun(true);
        return;
    }
    character.SetLocalScale({1, 1, 1});
    character.SetPosition(kBridgeStart);
    controller->SetRun(false);
    mirrorTargetPosition = MirrorOf(HubMirror::Freedom).position() + kSinkDepth;
    transitionStates = TransitionState::FreedomMirrorSinking;
}

// The step is her forward vector applied in her own local axes: for a facing of yaw 0 or 180 that is +z.
void Transitions::WalkToWings() {
    engine::Transform& character = Character();
    // Progress is measured on local z alone, and the step adds to local z whatever her rotation
    // is, so she moves along the bridge even while still turning.
    if (character.localPosition().z < kWingsZ) {
        // Straight along the bridge, whatever way the level's opening turn left her facing: she squares
        // up to the bridge as she walks.
        character.SetLocalRotation(
            engine::Slerp(character.localRotation(), engine::Quat{1, 0, 0, 0}, kSquareUp));
        character.SetLocalPosition(character.localPosition() +
                                   engine::Vec3{0, 0, kBridgeSpeed * world().dt()});
        return;
    }
    if (!flyingSystem) flyingSystem = object().TryGet<FlyingSystem>();  // made after this component
    if (flyingSystem) flyingSystem->EquipWings();
    if (controller->characterAnimator) controller->characterAnimator->SetBool("Fly", true);
    attributes->cameraMode = CameraMode::TakeOff;
    // Ends the walk, so wings, animation and camera mode are set once.
    transitionStates = TransitionState::NoTransition;
}

void Transitions::LateShowWhitePanel() {
    tween->ShowGradientWhitePanelTween();
}

// The game state stays as it was during the delay and becomes Hub just before the main layer is
// shown.
void Transitions::LateShowMainLayer() {
    attributes->gameState = GameState::Hub;
    tween->ShowMainLayer();
}

// Sets the state unconditionally, so it replaces any transition begun during the delay.
void Transitions::LateShowBigMirrorAnimation() {
    transitionStates = TransitionState::BigMirrorRising;
}

void Transitions::LateShowTransparentCharacter() {
    engine::Transform* twin = Twin();
    if (!twin) return;
    // Placed and turned before being activated, so the twin does not appear at an old spot. Its z
    // is read from the character now, after the delay, so it lines up with where she stands at
    // this moment.
    twin->SetPosition({kTwinX, 0, Character().position().z});
    twin->SetEuler({0, 180, 0});
    twin->object().SetActive(true);
}

}  // namespace game
