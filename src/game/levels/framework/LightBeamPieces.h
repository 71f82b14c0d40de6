#pragma once
/// The light-beam puzzles: emitters shoot a coloured beam (`LightBeam`, on the beam, the emitter's first
/// child), reflection mirrors bounce it and give it their colour (`ReflectionMirror`), coloured doors wear
/// down under beams of their colour (`ObstacleDoor`) and coloured ice cubes melt (`IceCube`).
///
/// Colours are tags ("RedLightBeam", "GreenReflectionMirror"...), and every colour test compares tags.
/// A beam flies at 6 a second without ray casts; it reflects only when its trigger meets a mirror's.
/// Transparent walls and transparent or organ obstacles stop it; plain rails let it through.
///
/// Beams, mirrors and doors wake up only on a frame whose count is a multiple of 180 (mirrors 120) while
/// they stand in a built partition, and sleep at once when they leave it or the level panel opens.

#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/States.h"

namespace engine {
class Trail;
class Slider;
class SoundSource;
class Material;
namespace physics {
class Body;
}
}  // namespace engine

namespace game {

class CharacterCanvas;
class GameObjectManager;
class LevelBackend;

/// The colours of one `LightColor`: the mirror's material, the emitter's glow and a hit's smoke use the
/// base colour; the beam's trail and the mirror's flash the light colour.
struct LightColorRow {
    LightColor color;
    const char* name;  // "Red", the start of every path and tag of the colour
    const char* beamTag;
    const char* mirrorTag;
    const char* doorTag;
    const char* cubeTag;
    engine::Vec4 base;
    engine::Vec4 light;
};

const LightColorRow& ColorRow(LightColor color);
/// The colour whose beam, mirror, door or cube tag this is, if any.
std::optional<LightColor> ColorOfTag(const std::string& tag);

/// The glow's alpha: the emitter glows at half strength.
inline constexpr float kGlowAlpha = 127.0f / 255.0f;

class LightBeam final : public engine::Component {
    ENGINE_COMPONENT(LightBeam)
  public:
    static constexpr float kSpeed = 6;
    static constexpr float kMaxRangeSquared = 625;       // 25 from the emitter
    static constexpr float kLeaveMirrorSquared = 0.25f;  // 0.5 past a reflection point
    static constexpr int kWakeFrames = 180;
    static constexpr float kTrailTime = 1.5f;

    CharacterCanvas* characterCanvas = nullptr;
    engine::Ref<engine::Transform> lightBeamEmitterTransform;
    engine::Trail* lightBeamTrailRenderer = nullptr;
    engine::SoundSource* lightBeamAudioSource = nullptr;

    engine::Vec3 incidenceVector{1, 1, 1};
    engine::Vec3 reflectionVector{1, 1, 1};
    engine::Vec3 incidencePosition{1, 1, 1};
    std::string originalTag;
    bool active = false;
    bool updatedIncidenceVector = true;
    bool resettingLightBeam = false;
    /// A door or cube was hit in this physics step: the beam goes back at its next step, so that the door,
    /// whose own contact call may come after the beam's, still sees the colour that hit it.
    bool resetAtNextStep = false;

    void Started() override;
    void Step() override;
    void TriggerEntered(const engine::Contact& contact) override { Hit(contact); }
    void TriggerStays(const engine::Contact& contact) override { Hit(contact); }
    void LateSetAttributes();
    void ResetLightBeam();
    void LateResetLightBeam();

  private:
    void Hit(const engine::Contact& contact);
    void TakeColor(LightColor color);
    void Smoke(LightColor color);
    engine::Vec3 Aim() const;
};

class ReflectionMirror final : public engine::Component {
    ENGINE_COMPONENT(ReflectionMirror)
  public:
    static constexpr int kWakeFrames = 120;
    static constexpr float kFlashSteps = 50;
    static constexpr float kRestIntensity = 0.75f;
    static constexpr float kPeakIntensity = 1;
    /// She is offered the adjust button within 2.5 of the mirror and loses it beyond 3.5.
    static constexpr float kReachSquared = 6.25f;
    static constexpr float kLeaveSquared = 12.25f;

    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    engine::Ref<engine::Transform> reflectionMirrorTransform;  // the placed mirror, two levels up
    engine::Material* mirrorMaterial =
        nullptr;  // shared by every mirror of the colour, so all flash together
    engine::SoundSource* reflectionMirrorAudioSource = nullptr;

    bool active = false;
    /// She is within reach and the adjust button is shown for this mirror.
    bool characterCloseEnough = false;
    engine::Vec4 originalColor{1};
    engine::Vec4 interpolatedColor{1};
    engine::Vec4 highlightColor{1};
    engine::Vec3 interpolatedStep{0};  // per-frame colour step of the flash
    float interpolatedAdditiveIntensity = kRestIntensity;
    float interpolatedAdditiveIntensityIncreaseValue = 0.005f;
    int animationState = 0;  // 0 at rest, 1 brightening, 2 fading back

    void Started() override;
    void Step() override;
    void TriggerEntered(const engine::Contact& contact) override;

  private:
    void Flash();
    void OfferAdjustment();
    void ShowAdjustButton(bool shown);
};

class ObstacleDoor final : public engine::Component {
    ENGINE_COMPONENT(ObstacleDoor)
  public:
    static constexpr int kWakeFrames = 180;
    static constexpr float kDamage = 34;
    static constexpr float kHitPause = 0.25f;
    static constexpr float kBarScale = 0.02f;

    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    engine::SoundSource* obstacleDoorAudioSource = nullptr;
    engine::Ref<engine::Transform> durabilityBarTransform;
    engine::Slider* durabilityBar = nullptr;

    float targetDurabilityBarValue = 100;  // set when placed, before start
    float durability = 100;                // what is left; the bar shows it as a share of the target
    bool active = false;
    bool hit = false;

    void Started() override;
    void Step() override;
    void TriggerEntered(const engine::Contact& contact) override { Hit(contact); }
    void TriggerStays(const engine::Contact& contact) override { Hit(contact); }
    void LateSetDurabilityBarValue();
    void LateResetState();
    bool gone() const { return durability <= 1; }

  private:
    void Hit(const engine::Contact& contact);
    void ShowDurability();
};

class IceCube final : public engine::Component {
    ENGINE_COMPONENT(IceCube)
  public:
    GameObjectManager* gameObjectManager = nullptr;
    engine::Ref<engine::Transform> iceCubeSpriteTransform;
    bool frozePosition = false;      // it has landed
    engine::Vec3 groundPosition{0};  // where it landed
    engine::Vec3 meltPosition{0};    // where it was when the beam melted it

    void Started() override;
    void Step() override;
    void ContactBegan(const engine::Contact& contact) override {
        Settle(contact);
        Land(contact);
    }
    void ContactStays(const engine::Contact& contact) override {
        Settle(contact);
        Land(contact);
    }
    /// The beam of its colour melts it: dropped far below its parent, shrunk to nothing, no more body.
    void Melt();

  private:
    void Land(const engine::Contact& contact);
    /// Physics never turns a body, so a cube come off a chute would rest on an edge of level ground;
    /// there it tips onto the face nearest the ground, as a real one does.
    void Settle(const engine::Contact& contact);
};

}  // namespace game
