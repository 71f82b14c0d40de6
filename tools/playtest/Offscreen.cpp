#include "Offscreen.h"

#include <GLES3/gl3.h>

#include <filesystem>

#include "Driver.h"
#include "engine/platform/ThreadCore.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace playtest {

Offscreen::Offscreen(engine::World& world, int width, int height) : width_(width), height_(height) {
    // The tool never opens a visible window, whatever display the machine has.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    try {
        window_ = std::make_unique<engine::Window>(engine::WindowOptions{
            .title = "playtest", .width = width, .height = height, .hidden = true, .resizable = false});
    } catch (const engine::StartupError& e) {
        throw CommandError(std::string("no offscreen GL ES 3.0 context: ") + e.what());
    }
    // Drawing waits for the driver's threads, as the game's loop does: kept on one core like the game's.
    engine::KeepThreadOnItsCore();
    picture_ = engine::MakePicture(world);
    picture_->CaptureStep();
}

Offscreen::~Offscreen() {
    picture_.reset();  // its GL objects go while the context is still there
    window_.reset();
}

engine::gl::FrameStats Offscreen::Draw() {
    window_->BeginFrame(engine::Letterbox::Fit(width_, height_, width_, height_));
    const engine::gl::FrameStats stats = picture_->Draw(width_, height_, 1.0f);
    glFinish();
    return stats;
}

void Offscreen::WritePng(const std::string& file) {
    const std::filesystem::path path(file);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const auto pixels = picture_->ReadPixels(width_, height_);
    if (!stbi_write_png(file.c_str(), width_, height_, 4, pixels.data(), width_ * 4))
        throw CommandError("cannot write " + file);
}

}  // namespace playtest
