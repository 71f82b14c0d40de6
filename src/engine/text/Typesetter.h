#pragma once
/// Sets one paragraph (a text between line breaks): splits it into runs of one font, direction and script,
/// shapes them, finds where lines may break, wraps, and places each line's glyphs in visual order.
///
/// Everything here is in canvas units with y up from the baseline; the layout adds the line boxes and the
/// alignment.

#include <cstdint>
#include <memory>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "engine/text/Fonts.h"
#include "engine/text/Shaper.h"

namespace engine::text {

struct SetOptions {
    float fontSize = 32;
    bool bold = false;
    bool visualOrder = false;
    Family cjk = Family::ChineseTraditional;
    FontId forcedFont = kNoFont;  // draw everything with this face (icons)
};

struct PlacedGlyph {
    FontId font;
    std::uint32_t glyph;
    float x, y;               // pen position plus the shaper's offset, canvas units, y up
    std::uint32_t character;  // index of the paragraph's character it came from
};

struct SetLine {
    std::uint32_t first = 0, end = 0;  // characters of the paragraph on this line, trailing blanks included
    float width = 0;                   // without the trailing blanks
    std::vector<PlacedGlyph> glyphs;
};

class Typesetter {
  public:
    explicit Typesetter(FontSet& fonts);

    /// Sets `text` (one paragraph, no "\n"); then `Wrap` and `Place` read it.
    void Set(const char32_t* text, std::size_t length, const SetOptions& options);
    bool Missing() const { return missing; }
    /// Width of the paragraph on one line.
    float NaturalWidth() const;
    /// Line ranges when wrapped at `maxWidth` (one line, however long, when it is infinite).
    std::vector<SetLine> Wrap(float maxWidth);
    void Place(SetLine& line) const;

  private:
    struct Run {
        std::uint32_t start, end;
        FontId font;
        std::uint8_t level;
        std::uint32_t script;
        std::shared_ptr<const ShapedRun> shaped;
    };

    void ResolveLevels();
    void ResolveScriptsAndFonts(const SetOptions& options);
    void MakeRuns();
    void FindBreaks();
    float Width(std::uint32_t from, std::uint32_t to) const;
    std::uint32_t TrimTrailingBlanks(std::uint32_t from, std::uint32_t to) const;
    void SplitLongSegment(std::uint32_t from, std::uint32_t to, float maxWidth, std::vector<SetLine>& lines,
                          std::uint32_t& lineStart, float& lineWidth) const;

    FontSet& fonts;
    Shaper shaper;
    std::unique_ptr<icu::BreakIterator> lineBreaks, graphemes;
    SetOptions options;
    bool missing = false;

    std::vector<char32_t> text;        // as given, for break analysis
    std::vector<char32_t> shapeText;   // with controls made invisible, for shaping
    std::vector<std::uint8_t> levels;  // bidirectional embedding level per character
    std::vector<std::uint32_t> scripts;
    std::vector<FontId> fontOf;
    std::vector<float> advance;  // canvas units per character (a ligature's width goes to its first)
    std::vector<Run> runs;
    icu::UnicodeString utf16;
    std::vector<std::uint32_t> characterOfUnit;  // UTF-16 unit → character index
    struct Break {
        std::uint32_t at;
        bool hard;
    };
    std::vector<Break> breaks;  // where a line may (or must) end, ascending, the paragraph's end last
};

}  // namespace engine::text
