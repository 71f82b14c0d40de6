// The right-to-left routine: letters join into their presentation forms, each line comes back in display
// order, numbers and Latin words keep reading left to right, and the two flags do what they say.

#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"

namespace engine::text {
namespace {

std::u32string CodePoints(const std::string& utf8) {
    const std::vector<char32_t> cps = DecodeUtf8(utf8).codePoints;
    return {cps.begin(), cps.end()};
}

struct Case {
    const char* what;
    std::string input;
    bool vowelMarks, hinduDigits;
    std::u32string expected;  // display order, left to right
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class ShapeArabicCases : public ::testing::TestWithParam<Case> {};

TEST_P(ShapeArabicCases, GivesDisplayOrderPresentationForms) {
    const Case& c = GetParam();
    EXPECT_EQ(CodePoints(ShapeArabic(c.input, {.vowelMarks = c.vowelMarks, .hinduDigits = c.hinduDigits})),
              c.expected)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShapeArabicCases,
    ::testing::Values(
        // meem initial, reh final, hah initial, beh medial, alef final; shown from the last letter.
        Case{"initial, medial and final forms", "مرحبا", false, false, U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // seen initial, then lam and alef as one final ligature, then an isolated meem.
        Case{"lam-alef ligature", "سلام", false, false, U"\uFEE1\uFEFC\uFEB3"},
        Case{"isolated lam-alef", "لا", false, false, U"\uFEFB"},
        // pe initial, Farsi yeh medial, keheh final.
        Case{"Persian letters join", "پیک", false, false, U"\uFB8F\uFBFF\uFB58"},
        Case{"Persian gaf, che and zhe", "گچ ژ", false, false, U"\uFB8A \uFB7B\uFB94"},
        Case{"numbers and Latin keep their order", "رقم 123 abc", false, false,
             U"abc 123 \uFEE2\uFED7\uFEAD"},
        Case{"Hindu digits, left to right", "رقم 123", false, true, U"\u0661\u0662\u0663 \uFEE2\uFED7\uFEAD"},
        Case{"Persian text takes the Persian digits", "پ 450", false, true, U"\u06F4\u06F5\u06F0 \uFB56"},
        Case{"vowel marks kept after their letter", "بِ", true, false, U"\uFE8F\u0650"},
        Case{"vowel marks dropped", "بِسْمِ", false, false, U"\uFEE2\uFEB4\uFE91"},
        Case{"brackets stay readable", "(20%)", false, false, U"(20%)"},
        Case{"each line on its own, line ends kept", "سلام\r\nمرحبا\n", false, false,
             U"\uFEE1\uFEFC\uFEB3\r\n\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n"},
        Case{"words of a line reverse", "سلام مرحبا", false, false,
             U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 \uFEE1\uFEFC\uFEB3"},
        Case{"empty text", "", false, true, U""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace engine::text
