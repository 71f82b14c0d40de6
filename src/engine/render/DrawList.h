#pragma once
/// Flat, textured, coloured triangles: how the interface reaches the renderer.
///
/// The widget system fills one list for the screen (positions in screen pixels from the bottom left,
/// z unused) and one for widgets placed in the world (positions in world units). The renderer only
/// draws what it is given, in order; the list knows nothing of GL.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"

namespace engine {

struct UiVertex {
    Vec3 position;
    Vec2 uv;     // (0, 0) is the image's top left
    Vec4 color;  // straight (not premultiplied) RGBA, 0..1, sRGB-encoded like the image
};

struct UiDrawCommand {
    std::shared_ptr<Image> image;  // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Scissor rectangle in screen pixels (x0, y0, x1, y1) from the bottom left; ignored when !clipped.
    Vec4 clip{0};
    bool clipped = false;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    /// Appends a quad (corners in order bottom left, bottom right, top right, top left), merging it into
    /// the last command when image and clip agree.
    void AddQuad(const std::shared_ptr<Image>& image, const Vec3 corners[4], const Vec2 uvs[4], Vec4 color,
                 const Vec4* clip = nullptr) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
        const bool clipped = clip != nullptr;
        const Vec4 rect = clipped ? *clip : Vec4{0};
        if (commands.empty() || commands.back().image != image || commands.back().clipped != clipped ||
            (clipped && commands.back().clip != rect)) {
            commands.push_back({image, static_cast<std::uint32_t>(indices.size()), 0, rect, clipped});
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        commands.back().indexCount += 6;
    }
};

/// Implemented by the widget system; the renderer asks it for the lists of the frame it draws.
/// `alpha` (0..1) places the frame between the previous step and the last one.
class UiDrawSource : public Service {
  public:
    virtual void CollectWorld(UiDrawList& out, float alpha) = 0;
    virtual void CollectScreen(UiDrawList& out, float alpha) = 0;
};

}  // namespace engine
