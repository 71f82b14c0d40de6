#pragma once
/// Shapes runs of one font, direction and script with HarfBuzz, and remembers the results.
///
/// Results are in font units, so one shaped run serves every size; the layout scales them to canvas units.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Fonts.h"

using hb_buffer_t = struct hb_buffer_t;

namespace engine::text {

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;                    // index of the run's first character this glyph belongs to
    float advance = 0, offsetX = 0, offsetY = 0;  // font units, y up
};

/// Glyphs in visual order, left to right (a right-to-left run comes out already reversed).
struct ShapedRun {
    std::vector<ShapedGlyph> glyphs;
};

class Shaper {
  public:
    explicit Shaper(FontSet& fonts);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    /// `script` is an ISO 15924 tag such as 'Latn' (as a four-byte integer).
    std::shared_ptr<const ShapedRun> Shape(FontId font, const char32_t* text, std::size_t length,
                                           bool rightToLeft, std::uint32_t script);

  private:
    struct Key {
        FontId font;
        bool rightToLeft;
        std::uint32_t script;
        std::u32string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::u32string>()(k.text) ^ (std::size_t(k.font) << 1) ^ k.script ^
                   k.rightToLeft;
        }
    };

    FontSet& fonts;
    hb_buffer_t* buffer;
    std::unordered_map<Key, std::shared_ptr<const ShapedRun>, KeyHash> cache;
};

}  // namespace engine::text
