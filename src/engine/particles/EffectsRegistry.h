#pragma once
/// The live effects of a world: every enabled particle emitter, trail and world sprite on an active object.
///
/// Effects join when enabled and leave when disabled (deactivation and destruction disable first), so
/// whatever is listed here is live and nothing inactive or destroyed is ever simulated or drawn.
///
/// Effects move at the end of each fixed step, after every component, delayed call and physics have placed
/// their objects: emitters advance their particles, trails record where their objects ended up, and all
/// three remember the pose of the step before. Drawing places everything between those two steps, so that
/// motion stays smooth at any display rate, and a headless run simulates exactly what a drawn one does.
///
/// The registry is created on first use. A game that first shows an effect from inside a world system
/// (a contact callback) should create it at start-up with `Of`, as making the effects pass does.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class ParticleEmitter;
class Trail;
class Transform;
class WorldSprite;

class EffectsRegistry final : public Service {
  public:
    /// The world's registry, made (and hooked into the end of the step) on first call.
    static EffectsRegistry& Of(World& world);

    const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }
    const std::vector<Trail*>& trails() const { return trails_; }
    const std::vector<WorldSprite*>& sprites() const { return sprites_; }

    void Join(ParticleEmitter& e) { JoinList(emitters_, &e); }
    void Join(Trail& t) { JoinList(trails_, &t); }
    void Join(WorldSprite& s);
    void Leave(ParticleEmitter& e) { LeaveList(emitters_, &e); }
    void Leave(Trail& t) { LeaveList(trails_, &t); }
    void Leave(WorldSprite& s);

    /// Advances every live effect by one step of `dt` seconds (the world does this itself each step).
    void EndOfStep(const World& world);

    /// A move of more than this in one step is taken as a jump (a teleport, a respawn) and drawn as a snap.
    static constexpr float kJumpDistance = 4.0f;
    /// Below this height an emitter is parked out of play (where pools keep what they hold): it stands still.
    static constexpr float kParkedBelow = -10.0f;

  private:
    template <class T>
    static void JoinList(std::vector<T*>& list, T* item);
    template <class T>
    static void LeaveList(std::vector<T*>& list, T* item);

    /// What a sprite's step reads first, kept packed beside the list (four to a cache line): a sprite at
    /// rest whose object stood still is passed over without a read of the sprite itself.
    struct SpriteStanding {
        std::uint64_t version = 0;
        std::uint32_t slot = 0;
        bool settled = false;  // both poses are the one at `version`: a capture would change nothing
    };
    void CaptureSprites(const World& world);

    std::vector<ParticleEmitter*> emitters_;
    std::vector<Trail*> trails_;
    std::vector<WorldSprite*> sprites_;
    std::vector<SpriteStanding> spriteStandings_;  // by the sprites' places in `sprites_`
    std::vector<ParticleEmitter*> walkEmitters_;
    std::vector<Trail*> walkTrails_;
    std::vector<WorldSprite*> walkSprites_;
    std::vector<std::uint32_t> walkSpriteIndices_;
};

/// Asks the memory for `count` cache lines from `at` on, without waiting for them.
inline void PrefetchLines(const void* at, int count) {
    const char* line = static_cast<const char*>(at);
    for (int i = 0; i < count; ++i) __builtin_prefetch(line + std::ptrdiff_t(64) * i);
}

/// Asks for what a step reads of an object's transform: its flags and its world version.
void PrefetchPose(const Transform& t);

/// The pose of an object at the last two steps, for drawing between them.
///
/// The two matrices take turns: a step that moves the object writes its pose over the older one, so a
/// capture writes one matrix and reads neither (the jump test reads the position kept beside the version).
/// While `still`, the older one is not looked at: the pose is the newer one at both steps. Placed at 32
/// bytes past a cache line (as the emitter places it), each matrix fills a line of its own.
struct alignas(32) EffectPose {
    // What a step reads first: whether the matrices need touching at all.
    /// The transform's world version that the newer pose was read at.
    std::uint64_t version = 0;
    std::uint32_t slot = 0;
    bool valid = false;
    /// Whether the pose of the step before is this step's: once so, a step in which the object did not
    /// move changes nothing.
    bool still = false;
    std::uint8_t newer = 0;  // which of `poses` is this step's
    /// Where this step's pose stands, for the jump test.
    Vec3 at{0.0f};
    alignas(32) Mat4 poses[2]{Mat4{1.0f}, Mat4{1.0f}};

    /// This step's pose, and the step before's.
    const Mat4& current() const { return poses[newer]; }
    const Mat4& previous() const { return still ? poses[newer] : poses[newer ^ 1]; }

    /// Takes the pose of this step; a first capture or a jump fills both, so nothing streaks.
    void Capture(const Mat4& world);
    /// Takes the pose of this step from `t`, reading its world matrix only if it was composed anew since the
    /// last capture: most effects stand on objects that did not move, and their matrices are memory to fetch.
    void Capture(const Transform& t);
    /// As `Capture(t)`, but asks the world's table of versions first: a still object is not touched at all.
    void Capture(const World& world, const Transform& t);
    /// Whether the object is where `current` has it, from the world's table.
    bool StillIn(const World& world) const { return valid && world.StillSince(slot, version); }
    /// Forgets the pose: the next capture fills both, so that the next frame draws exactly where it is.
    /// `objectSlot` is the effect's object's slot in the world (`id().index`), for its table of versions.
    void Reset(std::uint32_t objectSlot) {
        valid = false;
        version = 0;
        slot = objectSlot;
    }
    /// The pose between the two steps (positions lerped, axes blended), exact at 0 and 1.
    Mat4 At(float alpha) const;
};

template <class T>
void EffectsRegistry::JoinList(std::vector<T*>& list, T* item) {
    for (T* t : list)
        if (t == item) return;
    list.push_back(item);
}

template <class T>
void EffectsRegistry::LeaveList(std::vector<T*>& list, T* item) {
    // Order is kept, so that simulation and drawing go in the same order on every run.
    std::erase(list, item);
}

}  // namespace engine
