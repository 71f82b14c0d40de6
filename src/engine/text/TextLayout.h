#pragma once
/// Lays out text: shaping, font fallback by script, bidirectional order, wrapping and line information.
///
/// Layout happens at once on request, whatever the widget's scale. Right-to-left text that arrives already
/// joined and in display order (the game's own Arabic and Persian) is laid out left to right as given.
///
/// Fonts are the Noto families, picked per run of characters by script (Latin, Greek and Cyrillic share one
/// face; Arabic, Devanagari, Thai and the three CJK regions have their own), with a fallback through the
/// other faces for any character the chosen one lacks. Glyphs are rasterised at `fontSize × pixelScale`
/// pixels into shared atlas pages; quads stay in canvas units so a layout reads the same at any scale.
/// Shaped runs and rasterised glyphs are kept, so laying out a text seen before costs a few microseconds.
/// The engine is not thread-safe: lay out from the game's thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace engine::text {

enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Style {
    float fontSize = 32.0f;  // canvas units
    Align align = Align::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool bold = false;
    /// Pixels per canvas unit of the target: glyphs are rasterised at fontSize × this, so text stays sharp.
    float pixelScale = 1.0f;
    /// Lay out as given (no bidirectional reordering); for text that is already in display order.
    bool visualOrder = false;
    /// Which region's forms the Han characters take: "ja", "ko" or "zh-Hant". Empty guesses from the text
    /// (kana reads as Japanese, hangul as Korean, other Han as traditional Chinese).
    std::string language;
};

/// One glyph's quad, in canvas units relative to the box's top left (x right, y down).
struct Glyph {
    Vec2 min, max;  // box of the quad
    Vec2 uvMin, uvMax;
    std::uint32_t cluster = 0;  // byte index of the source character
};

struct Line {
    std::size_t firstCharacter =
        0;  // index (in UTF-16 code units, as widgets count) of the line's first character
    float top = 0, height = 0, width = 0;
    float left = 0;  // x of the line's start in the box, after alignment
};

struct Layout {
    std::shared_ptr<Image>
        atlas;  // white glyphs with coverage in alpha; shared by all text of a font size class
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;     // an empty text still reports one line
    Vec2 size{0};                // extent of the laid-out text
    Vec2 preferredSize{0};       // size unwrapped: what a layout element asks for
    bool missingGlyphs = false;  // a character no font could draw
};

class Engine {
  public:
    /// Fails with an `engine::Error` naming the font when a required font is missing.
    static Engine& Instance();
    /// A separate engine that finds its fonts only in `fontFolders` (the instance searches the system's).
    /// Throws like `Instance` when a required font is in none of them.
    static std::unique_ptr<Engine> Create(const std::vector<std::string>& fontFolders);
    /// The folders `Instance` searches, in order.
    static std::vector<std::string> SystemFontFolders();

    virtual ~Engine() = default;
    /// Lays out `utf8` in a box of `boxSize` canvas units (wrapping at its width when `style.wrap` and the
    /// width is above 0). "\n" ends a line; blanks at the end of a wrapped line take no width.
    virtual Layout LayoutText(const std::string& utf8, Vec2 boxSize, const Style& style) = 0;
    /// Lays out one icon of the icon font (social and interface symbols) by its code point, placed in the box
    /// like a one-character text. Fails with an `engine::Error` when the icon font is not installed.
    virtual Layout LayoutIcon(char32_t codePoint, Vec2 boxSize, const Style& style) = 0;
};

/// The right-to-left shaping routine: joins Arabic letters into presentation forms and returns each line
/// ("\n" separated) in display order for a left-to-right renderer.
///
/// Persian letters join too. Latin words and numbers inside keep their left-to-right order.
struct ArabicShaping {
    /// False drops the vowel marks.
    bool vowelMarks = false;
    /// Writes 0-9 as Arabic-Indic digits (the Persian forms when the text has Persian letters).
    bool hinduDigits = false;
};
std::string ShapeArabic(const std::string& utf8, ArabicShaping shaping);

}  // namespace engine::text
