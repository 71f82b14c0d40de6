// The wing carousel, the choice of a wing set, the take-off with the wings fastened to the girl, and the
// unlocks that come with the character level.

#include <array>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingRefs.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/WingSetRows.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using namespace wings;

// SelectWings casts wingSetIndex to this, so the order here must match the rows of kWingSets.
enum class Skill { Dodge, Peace, Glide, Tornado, Flame, Divinity };

// Distance between neighbouring sets. Set i is in view when the carousel stands at 100 - 7i, so
// set 2 needs x = 86.
constexpr float kSetSpacing = 7;
constexpr float kCarouselX = 100, kCarouselY = 501, kCarouselZ = 11;
constexpr float kCarouselShare = 0.15f, kArrived = 0.1f;
constexpr float kSwipe = 20;
constexpr float kBob = 0.015f, kBobHeight = 0.2f;
const engine::Vec3 kTakeOffPoint{100, 505, 50};
const engine::Vec3 kFlameStart{100, 505, 53};

void SetOpacity(engine::Object* o, float alpha) {
    if (!o) return;
    if (auto* g = o->TryGet<engine::Group>()) g->SetOpacity(alpha);
}

bool ValidSet(int i) {
    return i >= 0 && i < kWingSetCount;
}

/// Puts one wing model under a parent at (±x, y, 0), unturned.
void Hang(engine::Transform* model, engine::Transform* parent, float x, float y) {
    if (!model || !parent) return;
    // The parent changes first and the local values are written after it, so the result is the
    // same whichever parent the model came from.
    model->object().SetParent(&parent->object());
    model->SetLocalPosition({x, y, 0});
    model->SetLocalRotation(engine::Quat{1, 0, 0, 0});
}

}  // namespace

// Hangs both wings of a set back on their own stand in the carousel, mirrored about its middle;
// the counterpart of what EquipWings does.
void FlyingSystem::StepToSet(int index) {
    if (!ValidSet(index)) return;
    const WingSetRow& row = kWingSets[index];
    GameObjectManager& g = *gameObjectManager;
    engine::Transform* set = Ptr((g.*row.set));
    Hang(Ptr((g.*row.left)), set, -row.restOffset.x, row.restOffset.y);
    Hang(Ptr((g.*row.right)), set, row.restOffset.x, row.restOffset.y);
}

void FlyingSystem::InputEvents() {
    const engine::Input& input = world().Service<engine::Input>();
    const auto hideInformation = [&] {
        // Tests the scale so that a long press hides the information once and not on every frame.
        // WingSetAnimation shows it again when the carousel is at rest.
        if (hud.wingSetStates && hud.wingSetStates->localScale().x > 0.1f) {
            ShowByScale(hud.wingSetStates, false);
            SetOpacity(Ptr(hud.wingsDescriptionBackground), 0);
        }
    };
    const auto stepBy = [&](int delta) {
        const int next = wingSetIndex + delta;
        // The carousel does not wrap round. At either end touchMoving stays false, so the same
        // press can still swipe the other way.
        if (!ValidSet(next)) return;
        wingSetIndex = next;
        targetWingSetPositionX = kCarouselX - kSetSpacing * static_cast<float>(wingSetIndex);
        UpdateWingSetInformation();
        // Blocks further steps until the pointer is released, so one press moves by one set at
        // most.
        touchMoving = true;
    };
    // A pointer on screen swipes the same way whether it is a finger or the mouse: the press remembers
    // where it went down, and a drag of 20 pixels one way shows the neighbouring set.
    if (input.pointerDown()) previousMousePositionX = input.pointerPosition().x;
    if (input.pointerHeld() && !touchMoving) {
        hideInformation();
        // Measured from where the press began. Pressed at 300 and dragged to 279, moved is -21 and
        // the next set comes: from set 2 to set 3, with the target at 79.
        const float moved = input.pointerPosition().x - previousMousePositionX;
        if (moved >= kSwipe)
            stepBy(-1);
        else if (moved <= -kSwipe)
            stepBy(1);
    }
    if (input.pointerUp()) touchMoving = false;
}

void FlyingSystem::WingSetAnimation() {
    GameObjectManager& g = *gameObjectManager;
    if (!g.wingSetsTransform) return;
    const engine::Vec3 target{targetWingSetPositionX, kCarouselY, kCarouselZ};
    engine::Transform& carousel = *g.wingSetsTransform;
    carousel.SetLocalPosition(engine::EaseToward(carousel.localPosition(), target, kCarouselShare));
    // While the carousel is still travelling, the information stays as it is and the set does not
    // bob.
    if (glm::length(carousel.localPosition() - target) >= kArrived) return;
    if (hud.wingSetStates && hud.wingSetStates->localScale().x < 0.9f) {
        ShowByScale(hud.wingSetStates, true);
        SetOpacity(Ptr(hud.wingsDescriptionBackground), 1);
    }
    if (!ValidSet(wingSetIndex)) return;
    engine::Transform* shown = Ptr((g.*kWingSets[wingSetIndex].set));
    if (!shown) return;
    engine::Vec3 p = shown->localPosition();
    p.y += wingSetfloatingSpeed;
    shown->SetLocalPosition(p);
    yValue = p.y;
    // The direction is set, not negated, so a set that is past the limit cannot flip back and
    // forth there. Rising from 0 in steps of 0.015, it turns at 0.21 and is at 0.195 one call
    // later.
    if (yValue > kBobHeight)
        wingSetfloatingSpeed = -kBob;
    else if (yValue < -kBobHeight)
        wingSetfloatingSpeed = kBob;
}

void FlyingSystem::UpdateWingSetInformation() {
    if (!ValidSet(wingSetIndex)) return;
    const WingSetRow& row = kWingSets[wingSetIndex];
    if (languages) {
        if (hud.wingsTitleText) hud.wingsTitleText->SetText(languages->*row.name);
        if (hud.wingsDescriptionText) hud.wingsDescriptionText->SetText(languages->*row.description);
    }
    // A row without an unlock field is free from the start; the others need their state to be
    // exactly 1.
    if (!row.unlocked || this->*row.unlocked == 1) {
        ShowByScale(hud.wingSetLock, false);
        ShowByScale(hud.selectWingsButton, true);
        return;
    }
    const int mode = attributes->platformMode;
    // Platform mode 1 has its own level column and higher modes share the other. Below 1 the
    // condition text is left unchanged.
    if (mode >= 1 && hud.wingSetConditionText)
        hud.wingSetConditionText->SetText("Lv. " + std::to_string(mode == 1 ? row.levelOne : row.levelLater));
    ShowByScale(hud.wingSetLock, true);
    ShowByScale(hud.selectWingsButton, false);
}

// Copies the chosen row into the flight's working values and prepares the set's skill. Only the
// index is checked here; for a locked set, UpdateWingSetInformation hides the select button.
void FlyingSystem::SelectWings() {
    if (!ValidSet(wingSetIndex)) return;
    GameObjectManager& g = *gameObjectManager;
    if (hud.wingsSelectionLayer) hud.wingsSelectionLayer->SetActive(false);
    if (g.wingBackgroundParticle) g.wingBackgroundParticle->SetActive(false);
    // Set 0 has no skill to trigger, so its button stays hidden.
    ShowByScale(hud.wingSkillButtonTransform, wingSetIndex != 0);

    const WingSetRow& row = kWingSets[wingSetIndex];
    characterWingSpeed = characterRegualrWingSpeed = row.flapSpeed;
    characterWingAngleUpperBound = row.upperAngle;
    characterWingAngleLowerBound = row.lowerAngle;
    characterMovementSpeed = row.moveSpeed;
    windForceResistanceValue = row.resistance;
    batteryCapacity = row.battery;
    // kKeep marks a column that does not apply to this set, and the earlier value then stays in
    // force.
    if (row.skillDuration != kKeep) wingSkillDuration = row.skillDuration;
    if (row.headRoom != kKeep) minimalUseableSkillPercentage = row.headRoom;

    const auto picture = [&](const std::shared_ptr<engine::Sprite>& sprite) {
        if (hud.wingSkillButtonImage) hud.wingSkillButtonImage->sprite = sprite;
    };
    switch (static_cast<Skill>(wingSetIndex)) {
        case Skill::Peace:
        case Skill::Divinity:
            picture(peaceSprite);
            if (g.peacefulStateWallTransform) g.peacefulStateWallTransform->object().SetActive(true);
            break;
        case Skill::Glide:
            picture(glidingSprite);
            break;
        case Skill::Tornado:
            picture(tornadoSprite);
            if (g.tornadoParticle) g.tornadoParticle->Play();
            break;
        case Skill::Flame:
            if (g.flameParticleTransform) {
                // Placed and shrunk to nothing before the emitter starts, so no flame shows at an
                // old place or size.
                g.flameParticleTransform->SetLocalPosition(kFlameStart);
                g.flameParticleTransform->SetLocalScale(engine::Vec3{0});
            }
            picture(flameSprite);
            if (g.flameParticle) g.flameParticle->Play();
            break;
        case Skill::Dodge:
            break;
    }
    // A row without a sound, or a clip that was not found, leaves the source with the clip it has.
    if (row.wingSound && wingSoundAudioSource && this->*row.wingSound)
        wingSoundAudioSource->clip = this->*row.wingSound;
    // Has to come after batteryCapacity is taken from the row, so that the flight starts with this
    // set's full charge.
    wingsBattery = batteryCapacity;
    attributes->cameraMode = CameraMode::WingsChosen;
}

// Moves the wing models from the carousel to the girl's wing pivots, so that they turn with the
// pivots. The reference point goes to the take-off point and the clouds start to stream before
// startFlying is raised.
void FlyingSystem::EquipWings() {
    GameObjectManager& g = *gameObjectManager;
    if (ValidSet(wingSetIndex)) {
        const WingSetRow& row = kWingSets[wingSetIndex];
        Hang(Ptr((g.*row.left)), Ptr(g.characterLeftWingPivotTransform), -row.flightOffset.x,
             row.flightOffset.y);
        Hang(Ptr((g.*row.right)), Ptr(g.characterRightWingPivotTransform), row.flightOffset.x,
             row.flightOffset.y);
    }
    if (g.characterFlyingReferenceTransform)
        g.characterFlyingReferenceTransform->SetLocalPosition(kTakeOffPoint);
    if (engine::Material* cloud = CloudMaterial()) cloud->SetNumber("_WaveSpeedY", kStreamingCloudSpeedY);
    if (g.cloudParticle) g.cloudParticle->Play();
    startFlying = true;
}

void FlyingSystem::UpdateWingStates() {
    const int mode = attributes->platformMode;
    if (mode < 1) return;
    const int level = attributes->characterLevel;
    engine::Preferences& preferences = world().Service<engine::Platform>().preferences();
    // Row 0 is skipped here and in InitializeAttributes. Every later row must have an unlock field
    // and a stored key, because both are used without a test.
    for (int i = 1; i < kWingSetCount; ++i) {
        const WingSetRow& row = kWingSets[i];
        // Passing over sets already unlocked means the preference is written once, at the moment
        // of unlocking. Nothing here takes an unlock back if the level is lower later.
        if (level < (mode == 1 ? row.levelOne : row.levelLater) || this->*row.unlocked == 1) continue;
        this->*row.unlocked = 1;
        preferences.SetInt(kWingSets[i].storedKey, 1);
    }
}

void FlyingSystem::InitializeAttributes() {
    engine::Preferences& preferences = world().Service<engine::Platform>().preferences();
    // A key never stored reads as 0, which leaves the set locked.
    for (int i = 1; i < kWingSetCount; ++i)
        this->*kWingSets[i].unlocked = preferences.GetInt(kWingSets[i].storedKey, 0);
    engine::World& w = world();
    const std::pair<const char*, std::shared_ptr<engine::Sprite> FlyingSystem::*> sprites[] = {
        {"LevelSprites/PeaceSprite", &FlyingSystem::peaceSprite},
        {"LevelSprites/GlidingSprite", &FlyingSystem::glidingSprite},
        {"LevelSprites/TornadoSprite", &FlyingSystem::tornadoSprite},
        {"LevelSprites/FlameSprite", &FlyingSystem::flameSprite},
    };
    for (const auto& [path, field] : sprites) {
        engine::Object* holder = w.TryFind(path);
        if (!holder) continue;
        // The sprite is shared, so holding it here keeps it alive after its holder object is
        // destroyed below.
        if (auto* image = holder->TryGet<engine::ImageWidget>()) this->*field = image->sprite;
        w.Destroy(*holder);
    }
    const auto source = [&](const char* path) -> engine::SoundSource* {
        engine::Object* o = w.TryFind(path);
        return o ? o->TryGet<engine::SoundSource>() : nullptr;
    };
    wingSoundAudioSource = source("LevelSounds/WingSounds");
    // The beat of each weight of wings: the light one is the source's own, the others are held beside it.
    const auto clip = [&](const char* path) -> std::shared_ptr<engine::AudioClip> {
        engine::SoundSource* s = source(path);
        return s ? s->clip : nullptr;
    };
    // Read before SelectWings puts another clip on this source; afterwards the light beat could
    // not be recovered from it.
    if (wingSoundAudioSource) lightWingSound = wingSoundAudioSource->clip;
    mediumWingSound = clip("LevelSounds/Clip-wing-medium");
    heavytWingSound = clip("LevelSounds/Clip-wing-heavy");
    dodgeSoundAudioSource = source("LevelSounds/DodgeSound");
    tornadoSoundAudioSource = source("LevelSounds/TornadoSound");
    flameSoundAudioSource = source("LevelSounds/FlameSound");
}

}  // namespace game
