#pragma once
/// What the loop and the playtest tool draw each frame: the world through the GL renderer.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl/Renderer.h"

namespace engine {

class Picture {
  public:
    virtual ~Picture() = default;
    /// Remembers the poses of the step just run (called after every step).
    virtual void CaptureStep() = 0;
    /// Draws the frame `alpha` of the way from the previous step to the last one.
    virtual gl::FrameStats Draw(int widthPixels, int heightPixels, float alpha) = 0;
    /// The last drawn frame, RGBA8, top row first.
    virtual std::vector<std::uint8_t> ReadPixels(int widthPixels, int heightPixels) const = 0;
};

/// The picture of `world`; needs a current GL ES 3.0 context.
std::unique_ptr<Picture> MakePicture(World& world);

}  // namespace engine
