#pragma once
/// What the loop and the playtest tool draw each frame: the world through the GL renderer.
///
/// A build that has no scene renderer yet still gets a picture, one that clears to the sky colour, so
/// that the window opens and the loop runs; `drawsScene` tells the two apart.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl/Renderer.h"

namespace engine {

/// The colour behind everything: the game's sky.
inline const Vec4 kSkyColour{0.55f, 0.75f, 0.93f, 1.0f};

class Picture {
  public:
    virtual ~Picture() = default;
    /// Remembers the poses of the step just run (called after every step).
    virtual void CaptureStep() = 0;
    /// Draws the frame `alpha` of the way from the previous step to the last one.
    virtual gl::FrameStats Draw(int widthPixels, int heightPixels, float alpha) = 0;
    /// The last drawn frame, RGBA8, top row first.
    virtual std::vector<std::uint8_t> ReadPixels(int widthPixels, int heightPixels) const = 0;
    virtual bool drawsScene() const = 0;
};

/// The picture of `world`; needs a current GL ES 3.0 context.
std::unique_ptr<Picture> MakePicture(World& world);

}  // namespace engine
