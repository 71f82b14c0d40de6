#pragma once
/// A picture standing in the world at its object's pose: an energy piece, a star, a glint.
///
/// The quad lies in the object's local x-y plane and faces the object's −z, so a piece that flies toward
/// the camera along +z shows its face. Its size is the sprite's pixels over its pixels per unit, times the
/// object's scale; the sprite's pivot sits at the object's origin. In billboard mode the quad turns to face
/// the camera and keeps only the object's position and scale. Both sides are drawn.

#include <memory>

#include "engine/particles/EffectTypes.h"
#include "engine/particles/EffectsRegistry.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace engine {

/// Four corners (bottom left, bottom right, top right, top left as seen from the front) and their
/// texture coordinates, ready to draw.
struct SpriteQuad {
    Vec3 corners[4];
    Vec2 uvs[4];
    Vec4 color;
};

// Aligned to a cache line: a step that finds the object moved reads the component's own fields and the
// pose's head in the next line, and writes one of the pose's matrices, which fill the two lines after it.
class alignas(64) WorldSprite final : public Component {
    ENGINE_COMPONENT(WorldSprite)

  public:
    // Read by drawing only; ahead of the pose, which they bring to where its matrices fall on lines.
    Vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;

  private:
    EffectPose pose_;

  public:
    WorldSprite() { look.blend = EffectBlend::Alpha; }
    explicit WorldSprite(std::shared_ptr<Sprite> s) : WorldSprite() { look.sprite = std::move(s); }

    /// The sprite is `look.sprite`; blend, glow and sorting order come from `look` as well.
    EffectLook look;

    /// Width and height in world units at scale 1.
    Vec2 size() const;
    /// The quad as drawn `alpha` of the way between the last two steps; `cameraRight` and `cameraUp`
    /// (world directions of the screen's x and y) are used in billboard mode.
    SpriteQuad Quad(float alpha, Vec3 cameraRight, Vec3 cameraUp) const;
    /// The drawn centre, for sorting.
    Vec3 Center(float alpha) const;

    /// Takes this step's pose. Called by the registry.
    void Capture(const World& world);
    /// The cache lines a step reads of the sprite, and a call that asks for its object's transform: the
    /// registry calls both some sprites ahead.
    static constexpr int kStepLines = 2;
    void PrefetchStep(const World& world) const;
    /// The last two steps' poses, as the last capture left them.
    const EffectPose& pose() const { return pose_; }

    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
