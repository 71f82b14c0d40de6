#pragma once
/// Pictures in memory: what sprites, glyph atlases and baked textures are made of.
///
/// An `Image` is plain RGBA8 pixels, top row first, or, for a `coverage` picture (text), one byte a pixel:
/// the alpha of a picture white throughout, which the renderer samples as that. Whoever changes the pixels
/// bumps `version`, so the renderer knows to upload it again. A picture that nothing reads back once it is
/// drawn (read from a file, baked once) has a `reload`: its pixels are then held only until the renderer has
/// its own copy, and brought back by `reload` should another upload need them. A `Sprite` is a rectangle of
/// an image with a pivot and an optional nine-slice border; sprites are shared and outlive the widgets and
/// objects that show them.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA8, width * height * 4 (a coverage picture: * 1), top row first
    std::uint64_t version = 1;
    bool linearFiltering = true;
    bool repeat = false;
    bool mipmaps = false;
    /// Holds numbers (normals, masks, heights) rather than colours: sampled as stored, never decoded from
    /// sRGB.
    bool linearData = false;
    /// White with the alpha in `pixels`, one byte a pixel: a quarter of the memory, here and in the driver.
    bool coverage = false;
    std::string name;  // for messages
    /// Fills `pixels` again (width and height stay); empty for a picture whose pixels are always kept.
    std::function<void(Image&)> reload;

    static std::shared_ptr<Image> Make(int w, int h, std::string name = {}) {
        auto img = std::make_shared<Image>();
        img->width = w;
        img->height = h;
        img->pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
        img->name = std::move(name);
        return img;
    }
    std::uint8_t* at(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * (coverage ? 1 : 4)];
    }

    /// Before an upload: brings back pixels that were let go (or never read).
    void EnsurePixels() {
        if (pixels.empty() && reload) reload(*this);
    }
    /// After an upload: lets go of pixels that `reload` can bring back.
    void ReleasePixels() {
        if (reload) std::vector<std::uint8_t>().swap(pixels);
    }
};

/// A channel in [0, 1] (clamped) as the nearest of its 256 steps.
inline std::uint8_t UnitByte(float v) {
    return static_cast<std::uint8_t>(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct Sprite {
    std::shared_ptr<Image> image;
    // The sprite's rectangle in the image, in pixels from the top left.
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, from the bottom left
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain picture.
    Vec4 border{0};
    float pixelsPerUnit = 100.0f;
    std::string name;

    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Image> img, std::string name = {}) {
        auto s = std::make_shared<Sprite>();
        s->width = img->width;
        s->height = img->height;
        s->image = std::move(img);
        s->name = std::move(name);
        return s;
    }
    /// Texture coordinates of the rectangle: (u0, v0) top left, (u1, v1) bottom right.
    Vec4 uvRect() const {
        if (!image || image->width == 0 || image->height == 0) return {0, 0, 1, 1};
        return {float(x) / image->width, float(y) / image->height, float(x + width) / image->width,
                float(y + height) / image->height};
    }
};

}  // namespace engine
