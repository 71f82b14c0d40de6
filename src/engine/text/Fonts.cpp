/*
 * Finds the font files of each family at construction and hands out numbered faces that open when
 * first asked about a character, a size or a metric. The constructor walks a static table, looks
 * each file up in the given folders and stores the resulting ids by family and weight. Choosing a
 * face for a character reads those ids and asks the faces in turn, which may open several of them.
 * The faces belong to the FreeType library handle of the set, so they must be gone before it is
 * released.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <filesystem>

#include "engine/scene/Error.h"

namespace engine::text {

namespace {

// The package names appear in the text of the missing-file error and play no part in the search.
constexpr const char* kCorePackage = "fonts-noto-core";
constexpr const char* kCjkPackage = "fonts-noto-cjk";
constexpr const char* kIconPackage = "fonts-fork-awesome";

/// Where a family's files are. Alternatives are tried in order; the first is the one named when all are
/// missing. A family without its own bold draws bold text with its regular face.
struct FamilyFiles {
    Family family;
    std::vector<const char*> regular;
    std::vector<const char*> bold;
    const char* package;
    // Selects a face inside a collection file; the single-face files keep 0.
    int faceIndex = 0;
    bool required = true;  // the game cannot start without it
};

// The collection's faces are, in order, Japanese, Korean, simplified Chinese, traditional Chinese, Hong Kong.
constexpr int kCjkJapaneseFace = 0;
constexpr int kCjkKoreanFace = 1;
constexpr int kCjkTraditionalFace = 3;

// Built once, on the first call. The order of the rows sets the order in which ids are given out
// and which missing required family is reported first.
const std::vector<FamilyFiles>& FamilyTable() {
    static const std::vector<FamilyFiles> table = {
        {.family = Family::Sans,
         .regular = {"NotoSans-Regular.ttf"},
         .bold = {"NotoSans-Bold.ttf"},
         .package = kCorePackage},
        {.family = Family::Arabic,
         .regular = {"NotoSansArabic-Regular.ttf"},
         .bold = {"NotoSansArabic-Bold.ttf"},
         .package = kCorePackage},
        {.family = Family::Devanagari,
         .regular = {"NotoSansDevanagari-Regular.ttf"},
         .bold = {"NotoSansDevanagari-Bold.ttf"},
         .package = kCorePackage},
        // The sans Thai keeps the looped letters readers expect and places stacked marks cleanly.
        {.family = Family::Thai,
         .regular = {"NotoSansThai-Regular.ttf", "NotoLoopedThai-Regular.ttf"},
         .bold = {"NotoSansThai-Bold.ttf", "NotoLoopedThai-Bold.ttf"},
         .package = kCorePackage},
        {.family = Family::Japanese,
         .regular = {"NotoSansCJK-Regular.ttc"},
         .bold = {"NotoSansCJK-Bold.ttc"},
         .package = kCjkPackage,
         .faceIndex = kCjkJapaneseFace},
        {.family = Family::Korean,
         .regular = {"NotoSansCJK-Regular.ttc"},
         .bold = {"NotoSansCJK-Bold.ttc"},
         .package = kCjkPackage,
         .faceIndex = kCjkKoreanFace},
        {.family = Family::ChineseTraditional,
         .regular = {"NotoSansCJK-Regular.ttc"},
         .bold = {"NotoSansCJK-Bold.ttc"},
         .package = kCjkPackage,
         .faceIndex = kCjkTraditionalFace},
        {.family = Family::Symbols,
         .regular = {"NotoSansSymbols-Regular.ttf"},
         .bold = {"NotoSansSymbols-Bold.ttf"},
         .package = kCorePackage,
         .required = false},
        {.family = Family::Symbols2,
         .regular = {"NotoSansSymbols2-Regular.ttf"},
         .package = kCorePackage,
         .required = false},
        {.family = Family::Icons,
         .regular = {"forkawesome-webfont.ttf"},
         .package = kIconPackage,
         .required = false},
    };
    return table;
}

// Names are the outer loop, so a preferred name in the last folder beats an alternative in the
// first. An empty result means that no folder holds any of the names.
std::string FindFile(const std::vector<std::string>& folders, const std::vector<const char*>& names) {
    for (const char* name : names)
        for (const std::string& folder : folders) {
            std::filesystem::path p = std::filesystem::path(folder) / name;
            // With an error code, a folder that cannot be examined counts as not holding the file
            // instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
        }
    return {};
}

std::string MissingMessage(const FamilyFiles& f, const std::vector<std::string>& folders) {
    std::string where;
    for (const std::string& folder : folders) where += (where.empty() ? "" : ", ") + folder;
    return std::string("font file ") + f.regular.front() + " not found (searched " +
           (where.empty() ? std::string("no folders") : where) + "); install the Debian package " + f.package;
}

/// When the preferred family lacks a character, these are tried in this order.
constexpr Family kFallbackOrder[] = {Family::Sans,   Family::Symbols,    Family::Symbols2,
                                     Family::Arabic, Family::Devanagari, Family::Thai};

}  // namespace

Font::Font(FT_Library library, std::string path, int faceIndex)
    : library(library), path(std::move(path)), faceIndex(faceIndex) {}

Font::~Font() {
    if (hbFont) hb_font_destroy(hbFont);
    if (face) FT_Done_Face(face);
}

// Every accessor calls this first, and the face doubles as the flag for being open. After a
// failure it is null again, so the next use tries anew and throws again.
void Font::Open() {
    if (face) return;
    if (FT_New_Face(library, path.c_str(), faceIndex, &face) != 0) {
        face = nullptr;
        throw Error("cannot read font file " + path);
    }
    hb_face_t* hbFace = hb_ft_face_create_referenced(face);
    hbFont = hb_font_create(hbFace);
    // The HarfBuzz font keeps its own reference to this face, so ours can go at once.
    hb_face_destroy(hbFace);
    const int upem = static_cast<int>(face->units_per_EM);
    // One shaping unit equals one font unit: at 1000 units per em, an advance of half an em comes
    // out as 500, whatever pixel size the face was last given.
    hb_font_set_scale(hbFont, upem, upem);
}

bool Font::Has(char32_t cp) {
    Open();
    // Index 0 is the glyph for missing characters, so it means the font lacks this one.
    return FT_Get_Char_Index(face, cp) != 0;
}

// Each call returns the same face, so asking for another size changes it for earlier callers too.
// Set the size again before rasterising rather than keeping the pointer across calls.
FT_Face Font::SizedFace(int pixels) {
    Open();
    if (pixels != sizedPixels) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        sizedPixels = pixels;
    }
    return face;
}

hb_font_t* Font::Shaper() {
    Open();
    return hbFont;
}

float Font::UnitsPerEm() {
    Open();
    return static_cast<float>(face->units_per_EM);
}

float Font::Ascender() {
    Open();
    return static_cast<float>(face->ascender);
}

float Font::Descender() {
    Open();
    return static_cast<float>(face->descender);
}

FontSet::FontSet(const std::vector<std::string>& folders) : folders(folders) {
    // Zero is a valid id, so the zeroed array must be filled with the marker for absent families
    // first.
    for (auto& row : ids) row = {kNoFont, kNoFont};
    if (FT_Init_FreeType(&library) != 0) throw Error("cannot start the font rasteriser (FreeType)");
    try {
        for (const FamilyFiles& f : FamilyTable()) {
            const std::string regular = FindFile(folders, f.regular);
            const std::string bold = f.bold.empty() ? regular : FindFile(folders, f.bold);
            // An optional family needs both weights: if either is not found, both its slots stay
            // at `kNoFont`.
            if (regular.empty() || bold.empty()) {
                if (f.required) throw Error(MissingMessage(f, folders));
                continue;
            }
            auto& slot = ids[static_cast<int>(f.family)];
            fonts.push_back(std::make_unique<Font>(library, regular, f.faceIndex));
            slot[0] = static_cast<FontId>(fonts.size() - 1);
            // Equal paths share one face. With every file present, Sans gets ids 0 and 1 and
            // Arabic 2 and 3, while Symbols2, which lists no bold, has one id in both slots.
            if (bold == regular) {
                slot[1] = slot[0];
            } else {
                fonts.push_back(std::make_unique<Font>(library, bold, f.faceIndex));
                slot[1] = static_cast<FontId>(fonts.size() - 1);
            }
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        fonts.clear();
        FT_Done_FreeType(library);
        throw;
    }
}

FontSet::~FontSet() {
    // Members are destroyed after this body, which would be too late for the faces without an
    // explicit clear.
    fonts.clear();  // faces before the library that made them
    FT_Done_FreeType(library);
}

// The CJK family comes last, so a Han character with Sans preferred goes through the whole
// fallback list before the large collection is opened. Icons are considered only when passed as
// `preferred` or `cjk`.
FontId FontSet::Pick(char32_t cp, Family preferred, Family cjk, bool bold) {
    auto tryFamily = [&](Family family) {
        const FontId id = Find(family, bold);
        return id != kNoFont && fonts[id]->Has(cp) ? id : kNoFont;
    };
    if (FontId id = tryFamily(preferred); id != kNoFont) return id;
    for (Family family : kFallbackOrder)
        if (family != preferred)
            if (FontId id = tryFamily(family); id != kNoFont) return id;
    if (cjk != preferred) return tryFamily(cjk);
    return kNoFont;
}

// Does not check whether the family is in fact absent; it throws in either case, so call it after
// `Find` has returned `kNoFont`.
void FontSet::Missing(Family family) const {
    for (const FamilyFiles& f : FamilyTable())
        if (f.family == family) throw Error(MissingMessage(f, folders));
    throw Error("unknown font family");
}

}  // namespace engine::text
