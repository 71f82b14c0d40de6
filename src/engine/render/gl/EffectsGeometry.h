#pragma once
/// The vertices of one frame's effects, built on the CPU and grouped for drawing; no GL here.
///
/// `Build` turns every live particle, trail and world sprite of the world into quads and ribbons, sorts
/// them (sorting order, then far before near) and merges runs of the same texture into batches, each a
/// range of the index list. Pictures reach it as layers of shared textures (`PlaceTexture`), so that a
/// run of different pictures of one size is still one batch.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/render/Frustum.h"
#include "engine/render/Image.h"

namespace engine {
class EffectsRegistry;
}

namespace engine::gl {

struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    Vec4 look;  // x: additive share (0 or 1), y: glow, z: the picture's layer, w: 1 reads its top level only
};

/// Where a picture is found when drawn: a texture of one or more layers, as `TextureBanks` gives it.
struct PlacedPicture {
    std::uint32_t texture = 0;  // 0: nothing to show
    float layer = 0.0f;
    bool sharp = false;
};
using PlaceTexture = std::function<PlacedPicture(const std::shared_ptr<Image>&)>;

struct EffectBatch {
    std::uint32_t texture = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct EffectsView {
    Vec3 cameraPosition;
    Vec3 cameraRight;  // world directions of the screen's x and y
    Vec3 cameraUp;
    float alpha;
    /// What the picture shows; quads and ribbon pieces wholly outside it are left out. Null: keep all.
    const Frustum* frustum = nullptr;
    /// The frame drawn, the same for all its views (0: unknown): particles are placed once a frame.
    std::uint64_t frame = 0;
};

/// The pictures used where an effect names none.
struct EffectDefaults {
    std::shared_ptr<Image> particle;  // soft round glow
    std::shared_ptr<Image> ribbon;    // soft line for trails
    std::shared_ptr<Image> white;     // plain colour for sprites without a picture
};

class EffectsGeometry {
  public:
    void Build(const EffectsRegistry& registry, const EffectsView& view, const EffectDefaults& defaults,
               const PlaceTexture& place);

    const std::vector<EffectVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<EffectBatch>& batches() const { return batches_; }

  private:
    struct Item {
        std::uint32_t texture;
        int sortingOrder;
        float distance;
        std::uint32_t firstIndex;  // into scratch_
        std::uint32_t indexCount;
    };
    void AddEmitters(const EffectsRegistry& registry, const EffectsView& view,
                     const EffectDefaults& defaults);
    void AddTrails(const EffectsRegistry& registry, const EffectsView& view, const EffectDefaults& defaults);
    void AddSprites(const EffectsRegistry& registry, const EffectsView& view, const EffectDefaults& defaults);
    /// Where a see-through particle goes in its emitter's far-to-near order.
    struct DepthKey {
        float squareDistance;
        std::uint32_t index;
    };
    void Quad(const Vec3 corners[4], const Vec2 uvs[4], Vec4 color, Vec4 look);
    void PushQuad(const Vec3 corners[4], const Vec2 uvs[4], Vec4 color, Vec4 look);
    /// Orders `particles_` from far to near `eye`.
    void SortFarToNear(Vec3 eye);
    /// The look of the open item's vertices: blend and glow, and its picture's layer.
    Vec4 Look(Vec2 params) const;
    bool Seen(const Vec3* points, std::size_t count) const;
    void BeginItem(const std::shared_ptr<Image>& image, int sortingOrder, float distance);
    void EndItem();
    void SortAndBatch();

    std::vector<EffectVertex> vertices_;
    std::vector<std::uint32_t> scratch_;  // indices in the order items were built
    std::vector<std::uint32_t> indices_;  // in drawing order
    std::vector<EffectBatch> batches_;
    std::vector<Item> items_;
    // Kept from frame to frame, so that a steady frame asks for no memory.
    std::vector<ParticleView> particles_;
    // Every emitter's particles as placed for `collectedFrame_`, by the emitter's place in the registry.
    std::vector<std::vector<ParticleView>> collected_;
    std::uint64_t collectedFrame_ = 0;
    std::vector<ParticleView> sorted_;
    std::vector<DepthKey> order_;
    std::vector<std::vector<TrailVertex>> pieces_;
    const Frustum* frustum_ = nullptr;
    const PlaceTexture* place_ = nullptr;
    PlacedPicture open_;  // the picture of the item being built
};

}  // namespace engine::gl
