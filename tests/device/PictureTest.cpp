// The picture the game and the playtest tool draw each frame is the whole scene: meshes and the effects
// over them (particles, trails and world sprites), not the meshes alone.

#include <gtest/gtest.h>

#include "engine/app/Picture.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/WorldSprite.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Context.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

constexpr int kSize = 64;

TEST(GamePicture, DrawsTheWorldSpritesOfTheScene) {
    gl::OffscreenContext context{kSize, kSize};
    World world;
    Object& eye = world.Create("Eye");
    auto& camera = eye.Add<Camera>();
    camera.clear = ClearMode::Color;
    camera.clearColor = {0, 0, 0, 1};
    // A bright glow straight ahead, high above the ground as in a flight.
    Object& glow = world.Create("Glow");
    glow.transform().SetPosition({0, 500, 4});
    eye.transform().SetPosition({0, 500, 0});
    glow.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow)).color = {1, 1, 1, 1};
    glow.transform().SetLocalScale(Vec3(2.0f));
    world.Step();

    auto picture = MakePicture(world);
    picture->CaptureStep();
    picture->Draw(kSize, kSize, 1.0f);
    const auto pixels = picture->ReadPixels(kSize, kSize);
    const std::size_t centre = (std::size_t(kSize / 2) * kSize + kSize / 2) * 4;
    EXPECT_GT(pixels[centre], 150) << "the sprite in front of the camera is not drawn";
}

}  // namespace
