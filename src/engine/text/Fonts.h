#pragma once
/// The fonts text is drawn with: where their files are, which one draws which character, and their faces
/// for shaping (HarfBuzz) and rasterising (FreeType).
///
/// A face opens on first use, so a text of one script never loads the large CJK collection.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;
using hb_font_t = struct hb_font_t;

namespace engine::text {

/// The families, one per script group. The three CJK regions are faces of one collection.
enum class Family : std::uint8_t {
    Sans,  // Latin, Greek, Cyrillic and the common punctuation
    Arabic,
    Devanagari,
    Thai,
    Japanese,
    Korean,
    ChineseTraditional,
    Symbols,
    Symbols2,
    Icons,
};
inline constexpr int kFamilyCount = 10;

/// Index of a face in the font set: family and weight together.
using FontId = std::uint8_t;
inline constexpr FontId kNoFont = 0xFF;

class Font {
  public:
    Font(FT_Library library, std::string path, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t cp);
    /// The FreeType face, sized to `pixels` per em for rasterising.
    FT_Face SizedFace(int pixels);
    /// The HarfBuzz font, scaled to font units (shaping results are scaled to canvas units afterwards).
    hb_font_t* Shaper();
    float UnitsPerEm();
    float Ascender();   // font units, positive up
    float Descender();  // font units, negative below the baseline

  private:
    void Open();

    FT_Library library;
    std::string path;
    int faceIndex;
    FT_Face face = nullptr;
    hb_font_t* hbFont = nullptr;
    int sizedPixels = 0;
};

class FontSet {
  public:
    /// Finds every font file in `folders`; throws `engine::Error` naming the file and its package when a
    /// required one is missing.
    explicit FontSet(const std::vector<std::string>& folders);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// The face of a family at a weight, or `kNoFont` when that family is not installed.
    FontId Find(Family family, bool bold) const { return ids[static_cast<int>(family)][bold ? 1 : 0]; }
    /// The first face that draws `codePoint`, trying `preferred` and then the other families in turn;
    /// `kNoFont` when none does. `cjk` is the family that stands for Han characters.
    FontId Pick(char32_t cp, Family preferred, Family cjk, bool bold);
    Font& Get(FontId id) { return *fonts[id]; }
    /// Throws `engine::Error` naming the file and its package, for a family that is not installed.
    [[noreturn]] void Missing(Family family) const;

  private:
    FT_Library library = nullptr;
    std::vector<std::string> folders;
    std::vector<std::unique_ptr<Font>> fonts;
    std::array<std::array<FontId, 2>, kFamilyCount> ids{};
};

}  // namespace engine::text
