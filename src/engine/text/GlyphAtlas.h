#pragma once
/// Rasterised glyphs packed into shared atlas pages.
///
/// A page only ever gains glyphs, so the texture coordinates a layout holds stay valid for as long as it
/// holds the page. All glyphs of one layout sit on one page: when the open page cannot take them, a fresh
/// page is opened for that layout and for those after it, and the old one lives on with the layouts that
/// use it. A page is a coverage picture: one byte a pixel, in our copy and in the driver's.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/Fonts.h"

namespace engine::text {

struct GlyphKey {
    FontId font = kNoFont;
    std::uint32_t glyph = 0;
    std::uint16_t pixels = 0;  // pixels per em
    bool operator==(const GlyphKey&) const = default;
};

/// Where a glyph's picture sits on the page and how it hangs from the pen position (pixels, y down).
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;  // bitmap's left edge right of the pen, top edge above the baseline
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(FontSet& fonts) : fonts(fonts) {}

    /// Makes sure every key has its picture on one page; fills `out` (one entry per key) and returns the
    /// page.
    std::shared_ptr<Image> Place(const std::vector<GlyphKey>& keys, std::vector<AtlasGlyph>& out);

  private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& k) const {
            return (std::size_t(k.font) << 56) ^ (std::size_t(k.pixels) << 32) ^ k.glyph;
        }
    };

    /// Puts one glyph on the open page; false when it does not fit.
    bool Add(const GlyphKey& key, AtlasGlyph& placed);
    void OpenPage(int size);

    FontSet& fonts;
    std::shared_ptr<Image> page;
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> onPage;
    // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int pagesOpened = 0;
};

}  // namespace engine::text
