#pragma once
/// Draws the world with OpenGL ES 3.0.
///
/// The renderer only reads the scene. After every step the loop calls `CaptureStep`, which remembers the
/// poses of what is drawn; `Draw` then places everything between the last two captured steps by `alpha`,
/// so that motion is smooth at any display rate (a jump such as parking or a respawn snaps instead).
/// It needs a current GL ES 3.0 context (the window's, or an offscreen one) for its whole life, and must be
/// destroyed before that context; without one, or when a shader does not build, it throws an
/// `engine::Error` with a plain message.
///
/// Each frame: cameras with a target texture draw first, then the screen's cameras by depth. A screen
/// camera above a `WaterSurface` first draws the mirrored world for it. Then come opaque meshes (sorted
/// so that identical ones are one instanced draw), blob shadows, the sky, transparent meshes far to near,
/// the passes, and the world interface; the screen interface goes over all of it in window pixels.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace engine::gl {

/// The parts of a frame that pass timing tells apart.
enum class FramePass {
    Targets,
    Reflection,
    Opaque,
    Sky,
    Transparent,
    Effects,
    WorldUi,
    Post,
    ScreenUi,
    Other,
    Count
};
constexpr std::size_t kFramePassCount = std::size_t(FramePass::Count);
const char* FramePassName(FramePass pass);

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Milliseconds spent in each part of the frame, filled only while pass timing is on.
    std::array<double, kFramePassCount> passMs{};
    /// The draw calls each part of the frame issued (always counted).
    std::array<int, kFramePassCount> passCalls{};
};

/// Time each part of every frame, waiting for the GL to finish between parts. For profiling only: the
/// waits themselves make the frame slower.
void SetPassTiming(bool on);

/// Extra drawing that a module adds to every camera's picture (particles, trails, world sprites).
class RenderPass {
  public:
    struct Context {
        Mat4 view;
        Mat4 projection;
        Vec3 cameraPosition;
        float alpha;        // interpolation share between the last two steps
        bool reflection;    // drawing the mirrored picture for the water
        Vec4 clipPlane;     // world-space plane to clip below (reflection only)
        FrameStats* stats;  // add the draw calls and triangles you issue
        /// Counts the frames from 1; the views of one frame share it. 0: not known, every view stands alone.
        std::uint64_t frame = 0;
    };
    virtual ~RenderPass() = default;
    /// Called once, with the GL context current.
    virtual void Initialize() {}
    /// Transparent geometry, after the opaque scene and before the world-space interface.
    virtual void DrawTransparent(const Context&) {}
    virtual void CaptureStep() {}
};

class Renderer {
  public:
    explicit Renderer(World& world);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void AddPass(std::unique_ptr<RenderPass> pass);
    void CaptureStep();
    FrameStats Draw(int widthPixels, int heightPixels, float alpha);
    /// What the last `Draw` issued.
    const FrameStats& lastStats() const;
    /// The last drawn frame, RGBA8, top row first.
    std::vector<std::uint8_t> ReadPixels(int widthPixels, int heightPixels) const;

    struct Impl;  // defined in RendererImpl.h, for the renderer's own files

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gl
