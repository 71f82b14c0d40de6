#pragma once
/// Emits and moves particles: sparks of a fountain, the glow of an energy piece, the swirl of a pad.
///
/// Playback: after `Play` an emitter waits `startDelay`, then emits for `duration` seconds, over again
/// while `looping`. It emits `rateOverTime` particles a second, spread evenly through each step, plus its
/// `bursts` at their times. `Stop` ends the emission and lets the live particles finish; `Clear` removes
/// them. `isPlaying` holds from `Play` until `Stop`, or until a one-shot emitter has emitted everything and
/// its last particle has died. `Pause` holds everything where it is, particles and playback alike, and the
/// next `Play` carries on from there instead of starting over.
///
/// Each particle takes its start values (life, speed, size, rotation, colour) from the emitter's own
/// `EffectRandom`, seeded from `randomSeed`, so that a run is the same every time; it is born at a point of
/// the `shape` and moves under its velocity, the gravity share, the extra velocity over its life, and the
/// speed curve. Colour, size and spin follow their curves over the particle's life.
///
/// Timing: the simulation runs in the fixed step (at the end of it, see `EffectsRegistry`), and drawing
/// places each particle between its last two states, so it moves smoothly at the display's rate while a
/// headless run simulates exactly the same particles. `Advance` is the step; `Collect` is what is drawn.
///
/// Space: in `Local` space particles live in the emitter's frame and move with it (a pad's swirl); in
/// `World` space they are left behind where they were born (a trail of sparks behind a moving piece).
/// A disabled emitter, or one on an inactive object, does nothing and holds no particles.

#include <cstdint>
#include <vector>

#include "engine/particles/EffectTypes.h"
#include "engine/particles/EffectsRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

enum class EmitterShapeKind : int { Point = 0, Sphere = 1, Cone = 2, Circle = 3, Box = 4 };
enum class SimulationSpace : int { Local = 0, World = 1 };

/// Where particles are born and which way they set off, in the emitter's frame.
///  - Point: at the centre, in random directions.
///  - Sphere: inside a ball of `radius` (only its outer `radiusThickness` share; 0 is the surface), outward.
///  - Cone: from a disc of `radius` facing +z, along +z, spread over `angle` degrees from the axis.
///  - Circle: on a disc of `radius` in the x-y plane, over `arc` degrees from +x toward +y, outward.
///  - Box: inside a box of `boxSize`, along +z.
struct EmitterShape {
    EmitterShapeKind kind = EmitterShapeKind::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;
    float angle = 25.0f;
    float arc = 360.0f;
    Vec3 boxSize{1.0f};
    /// Moves and turns the shape within the emitter's frame.
    Vec3 position{0.0f};
    Vec3 euler{0.0f};
    /// 0..1: blends each start direction toward a random one.
    float randomizeDirection = 0.0f;
};

/// A number of particles at once, at `time` seconds into the emission, repeated `cycles` times.
struct ParticleBurst {
    float time = 0.0f;
    FloatRange count{10.0f};
    int cycles = 1;
    float interval = 0.1f;
};

/// What a step moves of a particle, and no more: a level steps some fifteen hundred of them right after a
/// drawn frame has pushed them out of the caches. What drawing alone reads waits apart in its look; where
/// the particle stood and how old it was a step before follow from these and the step (see `Collect`).
struct Particle {
    Vec3 position{0.0f};  // in the simulation space
    float age = 0.0f;
    Vec3 velocity{0.0f};  // its own: start velocity plus gravity
    float lifetime = 1.0f;
    std::uint32_t look = 0;  // its entry in the emitter's looks, which stay put while particles move up
};
/// An emitter's particles, kept on the scene heap among the objects that a step walks with them.
using ParticleList = std::vector<Particle, scene_heap::Allocator<Particle>>;

/// What only drawing reads of a particle, picked at its birth.
struct alignas(32) ParticleLook {
    Vec4 color{1.0f};
    float size = 1.0f;
    float rotation = 0.0f;  // at birth, degrees about the line of sight; it turns on at `spin`
    float spin = 0.0f;      // degrees per second
};

/// One particle as it is drawn: world position, size and velocity, with every curve applied.
struct ParticleView {
    Vec3 position;
    Vec3 velocity;
    float size;
    float rotation;  // degrees
    Vec4 color;
};

// Aligned to a cache line, and laid out by what a step reads: a level steps a hundred emitters right after
// a drawn frame has emptied the caches, so every line counts. A live emitter's step reads the first four
// lines (the base's and the fields up to the pose's head, in about the order it reads them) and its
// particles; a parked one reads only the fourth, where `parkedVersion_` sits beside the pose's head. One
// that moved writes one of the pose's two matrices, each a line of its own right after. What only a death,
// a birth or drawing reads comes after.
class alignas(64) ParticleEmitter final : public Component {
    ENGINE_COMPONENT(ParticleEmitter)
    // ---- line 0, after the base: how the last step went, which drawing reads ----
    float lastMove_ = 0.0f;       // how long the last step moved the particles: 0 when it held them
    std::uint32_t bornFrom_ = 0;  // where the particles born in the last step begin

    // ---- line 1: playback ----
    // Seeding and the restart wait for the first step after `Play`, so that whoever made the emitter (a
    // clone is enabled at once) can still set its seed.
    bool seeded_ = false;
    bool restartPending_ = false;
    bool autoPlayPending_ = false;  // `playOnEnable` is read at the first step, after the maker set it
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;

  public:
    bool looping = true;

  private:
    ParticleList particles_;
    float playTime_ = 0.0f;
    float delay_ = 0.0f;
    float loopTime_ = 0.0f;  // seconds into the current loop of emission
    float rateDebt_ = 0.0f;  // particles owed by the rate, below one

  public:
    float duration = 5.0f;
    float rateOverTime = 10.0f;
    SimulationSpace space = SimulationSpace::Local;
    /// Share of the world's gravity (9.81 down) that pulls on the particles.
    float gravityModifier = 0.0f;

    // ---- line 2: motion ----
    /// Added to each particle's own velocity, in the simulation space, scaled by `velocityCurve`.
    Vec3 velocityOverLifetime{0.0f};
    FloatCurve velocityCurve{1.0f};
    /// Multiplies each particle's own velocity over its life (below 1: slowing down).
    FloatCurve speedOverLifetime{1.0f};
    std::vector<ParticleBurst> bursts;

  private:
    // ---- line 3: parking and the pose's head (its matrices follow, a line each) ----
    std::uint64_t parkedVersion_ = 0;  // the world version at which the emitter was last found parked
    EffectPose pose_;
    // ---- read by deaths, births and drawing only ----
    std::vector<std::uint32_t> freeLooks_;  // entries of `looks_` whose particles have died
    std::vector<int> burstsFired_;          // cycles of each burst fired in this loop
    std::vector<ParticleLook> looks_;
    EffectRandom random_{1};

  public:
    FloatRange rotationOverLifetime{0.0f};  // degrees per second, picked per particle
    // ---- the start of playing, and of each particle (read then only) ----
    FloatRange startDelay{0.0f};
    /// Plays from the first step after the emitter is enabled (read then, so it may be set after `Add`).
    bool playOnEnable = true;
    int maxParticles = 1000;
    EmitterShape shape;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};
    ColorRange startColor{Vec4{1.0f}};

    // ---- over life ----
    ColorGradient colorOverLifetime;    // multiplies the start colour
    FloatCurve sizeOverLifetime{1.0f};  // multiplies the start size

    EffectLook look;
    /// The seed of the emitter's random numbers; content gives each emitter its own.
    std::uint64_t randomSeed = 1;

    // ---- control ----
    /// Starts playing (from the beginning unless already playing); after `Pause`, carries on.
    void Play();
    /// Freezes the particles and the playback where they are, until `Play` (or `Stop`).
    void Pause();
    /// Ends the emission; live particles finish their lives.
    void Stop();
    /// Removes every live particle; playback goes on.
    void Clear();

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles, oldest first; `looks()[p.look]` is how one is drawn.
    const ParticleList& particles() const { return particles_; }
    const std::vector<ParticleLook>& looks() const { return looks_; }
    /// Seconds since `Play`, delay included.
    float playbackTime() const { return playTime_; }

    /// One simulation step: moves, ages and removes particles, then emits. Called by the registry.
    void Advance(float dt, const World& world);
    /// The cache lines of the emitter that every step reads, and a call that asks for what they point to
    /// (the object's transform, the first particles): the registry calls both some emitters ahead.
    static constexpr int kStepLines = 4;
    void PrefetchStep(const World& world) const;
    /// The live particles as drawn `alpha` of the way from the previous step to the last one.
    void Collect(float alpha, std::vector<ParticleView>& out) const;

    void Enabled() override;
    void Disabled() override;

  private:
    void MoveParticles(float dt);
    void RunEmission(float dt);
    /// Emission within [from, to) seconds of one loop; `stepStart` places that span inside the step.
    void EmitSpan(float from, float to, float stepStart, float dt);
    void EmitBursts(float from, float to, float stepStart, float dt);
    /// A particle born `birthShare` of the way through the step that is `dt` long.
    void Spawn(float birthShare, float dt);
    void SampleShape(Vec3& position, Vec3& direction);
    void Restart();
    void UpdatePlayingFlag();
    /// A paused step: every particle is drawn where it stands.
    void Hold();
    float ScaleFactor() const;
    /// How far the last step moved the particle at `index` (drawing takes it back off for the step before).
    Vec3 StepMove(const Particle& p, std::size_t index) const;
};

}  // namespace engine
