// What a beam of the right colour ends: the door it wears down and the ice cube it melts.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/SoundSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/widgets/Controls.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/LightBeamShared.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using namespace beams;

namespace {

/// Where a worn-out door goes, and where its bar waits while the door sleeps.
const engine::Vec3 kDoorGone{0, -100, 0};
const engine::Vec3 kBarAway{-500, -500, -500};
/// The bar floats above the door by the door's depth scale times this.
constexpr float kBarRise = 2.5f / 0.35f;
/// A melted cube falls this far below its parent.
constexpr float kMeltDrop = -500;
/// How every colour's beam tag ends ("RedLightBeam").
constexpr std::string_view kBeamTagEnd = "LightBeam";

}  // namespace

// ---- door ----

void ObstacleDoor::Started() {
    engine::Object& scripts = world().Find("Scripts");
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    obstacleDoorAudioSource = object().TryGet<engine::SoundSource>();
    durability = targetDurabilityBarValue;
    const auto color = ColorOfTag(object().tag);
    const std::string barPath =
        std::string("WorldUICanvas/") + (color ? ColorRow(*color).name : "Red") + "DurabilityBar";
    engine::Object* barTemplate = world().TryFind(barPath);
    engine::Object* levelUi = world().TryFind("WorldUICanvas/LevelUI");
    if (barTemplate && levelUi) {
        engine::Object& bar = world().Clone(*barTemplate);
        bar.SetParent(levelUi);
        bar.transform().SetLocalScale(engine::Vec3{kBarScale});
        durabilityBarTransform = &bar.transform();
        durabilityBar = bar.TryGet<engine::Slider>();
    }
    After(0.5f, &ObstacleDoor::LateSetDurabilityBarValue);
}

void ObstacleDoor::LateSetDurabilityBarValue() {
    durability = targetDurabilityBarValue;
    ShowDurability();
}

void ObstacleDoor::ShowDurability() {
    if (durabilityBar && targetDurabilityBarValue > 0)
        durabilityBar->SetValue(durability / targetDurabilityBarValue);
}

void ObstacleDoor::Step() {
    const bool inPlay = transform().position().y > kPieceFloor && !PanelOpen(characterCanvas);
    if (!inPlay) {
        active = false;
        if (durabilityBarTransform) durabilityBarTransform->SetPosition(kBarAway);
    } else if (!active && WakeFrame(world(), kWakeFrames)) {
        active = true;
    }
    if (!active || !durabilityBarTransform) return;
    durabilityBarTransform->SetPosition(transform().position() +
                                        engine::Vec3{0, transform().localScale().z * kBarRise, 0});
    if (gameObjectManager && gameObjectManager->characterCameraTransform)
        durabilityBarTransform->SetRotation(gameObjectManager->characterCameraTransform->rotation());
}

void ObstacleDoor::Hit(const engine::Contact& contact) {
    if (!active) return;
    // A door touches its neighbours every step: its own colour is only looked up for the touch of a beam
    // while it can be hit (every colour's beam tag ends in the same word).
    const std::string& other = contact.other->tag;
    std::optional<LightColor> own;
    if (!hit && std::string_view{other}.ends_with(kBeamTagEnd)) own = ColorOfTag(object().tag);
    if (own && other == ColorRow(*own).beamTag) {
        hit = true;
        durability -= kDamage;
        ShowDurability();
        if (obstacleDoorAudioSource) {
            obstacleDoorAudioSource->Stop();
            obstacleDoorAudioSource->Play();
        }
        After(kHitPause, &ObstacleDoor::LateResetState);
    }
    if (gone()) {
        transform().SetPosition(kDoorGone);
        if (durabilityBarTransform) durabilityBarTransform->SetPosition(kDoorGone);
    }
}

void ObstacleDoor::LateResetState() {
    hit = false;
}

// ---- ice cube ----

void IceCube::Started() {
    gameObjectManager = world().Find("Scripts").TryGet<GameObjectManager>();
    if (object().childCount() > 0) iceCubeSpriteTransform = &object().child(0)->transform();
}

void IceCube::Step() {
    if (!iceCubeSpriteTransform || iceCubeSpriteTransform->position().y <= 0) return;
    if (!gameObjectManager || !gameObjectManager->characterCameraTransform) return;
    // The cubes of a level turn to the same camera each step: its angles are remembered between them.
    static EulerMemo cameraAngles;
    const engine::Vec3 camera = cameraAngles.Of(gameObjectManager->characterCameraTransform->rotation());
    iceCubeSpriteTransform->SetRotation(engine::FromEuler(camera.x, camera.y, 0));
}

void IceCube::Land(const engine::Contact& contact) {
    auto* body = object().TryGet<engine::physics::Body>();
    if (frozePosition || !body || !body->enabled() || contact.other->tag != "Ground") return;
    frozePosition = true;
    groundPosition = transform().position();
    body->freezePosition.x = true;
    body->freezePosition.z = true;
    body->freezeRotation.y = true;
}

void IceCube::Settle(const engine::Contact& contact) {
    // Level ground pushes straight up; a chute or a wall pushes aside, and there the cube keeps its tilt.
    constexpr float kLevelPush = 0.95f;
    // A face within this of level counts as lying flat already.
    constexpr float kFlat = 0.9998f;
    auto* body = object().TryGet<engine::physics::Body>();
    if (!body || !body->enabled() || !body->useGravity || contact.normal.y < kLevelPush) return;
    const engine::Quat turn = transform().rotation();
    engine::Vec3 nearest = engine::kUp;
    float best = 0;
    for (const engine::Vec3 axis : {engine::kRight, engine::kUp, engine::kForward}) {
        const engine::Vec3 world = turn * axis;
        if (std::abs(world.y) > std::abs(best)) best = world.y, nearest = world;
    }
    if (std::abs(best) >= kFlat) return;
    if (best < 0) nearest = -nearest;
    const engine::Vec3 pivot = glm::normalize(glm::cross(nearest, engine::kUp));
    const float angle = std::acos(std::clamp(nearest.y, -1.0f, 1.0f));
    transform().SetRotation(glm::angleAxis(angle, pivot) * turn);
}

void IceCube::Melt() {
    meltPosition = transform().position();
    transform().SetLocalPosition({0, kMeltDrop, 0});
    transform().SetLocalScale(engine::Vec3{0});
    if (auto* body = object().TryGet<engine::physics::Body>()) {
        body->SetEnabled(false);
        world().Destroy(*body);
    }
}

}  // namespace game
