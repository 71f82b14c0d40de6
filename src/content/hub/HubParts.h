#pragma once
/// The topics the hub world is built from, each in its own file, and the few helpers they share.
///
/// `BuildHubWorld` calls them in this order; later topics may look up what earlier ones made (the girl's
/// head bone for her hat, the mirrors for their banner template, the camera for its particles).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace content::hub {

void BuildSky(engine::World& world);     // HubSky.cpp: "Sky", "Directional Light", "AdditionalLight"
void BuildWater(engine::World& world);   // HubWater.cpp: "WaterSurface", "Ground" and its fence
void BuildCamera(engine::World& world);  // HubCamera.cpp: the camera, its helpers and the post effects
void BuildGirl(engine::World& world);    // HubGirl.cpp: "Character" and everything on her
void BuildTwin(engine::World& world);    // HubGirl.cpp: "TransparentCharacter", her see-through twin
/// A baked sound of assets/sounds, decoded once for the whole run (HubSounds.cpp).
std::shared_ptr<engine::AudioClip> SharedClip(const char* name);
void BuildMirrors(engine::World& world);  // HubMirrors.cpp: "Mirrors" and the seven of them
void BuildHolders(engine::World& world);  // HubHolders.cpp: pool groups, sprite holders, world canvas
void BuildSounds(engine::World& world);   // HubSounds.cpp: "Music", "Sounds/..." and the clips

/// The height of the water over the flat, where a thing laid on it shows half above and half mirrored.
inline constexpr float kWaterLine = 0.15f;

/// A lit surface of one colour as a designer picks it (sRGB hex).
std::shared_ptr<engine::Material> LitMaterial(const std::string& name, const char* hex, float rim = 0.35f);
/// An unlit, self-lit surface (glow, glass).
std::shared_ptr<engine::Material> UnlitMaterial(const std::string& name, const char* hex);

/// The warm gold of energy and its sparks (#FFD66B).
inline constexpr engine::Vec4 kGold{1.0f, 0.839f, 0.42f, 1.0f};

/// The look most of the hub's motes share (HubSparks.cpp): sparkles that start between white and `tint`,
/// fade in and out over their life and are drawn added to what is behind them, with a glow. The caller
/// gives the shape, rate, life, speed and size.
engine::ParticleEmitter& AddSparks(engine::Object& object, std::uint64_t seed, engine::Vec4 tint, float glow,
                                   float fadeIn, float fadeOut);

/// The ribbon of light a figure leaves on a flight (HubCamera.cpp): `head` at the figure, `body` along it,
/// fading out in light-bridge cyan. The game switches it on for each flight.
void AddFlightTrail(engine::Object& object, engine::Vec4 head, engine::Vec4 body);

/// Creates `name` under `parent` (a root when null) at a local position.
engine::Object& Place(engine::World& world, const std::string& name, engine::Object* parent,
                      engine::Vec3 localPosition = engine::Vec3(0.0f));

}  // namespace content::hub
