#include "game/levels/framework/LightBeamPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr engine::Vec4 Rgb(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

const LightColorRow kColorRows[] = {
    {LightColor::Red, "Red", "RedLightBeam", "RedReflectionMirror", "RedObstacleDoor", "RedIceCube",
     Rgb(204, 23, 0), Rgb(248, 149, 137)},
    {LightColor::Green, "Green", "GreenLightBeam", "GreenReflectionMirror", "GreenObstacleDoor",
     "GreenIceCube", Rgb(8, 204, 0), Rgb(117, 233, 111)},
    {LightColor::Blue, "Blue", "BlueLightBeam", "BlueReflectionMirror", "BlueObstacleDoor", "BlueIceCube",
     Rgb(0, 165, 224), Rgb(59, 228, 255)},
};

/// Tags that stop a beam without anything happening to them.
constexpr const char* kBlockingTags[] = {"TransparentWall", "TransparentObstacle", "OrganObstacle"};

/// The level panel counts as open from a tenth of its size.
constexpr float kPanelOpenScale = 0.1f;
/// The adjust button counts as hidden below a tenth of its size.
constexpr float kButtonShownScale = 0.1f;
/// How far below a level piece is out of play: the beam at or below 0, mirrors and doors at or below -1.
constexpr float kBeamFloor = 0;
constexpr float kPieceFloor = -1;
/// Where a worn-out door goes, and where its bar waits while the door sleeps.
const engine::Vec3 kDoorGone{0, -100, 0};
const engine::Vec3 kBarAway{-500, -500, -500};
/// The bar floats above the door by the door's depth scale times this.
constexpr float kBarRise = 2.5f / 0.35f;
/// A melted cube falls this far below its parent.
constexpr float kMeltDrop = -500;

bool PanelOpen(const CharacterCanvas* canvas) {
    return canvas && canvas->levelSelectionLayerTransform &&
           canvas->levelSelectionLayerTransform->localScale().x >= kPanelOpenScale;
}

bool WakeFrame(const engine::World& world, int every) {
    return world.frame() % every == 0;
}

void SetTrailColor(engine::Trail* trail, engine::Vec4 color) {
    if (!trail) return;
    if (trail->colorGradient.keys.empty()) trail->colorGradient.keys.push_back({0, color});
    for (auto& key : trail->colorGradient.keys) key.color = {color.x, color.y, color.z, key.color.w};
}

}  // namespace

const LightColorRow& ColorRow(LightColor color) {
    return kColorRows[static_cast<int>(color) - 1];
}

std::optional<LightColor> ColorOfTag(const std::string& tag) {
    for (const LightColorRow& row : kColorRows)
        if (tag == row.beamTag || tag == row.mirrorTag || tag == row.doorTag || tag == row.cubeTag)
            return row.color;
    return std::nullopt;
}

namespace {
bool IsOneOf(const std::string& tag, const char* LightColorRow::*field) {
    for (const LightColorRow& row : kColorRows)
        if (tag == row.*field) return true;
    return false;
}
}  // namespace

// ---- the beam ----

void LightBeam::Started() {
    characterCanvas = world().Find("Scripts").TryGet<CharacterCanvas>();
    if (engine::Object* emitter = object().parent()) lightBeamEmitterTransform = &emitter->transform();
    lightBeamTrailRenderer = object().TryGet<engine::Trail>();
    lightBeamAudioSource = object().TryGet<engine::SoundSource>();
    incidenceVector = reflectionVector = Aim();
    After(1.0f, &LightBeam::LateSetAttributes);
}

engine::Vec3 LightBeam::Aim() const {
    if (!lightBeamEmitterTransform) return engine::kForward;
    const engine::Vec3 d = transform().position() - lightBeamEmitterTransform->position();
    return glm::length(d) > 0 ? glm::normalize(d) : engine::Vec3{0};
}

void LightBeam::LateSetAttributes() {
    const auto color = ColorOfTag(object().tag);
    if (!color || !IsOneOf(object().tag, &LightColorRow::beamTag)) return;
    originalTag = object().tag;
    SetTrailColor(lightBeamTrailRenderer, ColorRow(*color).light);
    if (lightBeamEmitterTransform && lightBeamEmitterTransform->object().childCount() > 1) {
        engine::Object* glow = lightBeamEmitterTransform->object().child(1);
        if (auto* particles = glow->TryGet<engine::ParticleEmitter>()) {
            engine::Vec4 base = ColorRow(*color).base;
            base.w = kGlowAlpha;
            particles->startColor = base;
        }
    }
}

void LightBeam::Step() {
    const bool inPlay = transform().position().y > kBeamFloor && !PanelOpen(characterCanvas);
    if (!inPlay)
        active = false;
    else if (!active && WakeFrame(world(), kWakeFrames))
        active = true;
    if (resetAtNextStep) {
        resetAtNextStep = false;
        ResetLightBeam();
    }
    if (!active || !lightBeamEmitterTransform) return;
    if (lightBeamEmitterTransform->position().y <= kPieceFloor || resettingLightBeam) return;

    transform().Translate(reflectionVector * kSpeed * world().dt());
    const engine::Vec3 beam = transform().position();
    if (!updatedIncidenceVector) {
        const engine::Vec3 fromMirror = beam - incidencePosition;
        if (glm::dot(fromMirror, fromMirror) > kLeaveMirrorSquared) {
            incidenceVector = fromMirror;
            updatedIncidenceVector = true;
        }
    }
    const engine::Vec3 fromEmitter = beam - lightBeamEmitterTransform->position();
    if (glm::dot(fromEmitter, fromEmitter) > kMaxRangeSquared) {
        resettingLightBeam = true;
        ResetLightBeam();
    }
}

void LightBeam::TakeColor(LightColor color) {
    object().tag = ColorRow(color).beamTag;
    SetTrailColor(lightBeamTrailRenderer, ColorRow(color).light);
}

void LightBeam::Hit(const engine::Contact& contact) {
    if (!active || resettingLightBeam || !updatedIncidenceVector) return;
    if (transform().position().y <= kBeamFloor || PanelOpen(characterCanvas)) return;
    const std::string& tag = contact.other->tag;
    const auto hitColor = ColorOfTag(tag);

    if (IsOneOf(tag, &LightColorRow::mirrorTag)) {
        TakeColor(*hitColor);
        updatedIncidenceVector = false;
        incidencePosition = transform().position();
        engine::Object* plane = contact.other->parent();
        const engine::Vec3 n = plane ? plane->transform().forward() : contact.other->transform().forward();
        const engine::Vec3 v = incidenceVector;
        const engine::Vec3 r = v - 2.0f * glm::dot(v, n) * n;
        reflectionVector = glm::length(r) > 0 ? glm::normalize(r) : engine::Vec3{0};
        return;
    }
    const bool door = IsOneOf(tag, &LightColorRow::doorTag);
    const bool cube = IsOneOf(tag, &LightColorRow::cubeTag);
    if (door || cube) {
        resettingLightBeam = true;
        if (ColorOfTag(object().tag) != hitColor) {
            resetAtNextStep = true;
            return;
        }
        // A door counts its own hits; a cube melts here.
        if (cube) {
            if (auto* melting = contact.other->TryGet<IceCube>()) melting->Melt();
            if (lightBeamAudioSource) lightBeamAudioSource->Play();
        }
        Smoke(*hitColor);
        resetAtNextStep = true;
        return;
    }
    for (const char* blocking : kBlockingTags) {
        if (tag == blocking) {
            resettingLightBeam = true;
            ResetLightBeam();
            return;
        }
    }
    // Anything else, plain rails included, lets the beam through.
}

void LightBeam::Smoke(LightColor color) {
    auto& resources = world().resources();
    if (!resources.HasTemplate("Particles/Smoke")) return;
    engine::Object& smoke = world().Clone(resources.Template("Particles/Smoke"));
    smoke.tag = "RedLightBeam";  // the smoke rule removes such a puff after 2 s
    for (auto* particles : smoke.GetInTree<engine::ParticleEmitter>(true))
        particles->startColor = ColorRow(color).base;
    smoke.transform().SetPosition(transform().position());
}

void LightBeam::ResetLightBeam() {
    transform().SetLocalPosition({0, 0, 0.01f});
    if (lightBeamTrailRenderer) {
        lightBeamTrailRenderer->time = 0;
        lightBeamTrailRenderer->Clear();
    }
    if (IsOneOf(originalTag, &LightColorRow::beamTag)) TakeColor(*ColorOfTag(originalTag));
    After(1.0f, &LightBeam::LateResetLightBeam);
}

void LightBeam::LateResetLightBeam() {
    incidenceVector = reflectionVector = Aim();
    if (lightBeamTrailRenderer) lightBeamTrailRenderer->time = kTrailTime;
    updatedIncidenceVector = true;
    resettingLightBeam = false;
}

// ---- reflection mirror ----

void ReflectionMirror::Started() {
    engine::Object& scripts = world().Find("Scripts");
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    engine::Object* plane = object().parent();
    engine::Object* placed = plane ? plane->parent() : nullptr;
    if (placed) reflectionMirrorTransform = &placed->transform();
    reflectionMirrorAudioSource = object().TryGet<engine::SoundSource>();
    if (auto* renderer = object().TryGet<engine::MeshRenderer>()) mirrorMaterial = renderer->material();
    if (auto color = ColorOfTag(object().tag); color && mirrorMaterial) {
        mirrorMaterial->SetColour("_Color", ColorRow(*color).base);
        highlightColor = ColorRow(*color).light;
    }
    if (mirrorMaterial) originalColor = mirrorMaterial->Colour("_Color", engine::Vec4{1});
    interpolatedColor = originalColor;
    interpolatedAdditiveIntensity = kRestIntensity;
    interpolatedStep = (engine::Vec3(highlightColor) - engine::Vec3(originalColor)) / kFlashSteps;
}

void ReflectionMirror::Step() {
    const bool inPlay = reflectionMirrorTransform && reflectionMirrorTransform->position().y > kPieceFloor;
    if (!inPlay)
        active = false;
    else if (!active && WakeFrame(world(), kWakeFrames))
        active = true;
    if (active) OfferAdjustment();
    Flash();
}

void ReflectionMirror::OfferAdjustment() {
    if (!levelBackend || levelBackend->adjustingMirror) return;
    if (!gameObjectManager || !gameObjectManager->characterTransform) return;
    const engine::Vec3 d =
        gameObjectManager->characterTransform->position() - reflectionMirrorTransform->position();
    const float s = glm::dot(d, d);
    if (s < kReachSquared) {
        characterCloseEnough = true;
        levelBackend->previousReflectionMirrorQuaternion = reflectionMirrorTransform->localRotation();
        levelBackend->nearestReflectionMirrorTransform = reflectionMirrorTransform;
        if (characterCanvas && characterCanvas->mirrorAdjustmentButtonTransform &&
            characterCanvas->mirrorAdjustmentButtonTransform->localScale().x < kButtonShownScale)
            ShowAdjustButton(true);
    } else if (s > kLeaveSquared && characterCloseEnough) {
        characterCloseEnough = false;
        ShowAdjustButton(false);
    }
}

// The adjust button takes the place of the skill and pause buttons while she stands at a mirror.
void ReflectionMirror::ShowAdjustButton(bool shown) {
    if (!characterCanvas) return;
    CharacterCanvas& c = *characterCanvas;
    if (c.mirrorAdjustmentButtonTransform)
        c.mirrorAdjustmentButtonTransform->SetLocalScale(engine::Vec3{shown ? 1.0f : 0.0f});
    for (engine::Ref<engine::Button>* button : {&c.pauseButton, &c.mysteriousProtectionButton,
                                                &c.energyTransformButton, &c.negativeEnergyImmunityButton})
        if (*button) (*button)->object().SetActive(!shown);
}

void ReflectionMirror::Flash() {
    if (animationState == 1) {
        interpolatedColor += engine::Vec4(interpolatedStep, 0);
        interpolatedAdditiveIntensity += interpolatedAdditiveIntensityIncreaseValue;
        if (interpolatedColor.x > highlightColor.x) {
            interpolatedColor = highlightColor;
            interpolatedAdditiveIntensity = kPeakIntensity;
            animationState = 2;
        }
    } else if (animationState == 2) {
        interpolatedColor -= engine::Vec4(interpolatedStep * 0.5f, 0);
        interpolatedAdditiveIntensity -= interpolatedAdditiveIntensityIncreaseValue * 0.5f;
        if (interpolatedColor.x < originalColor.x) {
            interpolatedColor = originalColor;
            interpolatedAdditiveIntensity = kRestIntensity;
            animationState = 0;
        }
    } else {
        return;
    }
    if (mirrorMaterial) {
        mirrorMaterial->SetColour("_Color", interpolatedColor);
        mirrorMaterial->SetNumber("_AdditiveIntensity", interpolatedAdditiveIntensity);
    }
}

void ReflectionMirror::TriggerEntered(const engine::Contact& contact) {
    if (!active || animationState == 1) return;
    if (!IsOneOf(contact.other->tag, &LightColorRow::beamTag)) return;
    animationState = 1;
    if (reflectionMirrorAudioSource) reflectionMirrorAudioSource->Play();
}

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
    const auto own = ColorOfTag(object().tag);
    if (!hit && own && contact.other->tag == ColorRow(*own).beamTag) {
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
    const engine::Vec3 camera = gameObjectManager->characterCameraTransform->euler();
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
