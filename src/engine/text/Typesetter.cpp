#include "engine/text/Typesetter.h"

#include <fribidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

#include "engine/scene/Error.h"

namespace engine::text {

namespace {

/// The characters after which a line must break: line feed, vertical tab, form feed, carriage return,
/// next line, and the line and paragraph separators.
bool EndsALine(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// A line may overrun the box by this much (canvas units) and still count as fitting: rounding in the
// advances must not push a word that fits exactly onto the next line.
constexpr float kFitTolerance = 0.001f;
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsInvisible(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR ||
           u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c)) || IsInvisible(c);
}

/// Whether every character of a glyph's cluster is blank. The shaper drops a non-joiner and hands its
/// cluster to the letter beside it, so that letter's glyph can start at the invisible character.
bool BlankCluster(const std::vector<char32_t>& text, const ShapedRun& shaped, std::uint32_t start,
                  std::uint32_t end, std::uint32_t cluster) {
    std::uint32_t last = end - start;
    for (const ShapedGlyph& g : shaped.glyphs)
        if (g.cluster > cluster && g.cluster < last) last = g.cluster;
    for (std::uint32_t i = start + cluster; i < start + last; ++i)
        if (!IsBlank(text[i])) return false;
    return true;
}

bool IsMark(char32_t c) {
    const auto type = u_charType(static_cast<UChar32>(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

/// Puts the pieces of a line (each with its embedding `level`) from logical into display order: every
/// stretch at or above each level is reversed, from the highest level down to the lowest odd one.
template <class Piece>
void InDisplayOrder(std::vector<Piece>& pieces) {
    std::uint8_t highest = 0, lowestOdd = 0xFF;
    for (const Piece& p : pieces) {
        highest = std::max(highest, p.level);
        if (p.level & 1) lowestOdd = std::min(lowestOdd, p.level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level)
        for (std::size_t i = 0; i < pieces.size();) {
            if (pieces[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < pieces.size() && pieces[j].level >= level) ++j;
            std::reverse(pieces.begin() + std::ptrdiff_t(i), pieces.begin() + std::ptrdiff_t(j));
            i = j;
        }
}

std::uint32_t Tag(const char* name) {
    return (std::uint32_t(name[0]) << 24) | (std::uint32_t(name[1]) << 16) | (std::uint32_t(name[2]) << 8) |
           std::uint32_t(name[3]);
}

/// Kana and Han alternate in every Japanese sentence; one run for them keeps runs long and the cache small.
UScriptCode RunScript(UScriptCode s) {
    return s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA || s == USCRIPT_BOPOMOFO ? USCRIPT_HAN : s;
}

Family FamilyOf(UScriptCode s, Family cjk) {
    switch (s) {
        case USCRIPT_ARABIC:
            return Family::Arabic;
        case USCRIPT_DEVANAGARI:
            return Family::Devanagari;
        case USCRIPT_THAI:
            return Family::Thai;
        case USCRIPT_HAN:
        case USCRIPT_HANGUL:
            return cjk;
        default:
            return Family::Sans;
    }
}

using MakeBreakIterator = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

/// `make` (the line or the grapheme breaker) for text of any language; `what` names it in the error.
std::unique_ptr<icu::BreakIterator> MakeIterator(MakeBreakIterator make, const char* what) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(make(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it)
        throw Error(std::string("cannot create the ") + what + " breaker: " + u_errorName(status));
    return it;
}

}  // namespace

Typesetter::Typesetter(FontSet& fonts)
    : fonts(fonts),
      shaper(fonts),
      lineBreaks(MakeIterator(icu::BreakIterator::createLineInstance, "line")),
      graphemes(MakeIterator(icu::BreakIterator::createCharacterInstance, "grapheme")) {}

void Typesetter::Set(const char32_t* t, std::size_t length, const SetOptions& o) {
    options = o;
    missing = false;
    text.assign(t, t + length);
    // Tabs show as a blank; other controls (a lone carriage return) take no room and no glyph.
    shapeText = text;
    for (char32_t& c : shapeText)
        if (c == U'\t')
            c = U' ';
        else if (u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR)
            c = kZeroWidthSpace;
    ResolveLevels();
    ResolveScriptsAndFonts(o);
    MakeRuns();
    FindBreaks();
}

void Typesetter::ResolveLevels() {
    levels.assign(text.size(), 0);
    if (options.visualOrder || text.empty()) return;
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> resolved(text.size());
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;  // the first strong letter decides
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, resolved.data()))
        return;
    std::copy(resolved.begin(), resolved.end(), levels.begin());
}

void Typesetter::ResolveScriptsAndFonts(const SetOptions& o) {
    const std::size_t n = text.size();
    // Common characters (blanks, digits, punctuation) and marks belong to the script around them.
    std::vector<UScriptCode> script(n, USCRIPT_INVALID_CODE);
    UScriptCode current = USCRIPT_INVALID_CODE;
    for (std::size_t i = 0; i < n; ++i) {
        UErrorCode status = U_ZERO_ERROR;
        UScriptCode s = uscript_getScript(static_cast<UChar32>(text[i]), &status);
        if (s != USCRIPT_COMMON && s != USCRIPT_INHERITED && U_SUCCESS(status)) current = RunScript(s);
        script[i] = current;
    }
    UScriptCode leading = USCRIPT_LATIN;
    for (std::size_t i = n; i-- > 0;)
        if (script[i] == USCRIPT_INVALID_CODE)
            script[i] = leading;
        else
            leading = script[i];

    scripts.resize(n);
    fontOf.assign(n, kNoFont);
    for (std::size_t i = 0; i < n; ++i) {
        scripts[i] = Tag(uscript_getShortName(script[i]));
        const char32_t c = shapeText[i];
        const bool invisible = IsInvisible(c);
        if (o.forcedFont != kNoFont) {
            fontOf[i] = o.forcedFont;
            missing = missing || (!invisible && !fonts.Get(o.forcedFont).Has(c));
            continue;
        }
        // Invisible characters, and marks the previous face can draw, stay in the run of their letter.
        const FontId previous = i > 0 ? fontOf[i - 1] : kNoFont;
        if (invisible || (IsMark(c) && previous != kNoFont && fonts.Get(previous).Has(c))) {
            fontOf[i] = previous;
            continue;
        }
        FontId f = fonts.Pick(c, FamilyOf(script[i], o.cjk), o.cjk, o.bold);
        if (f == kNoFont) {
            missing = true;
            f = fonts.Find(Family::Sans, o.bold);  // its empty box shows where the gap is
        }
        fontOf[i] = f;
    }
    FontId next = fonts.Find(Family::Sans, o.bold);
    for (std::size_t i = n; i-- > 0;)
        if (fontOf[i] == kNoFont)
            fontOf[i] = next;
        else
            next = fontOf[i];
}

void Typesetter::MakeRuns() {
    runs.clear();
    advance.assign(text.size(), 0.0f);
    for (std::uint32_t i = 0; i < text.size();) {
        std::uint32_t end = i + 1;
        while (end < text.size() && fontOf[end] == fontOf[i] && levels[end] == levels[i] &&
               scripts[end] == scripts[i])
            ++end;
        Run run{i, end, fontOf[i], levels[i], scripts[i], nullptr};
        run.shaped = shaper.Shape(run.font, shapeText.data() + i, end - i, (run.level & 1) != 0, run.script);
        const float scale = options.fontSize / fonts.Get(run.font).UnitsPerEm();
        for (const ShapedGlyph& g : run.shaped->glyphs) advance[i + g.cluster] += g.advance * scale;
        runs.push_back(std::move(run));
        i = end;
    }
}

void Typesetter::FindBreaks() {
    breaks.clear();
    utf16 = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                          static_cast<int32_t>(text.size()));
    characterOfUnit.clear();
    for (std::uint32_t i = 0; i < text.size(); ++i) {
        characterOfUnit.push_back(i);
        if (text[i] >= 0x10000) characterOfUnit.push_back(i);
    }
    characterOfUnit.push_back(static_cast<std::uint32_t>(text.size()));
    if (text.empty()) return;
    lineBreaks->setText(utf16);
    graphemes->setText(utf16);
    for (int32_t p = lineBreaks->next(); p != icu::BreakIterator::DONE; p = lineBreaks->next()) {
        // A break is mandatory only after a line-ending character. The iterator's status is not enough:
        // the breaks it finds between Thai words by dictionary all carry the status of the break that
        // ends their run, which is mandatory when a "\r" ends it.
        const std::uint32_t at = characterOfUnit[static_cast<std::size_t>(p)];
        const bool hard = p < utf16.length() && at > 0 && EndsALine(text[at - 1]);
        breaks.push_back({at, hard});
    }
}

float Typesetter::Width(std::uint32_t from, std::uint32_t to) const {
    float w = 0;
    for (std::uint32_t i = from; i < to; ++i) w += advance[i];
    return w;
}

std::uint32_t Typesetter::TrimTrailingBlanks(std::uint32_t from, std::uint32_t to) const {
    while (to > from && IsBlank(text[to - 1])) --to;
    return to;
}

float Typesetter::NaturalWidth() const {
    return Width(0, TrimTrailingBlanks(0, static_cast<std::uint32_t>(text.size())));
}

std::vector<SetLine> Typesetter::Wrap(float maxWidth) {
    std::vector<SetLine> lines;
    std::uint32_t lineStart = 0, previous = 0;
    float lineWidth = 0;  // of the line so far, blanks after its last word included
    auto endLine = [&](std::uint32_t at) {
        lines.push_back({lineStart, at, Width(lineStart, TrimTrailingBlanks(lineStart, at)), {}});
        lineStart = at;
        lineWidth = 0;
    };
    for (const Break& b : breaks) {
        const std::uint32_t from = previous, to = b.at;
        previous = b.at;
        const float inked = Width(from, TrimTrailingBlanks(from, to));
        if (from > lineStart && lineWidth + inked > maxWidth + kFitTolerance) endLine(from);
        if (from == lineStart && inked > maxWidth + kFitTolerance)
            SplitLongSegment(from, to, maxWidth, lines, lineStart, lineWidth);
        else
            lineWidth += Width(from, to);
        if (b.hard) endLine(to);
    }
    const auto n = static_cast<std::uint32_t>(text.size());
    if (lineStart < n || lines.empty()) endLine(n);
    return lines;
}

/// A word wider than the box breaks between its letters (whole graphemes, so a letter keeps its marks).
void Typesetter::SplitLongSegment(std::uint32_t from, std::uint32_t to, float maxWidth,
                                  std::vector<SetLine>& lines, std::uint32_t& lineStart,
                                  float& lineWidth) const {
    std::uint32_t unit = 0;
    while (characterOfUnit[unit] < from) ++unit;
    std::uint32_t current = from;
    float width = 0;
    for (int32_t p = graphemes->following(static_cast<int32_t>(unit)); p != icu::BreakIterator::DONE;
         p = graphemes->next()) {
        const std::uint32_t next = std::min(characterOfUnit[static_cast<std::size_t>(p)], to);
        const float w = Width(current, next);
        const bool blank = TrimTrailingBlanks(current, next) == current;
        if (current > lineStart && !blank && width + w > maxWidth + kFitTolerance) {
            lines.push_back({lineStart, current, width, {}});
            lineStart = current;
            width = 0;
        }
        width += w;
        current = next;
        if (next >= to) break;
    }
    lineWidth = width;
}

void Typesetter::Place(SetLine& line) const {
    struct Piece {
        const Run* run;
        std::uint32_t from, to;
        std::uint8_t level;
    };
    const std::uint32_t inkEnd = TrimTrailingBlanks(line.first, line.end);
    std::vector<Piece> pieces;
    for (const Run& run : runs) {
        const std::uint32_t from = std::max(run.start, line.first), to = std::min(run.end, inkEnd);
        if (from < to) pieces.push_back({&run, from, to, run.level});
    }
    InDisplayOrder(pieces);

    float pen = 0;
    line.glyphs.clear();
    for (const Piece& p : pieces) {
        const float scale = options.fontSize / fonts.Get(p.run->font).UnitsPerEm();
        for (const ShapedGlyph& g : p.run->shaped->glyphs) {
            const std::uint32_t c = p.run->start + g.cluster;
            if (c < p.from || c >= p.to) continue;
            const bool blank =
                IsBlank(text[c]) && BlankCluster(text, *p.run->shaped, p.run->start, p.run->end, g.cluster);
            if (!blank)
                line.glyphs.push_back({p.run->font, g.glyph, pen + g.offsetX * scale, g.offsetY * scale, c});
            pen += g.advance * scale;
        }
    }
    line.width = pen;
}

}  // namespace engine::text
