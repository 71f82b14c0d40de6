#pragma once
/// GL drawing with no display: a hidden window of SDL's offscreen driver and the game's picture.

#include <memory>
#include <string>

#include "engine/app/Picture.h"
#include "engine/app/Window.h"

namespace playtest {

class Offscreen {
  public:
    /// Throws `CommandError` when no GL ES 3.0 context can be had.
    Offscreen(engine::World& world, int width, int height);
    ~Offscreen();

    void CaptureStep() { picture_->CaptureStep(); }
    /// Draws the last step, and waits until the drawing is done (so that timings are true).
    engine::gl::FrameStats Draw();
    void WritePng(const std::string& file);

  private:
    int width_, height_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Picture> picture_;
};

}  // namespace playtest
