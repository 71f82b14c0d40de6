// Sprites of the effects pass drawn offscreen: pictures of one size share a texture and go in one call.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenGl.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/WorldSprite.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Pictures of one size share a texture, so sprites of alternating pictures, far to near, go in one call; each
// still shows its own picture, and one without mipmaps keeps its fine grain when drawn small, as a texture of
// its own would.
TEST(EffectsDrawing, AlternatingPicturesOfOneSizeGoInOneCallEachShowingItsOwn) {
    OffscreenGl gl;
    if (!gl.Open()) GTEST_SKIP() << "no offscreen GL ES 3.0 context: " << gl.error;

    World world;
    // A fine chequer without mipmaps: read from its top level it is black and white; averaged, it is grey.
    auto chequer = Image::Make(128, 128, "chequer");
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            std::uint8_t* p = chequer->at(x, y);
            p[0] = p[1] = p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = 255;
        }
    struct Piece {
        std::shared_ptr<Sprite> sprite;
        Vec3 at;
        float scale;
    };
    const Piece pieces[] = {
        {EffectSprite(EffectTexture::Ring), {-3.0f, 0.0f, 3.0f}, 1.0f},
        {EffectSprite(EffectTexture::SoftGlow), {-1.0f, 0.0f, 2.0f}, 1.0f},
        {EffectSprite(EffectTexture::Ring), {1.0f, 0.0f, 1.0f}, 1.0f},
        {EffectSprite(EffectTexture::SoftGlow), {3.0f, 0.0f, 0.0f}, 1.0f},
        {Sprite::Whole(chequer), {0.0f, -2.2f, -1.0f}, 0.3f},
    };
    for (const Piece& piece : pieces) {
        Object& o = world.Create("Piece");
        o.transform().SetPosition(piece.at);
        o.transform().SetLocalScale(Vec3{piece.scale});
        auto& sprite = o.Add<WorldSprite>(piece.sprite);
        sprite.billboard = true;
        sprite.look.blend = piece.sprite->image == chequer ? EffectBlend::Alpha : EffectBlend::Additive;
    }
    auto pass = gl::MakeEffectsPass(world);
    pass->Initialize();
    world.Step();

    const Vec3 eye{0.0f, 0.0f, -6.0f};
    const Mat4 view = glm::lookAtLH(eye, Vec3{0.0f, 0.0f, 0.0f}, kUp);
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(50.0f), float(kWidth) / kHeight, 0.1f, 200.0f);
    gl::FrameStats stats;
    const gl::RenderPass::Context context{view, projection, eye, 1.0f, false, Vec4{0.0f}, &stats};
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pass->DrawTransparent(context);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const auto pixels = gl.Read();
    const auto brightness = [&](Vec3 world) {
        const Vec4 clip = projection * view * Vec4(world, 1.0f);
        const int x = int((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
        const int y = int((0.5f - clip.y / clip.w * 0.5f) * kHeight);
        return pixels[(std::size_t(y) * kWidth + std::size_t(x)) * 4 + 1];
    };

    EXPECT_EQ(stats.drawCalls, 1) << "all of one size: one texture, one call";
    for (const Piece& piece : pieces) {
        if (piece.sprite->image == chequer) continue;
        const bool ring = piece.sprite == pieces[0].sprite;
        EXPECT_EQ(brightness(piece.at) < 60, ring) << "a ring is dark in its middle, a glow bright";
    }
    int black = 0, white = 0;
    for (float dx = -0.15f; dx <= 0.15f; dx += 0.01f) {
        const int v = brightness(pieces[4].at + Vec3{dx, 0.02f, 0.0f});
        black += v < 64;
        white += v > 192;
    }
    EXPECT_GT(black, 3) << "the chequer drawn small is grey, as if averaged by mipmaps";
    EXPECT_GT(white, 3);
}

}  // namespace
}  // namespace engine
