#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

namespace engine::text {

namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestPage = 2048;  // 16 MB: as much as one layout may claim
// Empty pixels around each glyph, so that filtering never picks up a neighbour.
constexpr int kPadding = 1;

}  // namespace

void GlyphAtlas::OpenPage(int size) {
    // White everywhere with zero coverage: filtering at glyph edges then blends toward white, never grey.
    page = std::make_shared<Image>();
    page->width = page->height = size;
    page->coverage = true;
    page->pixels.assign(std::size_t(size) * std::size_t(size), 0);
    page->name = "text atlas " + std::to_string(++pagesOpened);
    onPage.clear();
    shelfX = shelfY = shelfHeight = 0;
}

bool GlyphAtlas::Add(const GlyphKey& key, AtlasGlyph& placed) {
    FT_Face face = fonts.Get(key.font).SizedFace(key.pixels);
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        placed = {};
        return true;  // an unreadable glyph draws as nothing
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    placed = {.width = w, .height = h, .left = face->glyph->bitmap_left, .top = face->glyph->bitmap_top};
    if (w == 0 || h == 0) return true;

    if (shelfX + w + kPadding > page->width) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (shelfX + w + kPadding > page->width || shelfY + h + kPadding > page->height) return false;
    placed.x = shelfX + kPadding;
    placed.y = shelfY + kPadding;
    shelfX += w + kPadding;
    shelfHeight = std::max(shelfHeight, h + kPadding);

    for (int row = 0; row < h; ++row) {
        const unsigned char* src = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
        std::copy(src, src + w, page->at(placed.x, placed.y + row));
    }
    return true;
}

std::shared_ptr<Image> GlyphAtlas::Place(const std::vector<GlyphKey>& keys, std::vector<AtlasGlyph>& out) {
    if (!page) OpenPage(kPageSize);
    out.assign(keys.size(), AtlasGlyph{});
    bool added = false;
    while (true) {
        const bool freshPage = onPage.empty();
        std::size_t i = 0;
        for (; i < keys.size(); ++i) {
            if (auto it = onPage.find(keys[i]); it != onPage.end()) {
                out[i] = it->second;
                continue;
            }
            if (!Add(keys[i], out[i])) break;
            onPage.emplace(keys[i], out[i]);
            added = true;
        }
        if (i == keys.size()) break;
        if (freshPage && page->width >= kLargestPage) {
            // A text too large for any page draws only the glyphs that fitted.
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.end(), AtlasGlyph{});
            break;
        }
        // This layout's glyphs go together onto a new page, a larger one if even an empty page was too small.
        OpenPage(freshPage ? page->width * 2 : std::max(kPageSize, page->width));
        out.assign(keys.size(), AtlasGlyph{});
        added = false;
    }
    if (added) ++page->version;
    return page;
}

}  // namespace engine::text
