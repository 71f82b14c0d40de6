// The text engine: paragraphs set by the typesetter are stacked into line boxes, aligned in the box, and
// their glyphs looked up in the atlas and turned into quads.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

// Glyphs larger than this are drawn from a picture of this size, scaled: a huge title would otherwise
// fill an atlas page with a few letters.
constexpr int kLargestGlyphPixels = 160;

bool IsKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

Family CjkFamily(const std::string& language, const std::vector<char32_t>& text) {
    if (language.rfind("ja", 0) == 0) return Family::Japanese;
    if (language.rfind("ko", 0) == 0) return Family::Korean;
    if (language.rfind("zh", 0) == 0) return Family::ChineseTraditional;
    if (std::any_of(text.begin(), text.end(), IsKana)) return Family::Japanese;
    if (std::any_of(text.begin(), text.end(), IsHangul)) return Family::Korean;
    return Family::ChineseTraditional;
}

/// Offset of a line or of the whole text inside the box: 0, half or all of the room left.
float Share(float room, int column) {
    return column == 0 ? 0.0f : column == 1 ? room * 0.5f : room;
}

int Column(Align a) {
    return static_cast<int>(a) % 3;
}
int Row(Align a) {
    return static_cast<int>(a) / 3;
}

class LayoutEngine final : public Engine {
  public:
    explicit LayoutEngine(const std::vector<std::string>& folders)
        : fonts(folders), atlas(fonts), typesetter(fonts) {}

    Layout LayoutText(const std::string& utf8, Vec2 boxSize, const Style& style) override {
        return Lay(DecodeUtf8(utf8), boxSize, style, kNoFont);
    }

    Layout LayoutIcon(char32_t codePoint, Vec2 boxSize, const Style& style) override {
        const FontId icons = fonts.Find(Family::Icons, /*bold=*/false);
        if (icons == kNoFont) fonts.Missing(Family::Icons);
        DecodedText text;
        text.codePoints = {codePoint};
        text.byteOffsets = {0};
        text.utf16Offsets = {0};
        text.utf16Length = codePoint >= 0x10000 ? 2 : 1;
        return Lay(text, boxSize, style, icons);
    }

  private:
    struct PlacedLine {
        std::uint32_t firstCharacter;  // UTF-16 units into the whole text
        std::size_t paragraphStart;    // code points into the whole text
        SetLine set;
    };

    Layout Lay(const DecodedText& text, Vec2 box, const Style& style, FontId forcedFont);
    /// The glyphs of the placed lines as quads from the atlas, on baselines `ascent` below their tops.
    void Emit(const std::vector<PlacedLine>& placed, const DecodedText& text, const Style& style,
              float ascent, Layout& out);

    FontSet fonts;
    GlyphAtlas atlas;
    Typesetter typesetter;
};

/// Arabic letters in their presentation forms were joined, and put in display order, by whoever wrote
/// them (the game's right-to-left routine): reordering them again would read them backwards.
bool HoldsPresentationForms(const std::vector<char32_t>& codePoints) {
    for (char32_t c : codePoints)
        if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF && c != 0xFEFF)) return true;
    return false;
}

Layout LayoutEngine::Lay(const DecodedText& text, Vec2 box, const Style& style, FontId forcedFont) {
    SetOptions options{.fontSize = style.fontSize,
                       .bold = style.bold,
                       .visualOrder = style.visualOrder || HoldsPresentationForms(text.codePoints),
                       .cjk = CjkFamily(style.language, text.codePoints),
                       .forcedFont = forcedFont};
    const float maxWidth = style.wrap && box.x > 0 ? box.x : std::numeric_limits<float>::infinity();

    Layout out;
    std::vector<PlacedLine> placed;
    float naturalWidth = 0;
    int paragraphs = 0;
    const auto& cps = text.codePoints;
    for (std::size_t start = 0;; ++paragraphs) {
        const std::size_t end =
            std::find(cps.begin() + std::ptrdiff_t(start), cps.end(), U'\n') - cps.begin();
        typesetter.Set(cps.data() + start, end - start, options);
        out.missingGlyphs = out.missingGlyphs || typesetter.Missing();
        naturalWidth = std::max(naturalWidth, typesetter.NaturalWidth());
        for (SetLine& line : typesetter.Wrap(maxWidth)) {
            typesetter.Place(line);
            const std::size_t first = start + line.first;
            placed.push_back(
                {first < cps.size() ? text.utf16Offsets[first] : text.utf16Length, start, std::move(line)});
        }
        if (end == cps.size()) break;
        start = end + 1;
    }
    ++paragraphs;

    Font& lineFont = fonts.Get(fonts.Find(Family::Sans, style.bold));
    const float ascent = style.fontSize * lineFont.Ascender() / lineFont.UnitsPerEm();
    const float lineHeight =
        style.fontSize * (lineFont.Ascender() - lineFont.Descender()) / lineFont.UnitsPerEm();
    const float pitch = lineHeight * style.lineSpacing;
    auto stackHeight = [&](std::size_t lines) {
        return lines == 0 ? 0.0f : lineHeight + pitch * float(lines - 1);
    };

    float width = 0;
    for (const PlacedLine& p : placed) width = std::max(width, p.set.width);
    out.size = {width, stackHeight(placed.size())};
    out.preferredSize = {naturalWidth, stackHeight(std::size_t(paragraphs))};

    const float top = Share(box.y - out.size.y, Row(style.align));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const float w = placed[i].set.width;
        out.lines.push_back({.firstCharacter = placed[i].firstCharacter,
                             .top = top + pitch * float(i),
                             .height = lineHeight,
                             .width = w,
                             .left = Share(box.x - w, Column(style.align))});
    }
    Emit(placed, text, style, ascent, out);
    return out;
}

void LayoutEngine::Emit(const std::vector<PlacedLine>& placed, const DecodedText& text, const Style& style,
                        float ascent, Layout& out) {
    const int pixels =
        std::clamp(static_cast<int>(std::lround(style.fontSize * style.pixelScale)), 1, kLargestGlyphPixels);
    const float unitsPerPixel = style.fontSize / float(pixels);
    std::vector<GlyphKey> keys;
    for (const PlacedLine& p : placed)
        for (const PlacedGlyph& g : p.set.glyphs) keys.push_back({g.font, g.glyph, std::uint16_t(pixels)});
    std::vector<AtlasGlyph> where;
    out.atlas = atlas.Place(keys, where);
    const float pageW = float(out.atlas->width), pageH = float(out.atlas->height);

    std::size_t k = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Line& line = out.lines[i];
        const float baseline = line.top + ascent;
        for (const PlacedGlyph& g : placed[i].set.glyphs) {
            const AtlasGlyph& a = where[k++];
            if (a.width == 0 || a.height == 0) continue;
            // Pen positions land on whole raster pixels of the box: every glyph then samples its picture at
            // the same phase, and a box placed on a pixel draws crisp.
            const Vec2 pen =
                glm::round(Vec2{line.left + g.x, baseline - g.y} / unitsPerPixel) * unitsPerPixel;
            Glyph q;
            q.min = pen + Vec2{float(a.left), -float(a.top)} * unitsPerPixel;
            q.max = q.min + Vec2{float(a.width), float(a.height)} * unitsPerPixel;
            q.uvMin = {float(a.x) / pageW, float(a.y) / pageH};
            q.uvMax = {float(a.x + a.width) / pageW, float(a.y + a.height) / pageH};
            const std::size_t c = placed[i].paragraphStart + g.character;
            q.cluster = c < text.byteOffsets.size() ? text.byteOffsets[c] : 0;
            out.glyphs.push_back(q);
        }
    }
}

}  // namespace

std::vector<std::string> Engine::SystemFontFolders() {
    return {"/usr/share/fonts/truetype/noto",
            "/usr/share/fonts/opentype/noto",
            "/usr/share/fonts/truetype/fork-awesome",
            "/usr/share/fonts-fork-awesome/fonts",
            "/usr/local/share/fonts",
            "/usr/share/fonts/truetype",
            "/usr/share/fonts/opentype"};
}

std::unique_ptr<Engine> Engine::Create(const std::vector<std::string>& fontFolders) {
    return std::make_unique<LayoutEngine>(fontFolders);
}

Engine& Engine::Instance() {
    // Built on first use; a failure (a missing font) throws here and is tried again on the next call.
    static std::unique_ptr<Engine> instance = Create(SystemFontFolders());
    return *instance;
}

}  // namespace engine::text
