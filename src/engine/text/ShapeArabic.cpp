// The right-to-left routine for the game's Arabic and Persian texts.
//
// Each line is joined into presentation forms and put into display order, so that a renderer that only
// knows left to right shows it correctly. The joining and the reordering come from FriBidi; what is ours is
// the choice of marks, digits and the clean-up of what FriBidi leaves behind.

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

constexpr char32_t kArabicIndicZero = 0x0660;
constexpr char32_t kPersianZero = 0x06F0;  // the extended digits: 4, 5 and 6 are drawn the Persian way

bool IsVowelMark(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

/// Letters that only Persian uses among the two languages: pe, che, zhe, gaf, keheh and Farsi yeh.
bool IsPersianLetter(char32_t c) {
    return c == 0x067E || c == 0x0686 || c == 0x0698 || c == 0x06AF || c == 0x06A9 || c == 0x06CC;
}

/// What FriBidi leaves in the text that has no place on screen: the slot freed by a lam-alef ligature,
/// the direction marks and embeddings, and the joiners whose work is done once letters are in their forms.
bool IsLeftover(char32_t c) {
    return c == FRIBIDI_CHAR_FILL || c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::vector<FriBidiChar> Prepare(const std::vector<char32_t>& line, bool showVowelMarks, char32_t zero) {
    std::vector<FriBidiChar> out;
    out.reserve(line.size());
    for (char32_t c : line) {
        if (!showVowelMarks && IsVowelMark(c)) continue;
        if (zero != U'0' && c >= U'0' && c <= U'9') c = zero + (c - U'0');
        out.push_back(c);
    }
    return out;
}

/// Joins and reorders one line in place. The paragraph runs right to left: these are Arabic texts, and a
/// line that opens with a number or a Latin word must still read from the right.
void JoinAndReorder(std::vector<FriBidiChar>& s) {
    const auto n = static_cast<FriBidiStrIndex>(s.size());
    if (n == 0) return;
    std::vector<FriBidiCharType> types(s.size());
    std::vector<FriBidiBracketType> brackets(s.size());
    std::vector<FriBidiLevel> levels(s.size());
    std::vector<FriBidiJoiningType> joining(s.size());
    std::vector<FriBidiArabicProp> props(s.size());
    fribidi_get_bidi_types(s.data(), n, types.data());
    fribidi_get_bracket_types(s.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data())) return;
    fribidi_get_joining_types(s.data(), n, joining.data());
    std::copy(joining.begin(), joining.end(), props.begin());
    fribidi_join_arabic(types.data(), n, levels.data(), props.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA,
                  levels.data(), n, props.data(), s.data());
    // Marks follow their letter in the result, as a left-to-right shaper expects.
    [[maybe_unused]] const FriBidiLevel highest = fribidi_reorder_line(
        FRIBIDI_FLAG_REORDER_NSM, types.data(), n, 0, base, levels.data(), s.data(), nullptr);
    std::erase_if(s, IsLeftover);
}

}  // namespace

std::string ShapeArabic(const std::string& utf8, ArabicShaping shaping) {
    const std::vector<char32_t> text = DecodeUtf8(utf8).codePoints;
    char32_t zero = U'0';
    if (shaping.hinduDigits)
        zero = std::any_of(text.begin(), text.end(), IsPersianLetter) ? kPersianZero : kArabicIndicZero;

    std::string out;
    out.reserve(utf8.size() + utf8.size() / 2);
    auto lineStart = text.begin();
    while (true) {
        const auto lineEnd = std::find(lineStart, text.end(), U'\n');
        std::vector<char32_t> line(lineStart, lineEnd);
        // A Windows line end stays where it was rather than travelling to the far side of the line.
        const bool carriageReturn = !line.empty() && line.back() == U'\r';
        if (carriageReturn) line.pop_back();
        std::vector<FriBidiChar> shaped = Prepare(line, shaping.vowelMarks, zero);
        JoinAndReorder(shaped);
        for (FriBidiChar c : shaped) AppendUtf8(out, c);
        if (carriageReturn) out += '\r';
        if (lineEnd == text.end()) break;
        out += '\n';
        lineStart = lineEnd + 1;
    }
    return out;
}

}  // namespace engine::text
