/*
 * Moves the floating switches and decides when a figure's approach turns them on. Both kinds build
 * their Step from the shared bobbing, spinning, camera facing and distance checks. The simple
 * switch fires once and then drops out of reach, while the advanced one toggles on each new
 * approach, at the end of a full spin. FindReferences has to run first in Started, because
 * attributes is used without a null check afterwards. The resting height is read a little later,
 * through LateSetYValue.
 */
#include "game/levels/framework/Switches.h"

#include <cmath>
#include <limits>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/core/ParticleSounds.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
constexpr float kBaseHeightDelay = 0.25f;
constexpr int kSwitchSound = 1;

// Squared, so limits must be squared too: a figure 2 away gives 4. A missing figure counts as
// endlessly far, so it never touches a switch.
float SquaredDistance(const engine::Ref<engine::Transform>& figure, engine::Vec3 at) {
    if (!figure) return std::numeric_limits<float>::max();
    const engine::Vec3 d = figure->position() - at;
    return glm::dot(d, d);
}
}  // namespace

// Both end levels are included; without a backend nothing is raised.
bool RaisesEffects(engine::World& world) {
    const auto* backend = world.Find("Scripts").TryGet<LevelBackend>();
    return backend && backend->selectedLevelId >= kFirstRaisedLevel &&
           backend->selectedLevelId <= kLastRaisedLevel;
}

// Walks the whole tree below root, so sprites and emitters at any depth get their order, also
// under children that have neither.
void SetDrawingOrder(engine::Object& root, int spriteOrder, int particleOrder) {
    if (auto* sprite = root.TryGet<engine::WorldSprite>()) sprite->look.sortingOrder = spriteOrder;
    if (auto* particles = root.TryGet<engine::ParticleEmitter>())
        particles->look.sortingOrder = particleOrder;
    for (engine::Object* child : root.children()) SetDrawingOrder(*child, spriteOrder, particleOrder);
}

// ---- shared ----

void FloatingSwitch::FindReferences() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    particleSounds = scripts.TryGet<ParticleSounds>();
}

void FloatingSwitch::RaiseDrawingOrder() {
    if (attributes->gameState != GameState::IllusionLevel || !RaisesEffects(world())) return;
    SetDrawingOrder(object(), kRaisedSpriteOrder, kRaisedParticleOrder);
}

// Moves first and picks the direction after, so the switch may pass either end by up to one step
// before it turns. Between the ends it keeps its direction. The step is per call and not scaled by
// the frame time.
void FloatingSwitch::Bob() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.localPosition();
    p.y += floatingSpeed;
    t.SetLocalPosition(p);
    if (p.y > yValue + kBobHeight) {
        floatingSpeed = -kBobStep;
    } else if (p.y < yValue) {
        floatingSpeed = kBobStep;
    }
}

void FloatingSwitch::FaceCamera() {
    if (!gameObjectManager || !gameObjectManager->characterCameraTransform) return;
    // Every floating switch turns to the same camera each step: the conversions are remembered.
    static EulerMemo cameraAngles;
    static YawTurnMemo turn;
    // Only the camera's yaw is passed on, so a camera looking down does not tilt the switch.
    transform().SetRotation(
        turn.Of(cameraAngles.Of(gameObjectManager->characterCameraTransform->rotation()).y));
}

void FloatingSwitch::Spin() {
    transform().Rotate({0, kSpinSpeed * world().dt(), 0});
}

float FloatingSwitch::CharacterDistance() const {
    if (!gameObjectManager) return std::numeric_limits<float>::max();
    return SquaredDistance(gameObjectManager->characterTransform, transform().position());
}

float FloatingSwitch::TwinDistance() const {
    if (!gameObjectManager) return std::numeric_limits<float>::max();
    return SquaredDistance(gameObjectManager->transparentCharacterTransform, transform().position());
}

void FloatingSwitch::PlaySwitchSound() {
    if (particleSounds) particleSounds->PlaySound(kSwitchSound);
}

// ---- simple ----

void SimpleSwitch::Started() {
    FindReferences();
    RaiseDrawingOrder();
    After(kBaseHeightDelay, &SimpleSwitch::LateSetYValue);
}

void SimpleSwitch::LateSetYValue() {
    yValue = transform().localPosition().y;
}

void SimpleSwitch::Step() {
    if (CharacterDistance() < kTouchSquared || TwinDistance() < kTouchSquared) {
        startPlayingAnimation = true;
        const GameState state = attributes->gameState;
        const bool inLevel = state == GameState::IntrospectionLevel || state == GameState::IllusionLevel;
        // This branch runs at every step while a figure is near; triggered keeps LateDisappear
        // from being queued more than once.
        if (inLevel && !triggered) {
            After(kDisappearDelay, &SimpleSwitch::LateDisappear);
            triggered = true;
        }
        Spin();
        return;
    }
    // yValue is above 0 only between LateSetYValue and LateDisappear, so the switch does not bob
    // round a height it does not know yet, nor once it is used up.
    if (yValue > 0) Bob();
    if (attributes->gameState == GameState::IntrospectionLevel && !startPlayingAnimation) FaceCamera();
    // Once touched, it goes on spinning after the figure has left, until LateDisappear stops it.
    if (startPlayingAnimation) Spin();
}

void SimpleSwitch::LateDisappear() {
    switchState = true;
    PlaySwitchSound();
    startPlayingAnimation = false;
    // The resting height drops together with the position, or Bob would carry on from the old one.
    yValue = kUsedUpY;
    engine::Vec3 p = transform().position();
    p.y = kUsedUpY;
    transform().SetPosition(p);
}

// ---- advanced ----

void AdvancedSwitch::Started() {
    FindReferences();
    characterCanvas = world().Find("Scripts").TryGet<CharacterCanvas>();
    advancedSwitchOff = object().FindInTree("AdvancedSwitchOff");
    advancedSwitchOn = object().FindInTree("AdvancedSwitchOn");
    RaiseDrawingOrder();
    if (advancedSwitchOn) advancedSwitchOn->SetActive(false);
    if (auto* sprite = object().TryGet<engine::WorldSprite>(); sprite && characterCanvas)
        sprite->look.sprite = characterCanvas->advancedSwitchOffSprite;
    After(kBaseHeightDelay, &AdvancedSwitch::LateSetYValue);
}

void AdvancedSwitch::LateSetYValue() {
    yValue = transform().localPosition().y;
}

void AdvancedSwitch::Step() {
    Touch();
    Bob();
    if (startPlayingAnimation) SpinStep();
    if (attributes->gameState == GameState::IntrospectionLevel && !startPlayingAnimation) FaceCamera();
}

// targetId remembers who touched the switch, 1 for the character and 2 for the twin, and only that
// figure's leaving arms it again. Between the touch and the away distance nothing changes, so a
// figure lingering at the edge does not toggle it over and over.
void AdvancedSwitch::Touch() {
    if (CharacterDistance() < kTouchSquared) {
        targetId = 1;
        if (!triggered) {
            // A trigger during a spin keeps the angle turned so far, so the running spin ends at
            // its usual full turn and toggles once.
            if (!startPlayingAnimation) {
                currentEulerAngleY = transform().euler().y;
                turnedAngle = 0;
            }
            crossedHalf = false;
            triggered = true;
            startPlayingAnimation = true;
        }
    } else if (TwinDistance() < kTouchSquared) {
        targetId = 2;
        if (!triggered) {
            if (!startPlayingAnimation) turnedAngle = 0;
            crossedHalf = false;
            triggered = true;
            startPlayingAnimation = true;
        }
    } else if (targetId == 1 || targetId == 2) {
        const float away = targetId == 1 ? CharacterDistance() : TwinDistance();
        if (away > kAwaySquared) {
            targetId = 0;
            triggered = false;
        }
    }
}

void AdvancedSwitch::SpinStep() {
    Spin();
    // The angle is summed apart from the rotation, since a yaw read back would wrap round; the
    // absolute value lets it grow whichever way the switch spins.
    turnedAngle += std::abs(kSpinSpeed) * world().dt();
    // From the half turn on the look shows the state the spin is about to give.
    if (!crossedHalf && turnedAngle > kHalfTurn) {
        ShowState(!switchState);
        crossedHalf = true;
    }
    if (!crossedHalf || turnedAngle < kFullTurn) return;
    // The state itself changes only here, so code reading switchState sees the old value while the
    // look already shows the new one.
    switchState = !switchState;
    PlaySwitchSound();
    // Back to no rotation, which drops whatever the last step turned beyond the full circle.
    transform().SetRotation(engine::Quat{1, 0, 0, 0});
    startPlayingAnimation = false;
}

// Changes the look alone and leaves switchState to SpinStep.
void AdvancedSwitch::ShowState(bool on) {
    if (advancedSwitchOff) advancedSwitchOff->SetActive(!on);
    if (advancedSwitchOn) advancedSwitchOn->SetActive(on);
    auto* sprite = object().TryGet<engine::WorldSprite>();
    if (sprite && characterCanvas)
        sprite->look.sprite =
            on ? characterCanvas->advancedSwitchOnSprite : characterCanvas->advancedSwitchOffSprite;
}

}  // namespace game
