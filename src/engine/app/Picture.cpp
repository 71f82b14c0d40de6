#include "engine/app/Picture.h"

#include "engine/render/gl/EffectsPass.h"

namespace engine {

namespace {

class ScenePicture final : public Picture {
  public:
    // The particles, trails and world sprites are drawn by their own pass, after the scene's transparent
    // surfaces; without it none of them would ever reach the screen.
    explicit ScenePicture(World& world) : renderer_(world) { renderer_.AddPass(gl::MakeEffectsPass(world)); }
    void CaptureStep() override { renderer_.CaptureStep(); }
    gl::FrameStats Draw(int width, int height, float alpha) override {
        return renderer_.Draw(width, height, alpha);
    }
    std::vector<std::uint8_t> ReadPixels(int width, int height) const override {
        return renderer_.ReadPixels(width, height);
    }

  private:
    gl::Renderer renderer_;
};

}  // namespace

std::unique_ptr<Picture> MakePicture(World& world) {
    return std::make_unique<ScenePicture>(world);
}

}  // namespace engine
