/*
 * Keeps a sprite's pose from step to step and turns it into a textured quad for drawing. Steps
 * write the pose through `Capture`, while drawing reads it through `Center` and `Quad`, both of
 * which clamp `alpha` to 0..1 and so stay between the kept poses.
 */
#include "engine/particles/WorldSprite.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

void WorldSprite::Enabled() {
    EffectsRegistry::Of(world()).Join(*this);
    pose_.Reset(object().id().index);
    pose_.Capture(transform());
}

void WorldSprite::Disabled() {
    EffectsRegistry::Of(world()).Leave(*this);
}

void WorldSprite::Capture(const World& world) {
    pose_.Capture(world, transform());
}

void WorldSprite::PrefetchStep(const World& world) const {
    // A sprite that did not move reads nothing of its transform.
    if (!pose_.StillIn(world)) PrefetchPose(object().transform());
}

// A 256 by 128 pixel sprite at 100 pixels per unit measures 2.56 by 1.28. Without a sprite the
// quad is 1 by 1, and a zero or negative `pixelsPerUnit` counts as 100, which keeps the division
// valid.
Vec2 WorldSprite::size() const {
    const Sprite* s = look.sprite.get();
    if (!s) return Vec2{1.0f};
    const float ppu = s->pixelsPerUnit > 0.0f ? s->pixelsPerUnit : 100.0f;
    return Vec2{static_cast<float>(s->width), static_cast<float>(s->height)} / ppu;
}

Vec3 WorldSprite::Center(float alpha) const {
    return Vec3(pose_.At(std::clamp(alpha, 0.0f, 1.0f))[3]);
}

SpriteQuad WorldSprite::Quad(float alpha, Vec3 cameraRight, Vec3 cameraUp) const {
    const Mat4 frame = pose_.At(std::clamp(alpha, 0.0f, 1.0f));
    const Vec2 extent = size();
    const Vec2 pivot = look.sprite ? look.sprite->pivot : Vec2{0.5f};
    // With a pivot x of 0.25 and a width of 2, the quad runs from -0.5 to 1.5 around the origin.
    const float left = -pivot.x * extent.x;
    const float right = (1.0f - pivot.x) * extent.x;
    const float bottom = -pivot.y * extent.y;
    const float top = (1.0f - pivot.y) * extent.y;
    const Vec2 local[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};

    SpriteQuad q;
    if (billboard) {
        const Vec3 origin{frame[3]};
        // The camera axes carry no object scale, so it is applied here; in the other branch
        // `frame` brings it along.
        const Vec3 scale = transform().lossyScale();
        for (int i = 0; i < 4; ++i)
            q.corners[i] = origin + cameraRight * (local[i].x * scale.x) + cameraUp * (local[i].y * scale.y);
    } else {
        for (int i = 0; i < 4; ++i) q.corners[i] = Vec3(frame * Vec4(local[i], 0.0f, 1.0f));
    }

    // Texture rows run from the top: the quad's bottom edge takes v1.
    const Vec4 uv = look.sprite ? look.sprite->uvRect() : Vec4{0, 0, 1, 1};
    // Flipping swaps texture coordinates and leaves the corners alone, so an off-centre pivot
    // stays put.
    const float u0 = flipX ? uv.z : uv.x;
    const float u1 = flipX ? uv.x : uv.z;
    const float vTop = flipY ? uv.w : uv.y;
    const float vBottom = flipY ? uv.y : uv.w;
    q.uvs[0] = {u0, vBottom};
    q.uvs[1] = {u1, vBottom};
    q.uvs[2] = {u1, vTop};
    q.uvs[3] = {u0, vTop};
    q.color = color;
    return q;
}

}  // namespace engine
