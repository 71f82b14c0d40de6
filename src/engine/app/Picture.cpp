#include "engine/app/Picture.h"

#include <GLES3/gl3.h>

#include <cstring>

#if HALVANE_HAS_GL_RENDERER
#include "engine/render/gl/EffectsPass.h"
#endif

namespace engine {

namespace {

std::vector<std::uint8_t> ReadFrame(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads the bottom row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> line(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = pixels.data() + row * y;
        std::uint8_t* bottom = pixels.data() + row * (height - 1 - y);
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
    return pixels;
}

/// The stand-in while no scene renderer is built in: the sky and nothing else.
class SkyPicture final : public Picture {
  public:
    void CaptureStep() override {}
    gl::FrameStats Draw(int width, int height, float) override {
        glViewport(0, 0, width, height);
        glClearColor(kSkyColour.x, kSkyColour.y, kSkyColour.z, kSkyColour.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return {};
    }
    std::vector<std::uint8_t> ReadPixels(int width, int height) const override {
        return ReadFrame(width, height);
    }
    bool drawsScene() const override { return false; }
};

#if HALVANE_HAS_GL_RENDERER
class ScenePicture final : public Picture {
  public:
    // Particles, trails and world sprites are drawn by a pass of their own over the scene's meshes.
    explicit ScenePicture(World& world) : renderer_(world) { renderer_.AddPass(gl::MakeEffectsPass(world)); }
    void CaptureStep() override { renderer_.CaptureStep(); }
    gl::FrameStats Draw(int width, int height, float alpha) override {
        return renderer_.Draw(width, height, alpha);
    }
    std::vector<std::uint8_t> ReadPixels(int width, int height) const override {
        return renderer_.ReadPixels(width, height);
    }
    bool drawsScene() const override { return true; }

  private:
    gl::Renderer renderer_;
};
#endif

}  // namespace

std::unique_ptr<Picture> MakePicture([[maybe_unused]] World& world) {
#if HALVANE_HAS_GL_RENDERER
    return std::make_unique<ScenePicture>(world);
#else
    return std::make_unique<SkyPicture>();
#endif
}

}  // namespace engine
