// The beam: it flies from its emitter, bounces off mirrors taking their colour, and wears down doors and
// melts cubes of its own colour.

#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Contact.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/LightBeamShared.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using namespace beams;

namespace {

/// Tags that stop a beam without anything happening to them.
constexpr const char* kBlockingTags[] = {"TransparentWall", "TransparentObstacle", "OrganObstacle"};

/// The beam is out of play at or below this height.
constexpr float kBeamFloor = 0;

// Recolours every key but keeps each key's own alpha (w), so a trail that fades out along its
// length still fades after a colour change. A gradient without keys first gets one at 0, which
// takes its alpha from the colour passed in.
void SetTrailColor(engine::Trail* trail, engine::Vec4 color) {
    if (!trail) return;
    if (trail->colorGradient.keys.empty()) trail->colorGradient.keys.push_back({0, color});
    for (auto& key : trail->colorGradient.keys) key.color = {color.x, color.y, color.z, key.color.w};
}

}  // namespace

void LightBeam::Started() {
    characterCanvas = world().Find("Scripts").TryGet<CharacterCanvas>();
    if (engine::Object* emitter = object().parent()) lightBeamEmitterTransform = &emitter->transform();
    lightBeamTrailRenderer = object().TryGet<engine::Trail>();
    lightBeamAudioSource = object().TryGet<engine::SoundSource>();
    incidenceVector = reflectionVector = Aim();
    After(1.0f, &LightBeam::LateSetAttributes);
}

// The beam flies away from its emitter along the line between the two. If both stand on the same
// point the result is zero and the beam would not move, which is why ResetLightBeam puts it at
// local z 0.01 and not at the origin.
engine::Vec3 LightBeam::Aim() const {
    if (!lightBeamEmitterTransform) return engine::kForward;
    const engine::Vec3 d = transform().position() - lightBeamEmitterTransform->position();
    return glm::length(d) > 0 ? glm::normalize(d) : engine::Vec3{0};
}

// Remembers the tag the beam starts with: mirrors overwrite the tag later, and ResetLightBeam
// takes the first colour back from here. An object without a beam tag is left as it is.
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
    // Comes before the checks on active, so a reset that Hit asked for is carried out even if the
    // beam has just gone out of play.
    if (resetAtNextStep) {
        resetAtNextStep = false;
        ResetLightBeam();
    }
    if (!active || !lightBeamEmitterTransform) return;
    if (lightBeamEmitterTransform->position().y <= kPieceFloor || resettingLightBeam) return;

    transform().Translate(reflectionVector * kSpeed * world().dt());
    const engine::Vec3 beam = transform().position();
    // After a bounce the new incoming direction is measured from the path flown since the mirror.
    // Until the beam is far enough away Hit ignores contacts, so the same mirror cannot turn it
    // twice. The vector is not normalised; Hit normalises the reflection it makes from it.
    if (!updatedIncidenceVector) {
        const engine::Vec3 fromMirror = beam - incidencePosition;
        if (glm::dot(fromMirror, fromMirror) > kLeaveMirrorSquared) {
            incidenceVector = fromMirror;
            updatedIncidenceVector = true;
        }
    }
    // The range is the straight distance from the emitter, not the length of the path, so a beam
    // folded back by mirrors may fly further in all.
    const engine::Vec3 fromEmitter = beam - lightBeamEmitterTransform->position();
    if (glm::dot(fromEmitter, fromEmitter) > kMaxRangeSquared) {
        resettingLightBeam = true;
        ResetLightBeam();
    }
}

// The tag is the beam's colour for everyone else: doors compare it with their own, and Hit reads
// it again at the next target. Tag and trail therefore change together.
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
        // Relies on ColorOfTag knowing each tag that IsOneOf accepts as a mirror.
        TakeColor(*hitColor);
        updatedIncidenceVector = false;
        incidencePosition = transform().position();
        engine::Object* plane = contact.other->parent();
        const engine::Vec3 n = plane ? plane->transform().forward() : contact.other->transform().forward();
        const engine::Vec3 v = incidenceVector;
        // Turns round the part of v that lies along the mirror's normal. With v = (3, 0, 4) and n
        // = (0, 0, -1) the dot product is -4, so r = (3, 0, -4), normalised to (0.6, 0, -0.8). The
        // sign of n makes no difference, as n occurs twice.
        const engine::Vec3 r = v - 2.0f * glm::dot(v, n) * n;
        reflectionVector = glm::length(r) > 0 ? glm::normalize(r) : engine::Vec3{0};
        return;
    }
    const bool door = IsOneOf(tag, &LightColorRow::doorTag);
    const bool cube = IsOneOf(tag, &LightColorRow::cubeTag);
    if (door || cube) {
        // Holds the beam still and makes Hit ignore further contacts until LateResetLightBeam, so
        // one arrival counts once.
        resettingLightBeam = true;
        if (ColorOfTag(object().tag) != hitColor) {
            // The reset waits for the next step because it gives the beam its first tag back: a
            // door whose own Hit runs after this one must still read the colour that struck it.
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

// Callers have resettingLightBeam set before this runs, so the beam rests at its emitter until
// LateResetLightBeam a second later. The trail is cut to no length and cleared, or the jump back
// would draw a streak across the level.
void LightBeam::ResetLightBeam() {
    transform().SetLocalPosition({0, 0, 0.01f});
    if (lightBeamTrailRenderer) {
        lightBeamTrailRenderer->time = 0;
        lightBeamTrailRenderer->Clear();
    }
    if (IsOneOf(originalTag, &LightColorRow::beamTag)) TakeColor(*ColorOfTag(originalTag));
    After(1.0f, &LightBeam::LateResetLightBeam);
}

// Aims afresh, as the emitter may have turned since the last flight. Setting
// updatedIncidenceVector lets Hit accept contacts again even if the last flight ended just after a
// mirror.
void LightBeam::LateResetLightBeam() {
    incidenceVector = reflectionVector = Aim();
    if (lightBeamTrailRenderer) lightBeamTrailRenderer->time = kTrailTime;
    updatedIncidenceVector = true;
    resettingLightBeam = false;
}

}  // namespace game
