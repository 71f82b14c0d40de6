#include "engine/render/gl/EffectsGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/Object.h"

namespace engine::gl {

namespace {

// Below this a direction is taken as none (a still particle, a ribbon seen end on).
constexpr float kTiny = 1e-6f;
// A halo sits just behind its particle, so that the particle's core is drawn over it.
constexpr float kHaloBehind = 1e-3f;
// From the centre of a square to its corner, in sides (a little over the square root of a half, for safety).
constexpr float kSquareCorner = 1.42f;

float Additive(EffectBlend blend) {
    return blend == EffectBlend::Additive ? 1.0f : 0.0f;
}

Vec4 UvRect(const Sprite* sprite) {
    return sprite ? sprite->uvRect() : Vec4{0, 0, 1, 1};
}

std::shared_ptr<Image> Picture(const Sprite* sprite, const std::shared_ptr<Image>& fallback) {
    return sprite && sprite->image ? sprite->image : fallback;
}

/// The half axes of a camera-facing particle quad: turned by its rotation, or stretched along its motion.
void ParticleAxes(const ParticleView& p, const EffectLook& look, const EffectsView& view, float size, Vec3& x,
                  Vec3& y) {
    if (look.stretch > 0.0f) {
        const Vec3 toParticle = SafeNormalize(p.position - view.cameraPosition);
        const Vec3 onScreen = p.velocity - toParticle * glm::dot(p.velocity, toParticle);
        const float speed = glm::length(onScreen);
        if (speed > kTiny) {
            const Vec3 along = onScreen / speed;
            x = along * (0.5f * (size + speed * look.stretch));
            y = SafeNormalize(glm::cross(along, toParticle)) * (0.5f * size);
            return;
        }
    }
    const float turn = p.rotation * kDegToRad;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    x = (view.cameraRight * c + view.cameraUp * s) * (0.5f * size);
    y = (view.cameraUp * c - view.cameraRight * s) * (0.5f * size);
}

}  // namespace

void EffectsGeometry::Build(const EffectsRegistry& registry, const EffectsView& view,
                            const EffectDefaults& defaults, const PlaceTexture& place) {
    vertices_.clear();
    scratch_.clear();
    indices_.clear();
    batches_.clear();
    items_.clear();
    frustum_ = view.frustum;
    place_ = &place;
    AddEmitters(registry, view, defaults);
    AddTrails(registry, view, defaults);
    AddSprites(registry, view, defaults);
    SortAndBatch();
}

void EffectsGeometry::BeginItem(const std::shared_ptr<Image>& image, int sortingOrder, float distance) {
    open_ = (*place_)(image);
    items_.push_back({open_.texture, sortingOrder, distance, static_cast<std::uint32_t>(scratch_.size()), 0});
}

void EffectsGeometry::EndItem() {
    Item& item = items_.back();
    item.indexCount = static_cast<std::uint32_t>(scratch_.size()) - item.firstIndex;
    // Nothing seen, or a picture with nothing to show: its vertices stay unused.
    if (item.indexCount == 0 || item.texture == 0) {
        scratch_.resize(item.firstIndex);
        items_.pop_back();
    }
}

Vec4 EffectsGeometry::Look(Vec2 params) const {
    return {params, open_.layer, open_.sharp ? 1.0f : 0.0f};
}

bool EffectsGeometry::Seen(const Vec3* points, std::size_t count) const {
    if (!frustum_ || count == 0) return true;
    Bounds box{points[0], points[0]};
    for (std::size_t i = 1; i < count; ++i) box.Include(points[i]);
    return frustum_->Intersects(box);
}

void EffectsGeometry::Quad(const Vec3 corners[4], const Vec2 uvs[4], Vec4 color, Vec4 look) {
    if (!Seen(corners, 4)) return;
    PushQuad(corners, uvs, color, look);
}

void EffectsGeometry::PushQuad(const Vec3 corners[4], const Vec2 uvs[4], Vec4 color, Vec4 look) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color, look});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) scratch_.push_back(base + i);
}

void EffectsGeometry::AddEmitters(const EffectsRegistry& registry, const EffectsView& view,
                                  const EffectDefaults& defaults) {
    // Where the particles stand between the last two steps is the same for every view of a frame: the
    // water's mirrored picture and the screen's share it.
    const auto& emitters = registry.emitters();
    if (view.frame == 0 || view.frame != collectedFrame_ || collected_.size() != emitters.size()) {
        collected_.resize(emitters.size());
        for (std::size_t e = 0; e < emitters.size(); ++e) {
            collected_[e].clear();
            emitters[e]->Collect(view.alpha, collected_[e]);
        }
        collectedFrame_ = view.frame;
    }
    for (std::size_t e = 0; e < emitters.size(); ++e) {
        const ParticleEmitter* emitter = emitters[e];
        if (collected_[e].empty()) continue;
        particles_.assign(collected_[e].begin(), collected_[e].end());
        const EffectLook& look = emitter->look;
        const float distance = glm::distance(emitter->transform().position(), view.cameraPosition);
        if (look.blend == EffectBlend::Alpha) SortFarToNear(view.cameraPosition);
        // Where every quad of the emitter lies: a quad reaches no further from its particle than the
        // corner of a square of its size, stretched by the most any particle moves on the screen.
        Bounds reach;
        float largest = 0.0f;
        float fastest = 0.0f;
        for (const ParticleView& p : particles_) {
            reach.Include(p.position);
            largest = std::max(largest, p.size);
            fastest = std::max(fastest, glm::dot(p.velocity, p.velocity));
        }
        const auto draw = [&](float sizeShare, float opacity, const Vec4& uv, Vec2 lookParams,
                              const EffectLook& shape) {
            const float stretch = shape.stretch > 0.0f ? std::sqrt(fastest) * shape.stretch : 0.0f;
            const Vec3 margin{0.5f * (largest * sizeShare * kSquareCorner + stretch)};
            const Bounds all{reach.min - margin, reach.max + margin};
            // Wholly off the picture, or wholly on it: then no quad needs a test of its own.
            if (frustum_ && !frustum_->Intersects(all)) return;
            const Frustum* test = frustum_ && !frustum_->Encloses(all) ? frustum_ : nullptr;
            const Vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
            const Vec4 vertexLook = Look(lookParams);
            vertices_.reserve(vertices_.size() + 4 * particles_.size());
            scratch_.reserve(scratch_.size() + 6 * particles_.size());
            for (const ParticleView& p : particles_) {
                Vec3 x;
                Vec3 y;
                ParticleAxes(p, shape, view, p.size * sizeShare, x, y);
                // The quad's corners are its centre give or take each half axis: its box reaches the
                // sum of their lengths along every world axis.
                if (test &&
                    !test->Intersects(Bounds::FromCenterExtents(p.position, glm::abs(x) + glm::abs(y))))
                    continue;
                const Vec3 corners[4] = {p.position - x - y, p.position + x - y, p.position + x + y,
                                         p.position - x + y};
                PushQuad(corners, uvs, Vec4{Vec3(p.color), p.color.w * opacity}, vertexLook);
            }
        };
        if (look.halo > 0.0f) {
            BeginItem(defaults.particle, look.sortingOrder, distance + kHaloBehind);
            draw(look.halo, look.haloOpacity, Vec4{0, 0, 1, 1}, Vec2{1.0f, 0.0f}, EffectLook{});
            EndItem();
        }
        BeginItem(Picture(look.sprite.get(), defaults.particle), look.sortingOrder, distance);
        draw(1.0f, 1.0f, UvRect(look.sprite.get()), Vec2{Additive(look.blend), look.glow}, look);
        EndItem();
    }
}

void EffectsGeometry::SortFarToNear(Vec3 eye) {
    // Keys are sorted, earlier particles first among equals, and the views moved once after: a view is six
    // times the size of a key, and the order does not hang on how the sort treats ties.
    order_.clear();
    for (std::size_t i = 0; i < particles_.size(); ++i)
        order_.push_back({SquareDistance(particles_[i].position, eye), static_cast<std::uint32_t>(i)});
    std::sort(order_.begin(), order_.end(), [](const DepthKey& a, const DepthKey& b) {
        return a.squareDistance != b.squareDistance ? a.squareDistance > b.squareDistance : a.index < b.index;
    });
    sorted_.clear();
    for (const DepthKey& k : order_) sorted_.push_back(particles_[k.index]);
    particles_.swap(sorted_);
}

void EffectsGeometry::AddTrails(const EffectsRegistry& registry, const EffectsView& view,
                                const EffectDefaults& defaults) {
    for (const Trail* trail : registry.trails()) {
        pieces_.clear();
        trail->Collect(view.alpha, pieces_);
        if (pieces_.empty()) continue;
        const EffectLook& look = trail->look;
        const Vec4 uv = UvRect(look.sprite.get());
        BeginItem(Picture(look.sprite.get(), defaults.ribbon), look.sortingOrder,
                  glm::distance(pieces_.back().front().position, view.cameraPosition));
        const Vec4 vertexLook = Look(Vec2{Additive(look.blend), look.glow});
        for (const auto& piece : pieces_) {
            if (frustum_) {
                // The ribbon reaches half its width either side of its points.
                Bounds box{piece.front().position, piece.front().position};
                float reach = 0.0f;
                for (const TrailVertex& v : piece) {
                    box.Include(v.position);
                    reach = std::max(reach, 0.5f * v.width);
                }
                box.min -= Vec3(reach);
                box.max += Vec3(reach);
                if (!frustum_->Intersects(box)) continue;
            }
            const auto base = static_cast<std::uint32_t>(vertices_.size());
            Vec3 side{0.0f};
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const TrailVertex& v = piece[i];
                const Vec3 ahead = piece[std::min(i + 1, piece.size() - 1)].position;
                const Vec3 behind = piece[i == 0 ? 0 : i - 1].position;
                const Vec3 tangent = SafeNormalize(ahead - behind);
                const Vec3 across = glm::cross(tangent, SafeNormalize(v.position - view.cameraPosition));
                // Seen end on the ribbon has no side; keep the last one rather than fold it to a line.
                if (glm::length(across) > kTiny) side = glm::normalize(across);
                const Vec3 half = side * (0.5f * v.width);
                const float u = glm::mix(uv.x, uv.z, v.along);
                vertices_.push_back({v.position - half, {u, uv.w}, v.color, vertexLook});
                vertices_.push_back({v.position + half, {u, uv.y}, v.color, vertexLook});
            }
            for (std::uint32_t i = 0; i + 1 < piece.size(); ++i) {
                const std::uint32_t a = base + 2 * i;
                for (std::uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2}) scratch_.push_back(k);
            }
        }
        EndItem();
    }
}

void EffectsGeometry::AddSprites(const EffectsRegistry& registry, const EffectsView& view,
                                 const EffectDefaults& defaults) {
    for (const WorldSprite* sprite : registry.sprites()) {
        const SpriteQuad q = sprite->Quad(view.alpha, view.cameraRight, view.cameraUp);
        if (q.color.w <= 0.0f) continue;
        const EffectLook& look = sprite->look;
        BeginItem(Picture(look.sprite.get(), defaults.white), look.sortingOrder,
                  glm::distance(sprite->Center(view.alpha), view.cameraPosition));
        Quad(q.corners, q.uvs, q.color, Look(Vec2{Additive(look.blend), look.glow}));
        EndItem();
    }
}

void EffectsGeometry::SortAndBatch() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    for (const Item& item : items_) {
        if (batches_.empty() || batches_.back().texture != item.texture)
            batches_.push_back({item.texture, static_cast<std::uint32_t>(indices_.size()), 0});
        indices_.insert(indices_.end(), scratch_.begin() + item.firstIndex,
                        scratch_.begin() + item.firstIndex + item.indexCount);
        batches_.back().indexCount += item.indexCount;
    }
}

}  // namespace engine::gl
