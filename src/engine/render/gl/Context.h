#pragma once
/// A GL ES 3.0 context without a visible window, for tests, screenshots and the playtest tool.
///
/// With SDL's offscreen video driver this gives Mesa's software renderer on a machine with no display.
/// By default it has no multisampling: the renderer then smooths edges in its last pass, which costs a
/// software renderer less than 4× samples.

#include <memory>

namespace engine::gl {

class OffscreenContext {
  public:
    /// Throws an `engine::Error` with a plain message when no GL ES 3.0 context can be had.
    OffscreenContext(int widthPixels, int heightPixels, int samples = 0);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Waits until GL has finished drawing (for timing).
    void Finish() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

}  // namespace engine::gl
