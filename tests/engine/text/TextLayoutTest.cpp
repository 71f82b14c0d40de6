// Text layout: every script the game speaks draws with no missing glyph, wrapping happens only where a line
// may break, line information counts characters the way widgets do, and alignment places the block.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/scene/Error.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"

namespace engine::text {
namespace {

constexpr float kSize = 32;
constexpr Vec2 kWideBox{4000, 400};

Style Plain(Align align = Align::UpperLeft) {
    Style s;
    s.fontSize = kSize;
    s.align = align;
    return s;
}

Layout Lay(const std::string& text, Vec2 box = kWideBox, Style style = Plain()) {
    return Engine::Instance().LayoutText(text, box, style);
}

/// The glyphs' quads sorted from left to right.
std::vector<Glyph> LeftToRight(const Layout& layout) {
    std::vector<Glyph> g = layout.glyphs;
    std::sort(g.begin(), g.end(), [](const Glyph& a, const Glyph& b) { return a.min.x < b.min.x; });
    return g;
}

/// The text of each reported line, cut at the line starts (as the game cuts it).
std::vector<std::u16string> LineTexts(const std::string& utf8, const Layout& layout) {
    std::u16string all;
    for (char32_t c : DecodeUtf8(utf8).codePoints)
        if (c >= 0x10000)
            all += char16_t(0xD800 + ((c - 0x10000) >> 10)), all += char16_t(0xDC00 + (c & 0x3FF));
        else
            all += char16_t(c);
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::size_t from = layout.lines[i].firstCharacter;
        const std::size_t to = i + 1 < layout.lines.size() ? layout.lines[i + 1].firstCharacter : all.size();
        out.push_back(all.substr(from, to - from));
    }
    return out;
}

struct ScriptCase {
    const char* script;
    std::string text;
    bool visualOrder = false;
    friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.script; }
};

class EachScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(EachScript, DrawsEveryCharacterOnOneLineOfSensibleSize) {
    const ScriptCase& c = GetParam();
    Style style = Plain();
    style.visualOrder = c.visualOrder;
    const Layout layout = Lay(c.text, kWideBox, style);
    EXPECT_FALSE(layout.missingGlyphs);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_FALSE(layout.glyphs.empty());
    const std::size_t characters = DecodeUtf8(c.text).codePoints.size();
    // Between a third of an em and one and a half ems per character, one line box high.
    EXPECT_GT(layout.size.x, characters * kSize * 0.3f);
    EXPECT_LT(layout.size.x, characters * kSize * 1.5f);
    EXPECT_GT(layout.size.y, kSize);
    EXPECT_LT(layout.size.y, kSize * 1.6f);
    for (const Glyph& g : layout.glyphs) {
        EXPECT_LT(g.min.x, g.max.x);
        EXPECT_GE(g.min.x, -kSize * 0.2f);
        EXPECT_LE(g.max.x, layout.size.x + kSize * 0.2f);
        EXPECT_GE(g.min.y, -kSize * 0.5f);  // marks may rise above the line box, but not far
        EXPECT_LE(g.max.y, layout.size.y + kSize * 0.5f);
        EXPECT_GE(g.uvMin.x, 0.0f);
        EXPECT_LE(g.uvMax.y, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EachScript,
    ::testing::Values(ScriptCase{"Latin", "Žluťoučký kůň, façade, İstanbul, Straße"},
                      ScriptCase{"Greek", "Ρυθμίσεις επιπέδου"}, ScriptCase{"Cyrillic", "Настройки уровня"},
                      ScriptCase{"ArabicShaped", ShapeArabic("مرحبا بكم في اللعبة", {}), true},
                      ScriptCase{"ArabicLogical", "مرحبا بكم في اللعبة"},
                      ScriptCase{"Persian", ShapeArabic("پیکربندی بازی گچ ژاله", {.hinduDigits = true}),
                                 true},
                      ScriptCase{"Hindi", "क्षमा करें, स्तर पूरा हुआ"}, ScriptCase{"Thai", "การตั้งค่าเกมที่น่าสนใจ"},
                      ScriptCase{"Chinese", "設定與等級，能量已滿。"},
                      ScriptCase{"Japanese", "エネルギーが満タンです。"},
                      ScriptCase{"Korean", "설정 및 레벨"}),
    [](const auto& info) { return std::string(info.param.script); });

TEST(Shaping, DevanagariConjunctIsOneGlyphAndThaiMarksSitAboveTheirLetter) {
    // क + virama + ष form the conjunct क्ष: one glyph, where a renderer without shaping would draw three.
    EXPECT_EQ(Lay("क्ष").glyphs.size(), 1u);
    // The vowel sign ि is written after its consonant but drawn before it.
    const Layout ki = Lay("कि");
    ASSERT_EQ(ki.glyphs.size(), 2u);
    EXPECT_EQ(LeftToRight(ki)[0].cluster, LeftToRight(ki)[1].cluster);

    // ท with the vowel ี and the tone mark ่ stacked above it.
    const Layout thai = Lay("ที่");
    ASSERT_EQ(thai.glyphs.size(), 3u);
    const Glyph& base = thai.glyphs[0];
    for (std::size_t i = 1; i < thai.glyphs.size(); ++i) {
        EXPECT_LT(thai.glyphs[i].max.y, base.min.y + kSize * 0.2f) << "mark " << i << " is above the letter";
        EXPECT_GT(thai.glyphs[i].max.x, base.min.x) << "mark " << i << " is over the letter";
        EXPECT_LT(thai.glyphs[i].min.x, base.max.x);
    }
    // The tone mark rides higher than the vowel it sits on.
    EXPECT_LT(thai.glyphs[2].min.y, thai.glyphs[1].min.y);
}

TEST(Shaping, ALetterAfterANonJoinerIsStillDrawn) {
    // Persian writes "largest" with a zero-width non-joiner inside the word: eight letters, eight glyphs,
    // whether the text arrives in logical order or already joined and reordered.
    const std::string largest = "بزرگ\u200cترین";
    Style visual = Plain();
    visual.visualOrder = true;
    EXPECT_EQ(Lay(largest).glyphs.size(), 8u);
    EXPECT_EQ(Lay(ShapeArabic(largest, {}), kWideBox, visual).glyphs.size(), 8u);
}

TEST(Bidi, LogicalArabicIsReversedAndVisualOrderIsKept) {
    const std::string logical = "مرحبا";
    auto clusters = [](const Layout& l) {
        std::vector<std::uint32_t> c;
        for (const Glyph& g : LeftToRight(l)) c.push_back(g.cluster);
        return c;
    };
    const std::vector<std::uint32_t> reordered = clusters(Lay(logical));
    EXPECT_TRUE(std::is_sorted(reordered.rbegin(), reordered.rend())) << "first letter drawn rightmost";

    Style visual = Plain();
    visual.visualOrder = true;
    const std::vector<std::uint32_t> asGiven = clusters(Lay(ShapeArabic(logical, {}), kWideBox, visual));
    EXPECT_TRUE(std::is_sorted(asGiven.begin(), asGiven.end())) << "drawn in the order given";
    // Text already joined into presentation forms is in display order whatever the widget was told.
    const std::vector<std::uint32_t> joined = clusters(Lay(ShapeArabic(logical, {})));
    EXPECT_TRUE(std::is_sorted(joined.begin(), joined.end())) << "joined text was reordered again";

    // A Latin word inside Arabic keeps its own order; the Arabic words around it swap sides.
    const std::string mixed = "abc مرحبا def";
    const std::vector<std::uint32_t> m = clusters(Lay(mixed));
    EXPECT_EQ(m.front(), 0u);
    EXPECT_EQ(m.back(), mixed.size() - 1);
}

TEST(Lines, WrappedTextReportsLineStartsInUtf16Units) {
    const float twoWords = Lay("één twee").size.x;
    const std::string text = "één twee één twee één";  // é is two bytes but one UTF-16 unit
    const Layout layout = Lay(text, {twoWords + 1, 400});
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].firstCharacter, 0u);
    EXPECT_EQ(layout.lines[1].firstCharacter, 9u);
    EXPECT_EQ(layout.lines[2].firstCharacter, 18u);
    for (const Line& line : layout.lines) EXPECT_LE(line.width, twoWords + 1);
    EXPECT_FLOAT_EQ(layout.lines[1].top - layout.lines[0].top, layout.lines[0].height);
    EXPECT_FLOAT_EQ(layout.size.y, 3 * layout.lines[0].height);
    // Unwrapped, the text asks for its one long line.
    EXPECT_FLOAT_EQ(layout.preferredSize.x, Lay(text).size.x);
    EXPECT_FLOAT_EQ(layout.preferredSize.y, layout.lines[0].height);

    // A character beyond the first plane counts two units.
    const Layout wide = Lay("𠀋 b\nc");
    ASSERT_EQ(wide.lines.size(), 2u);
    EXPECT_EQ(wide.lines[1].firstCharacter, 5u);
}

TEST(Lines, HardBreaksEmptyTextAndSpacing) {
    struct Case {
        std::string text;
        std::vector<std::size_t> starts;
    };
    for (const Case& c : {Case{"", {0}}, Case{"ab\ncd", {0, 3}}, Case{"ab\n", {0, 3}},
                          Case{"\n\nx", {0, 1, 2}}, Case{"ab\r\ncd", {0, 4}}}) {
        const Layout layout = Lay(c.text);
        std::vector<std::size_t> starts;
        for (const Line& l : layout.lines) starts.push_back(l.firstCharacter);
        EXPECT_EQ(starts, c.starts) << c.text;
        EXPECT_GT(layout.lines[0].height, kSize);
    }
    const Layout empty = Lay("");
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_FLOAT_EQ(empty.size.y, empty.lines[0].height);

    Style spaced = Plain();
    spaced.lineSpacing = 1.5f;
    const Layout two = Lay("a\nb", kWideBox, spaced);
    EXPECT_FLOAT_EQ(two.lines[1].top - two.lines[0].top, 1.5f * two.lines[0].height);
    EXPECT_FLOAT_EQ(two.size.y, 2.5f * two.lines[0].height);
}

TEST(Lines, AWordWiderThanTheBoxBreaksBetweenLetters) {
    const std::string word(30, 'm');
    const float box = Lay("mmmm").size.x + 1;
    const Layout layout = Lay(word, {box, 400});
    EXPECT_EQ(layout.lines.size(), 8u);  // four letters a line
    for (const Line& line : layout.lines) EXPECT_LE(line.width, box);
}

TEST(Wrapping, ThaiBreaksOnlyBetweenWords) {
    // Dictionary words, written without spaces as Thai is.
    const std::vector<std::string> words = {"ภาษา", "ไทย", "สวัสดี", "ครับ", "ภาษา", "ไทย", "สวัสดี", "ครับ"};
    std::string text;
    std::vector<std::size_t> wordStarts;
    std::size_t units = 0;
    for (const std::string& w : words) {
        wordStarts.push_back(units);
        text += w;
        units += DecodeUtf8(w).utf16Length;
    }
    const float full = Lay(text).size.x;
    for (float share : {0.2f, 0.3f, 0.45f, 0.6f}) {
        const Layout layout = Lay(text, {full * share, 800});
        EXPECT_GT(layout.lines.size(), 1u);
        for (const Line& line : layout.lines)
            EXPECT_NE(std::find(wordStarts.begin(), wordStarts.end(), line.firstCharacter), wordStarts.end())
                << "line at " << line.firstCharacter << " starts inside a word (width share " << share << ")";
    }
}

// Fault: the breaks found between Thai words took the mandatory break of the "\r" that ended their run, so
// a Thai line written with "\r\n" came out one word a line however wide the box.
TEST(Wrapping, ThaiBeforeACarriageReturnStaysOnOneLine) {
    for (const std::string text : {"ภาษาไทยสวัสดีครับ\r\nภาษาไทย", "ภาษาไทยสวัสดีครับ\rภาษาไทย"}) {
        std::vector<std::size_t> starts;
        for (const Line& l : Lay(text).lines) starts.push_back(l.firstCharacter);
        EXPECT_EQ(starts, (std::vector<std::size_t>{0, starts.back()})) << text;
        EXPECT_GT(starts.back(), 0u) << text;
    }
}

TEST(Wrapping, JapaneseNeverStartsALineWithClosingPunctuation) {
    const std::string text =
        "エネルギーが満タンになりました。次のレベルへ進みましょう、きっと楽しい。「はい」と言った。";
    const float em = kSize;
    int wrapped = 0;
    for (float width = 3 * em; width <= 12 * em; width += em * 0.5f) {
        const Layout layout = Lay(text, {width, 2000});
        wrapped += layout.lines.size() > 1;
        for (const std::u16string& line : LineTexts(text, layout)) {
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(std::u16string(u"。、」ょー").find(line[0]), std::u16string::npos)
                << "a line starts with a character that may not begin one (box " << width / em << " em)";
        }
    }
    EXPECT_GT(wrapped, 0);
}

TEST(Alignment, PlacesTheBlockInEachOfTheNinePositions) {
    const Vec2 box{600, 300};
    const Layout reference = Lay("Hi", box, Plain(Align::UpperLeft));
    const float roomX = box.x - reference.size.x, roomY = box.y - reference.size.y;
    const float share[] = {0, 0.5f, 1};
    for (int i = 0; i < 9; ++i) {
        const Layout layout = Lay("Hi", box, Plain(static_cast<Align>(i)));
        const Vec2 expected{roomX * share[i % 3], roomY * share[i / 3]};
        EXPECT_NEAR(layout.lines[0].left, expected.x, 1e-3f) << "alignment " << i;
        EXPECT_NEAR(layout.lines[0].top, expected.y, 1e-3f) << "alignment " << i;
        ASSERT_EQ(layout.glyphs.size(), reference.glyphs.size());
        for (std::size_t k = 0; k < layout.glyphs.size(); ++k) {
            // Glyphs sit on whole pixels (one canvas unit at this scale).
            EXPECT_NEAR(layout.glyphs[k].min.x - reference.glyphs[k].min.x, expected.x, 1.0f);
            EXPECT_NEAR(layout.glyphs[k].min.y - reference.glyphs[k].min.y, expected.y, 1.0f);
            EXPECT_FLOAT_EQ(layout.glyphs[k].min.x, std::round(layout.glyphs[k].min.x));
        }
    }
    // Each line of a centred block is centred on its own.
    const Layout two = Lay("a\nwide line", box, Plain(Align::UpperCenter));
    for (const Line& line : two.lines) EXPECT_NEAR(line.left + line.width / 2, box.x / 2, 1e-3f);
}

TEST(Atlas, GlyphsRasteriseAtThePixelScaleAndPagesNeverChangeUnderALayout) {
    Style sharp = Plain();
    sharp.pixelScale = 2;
    const Layout one = Lay("Ag", kWideBox, Plain());
    const Layout two = Lay("Ag", kWideBox, sharp);
    ASSERT_EQ(one.glyphs.size(), two.glyphs.size());
    for (std::size_t i = 0; i < one.glyphs.size(); ++i) {
        // Same place in canvas units (within a pixel), twice as many atlas pixels.
        EXPECT_NEAR(one.glyphs[i].max.x - one.glyphs[i].min.x, two.glyphs[i].max.x - two.glyphs[i].min.x,
                    1.0f);
        const float texels1 = (one.glyphs[i].uvMax.x - one.glyphs[i].uvMin.x) * one.atlas->width;
        const float texels2 = (two.glyphs[i].uvMax.x - two.glyphs[i].uvMin.x) * two.atlas->width;
        EXPECT_NEAR(texels2, 2 * texels1, 2.0f);
    }
    // The quad's picture, one byte of coverage a pixel, has ink in it.
    const Glyph& g = two.glyphs[0];
    Image& page = *two.atlas;
    ASSERT_TRUE(page.coverage);
    ASSERT_EQ(page.pixels.size(), std::size_t(page.width) * std::size_t(page.height));
    int inked = 0;
    for (int y = int(g.uvMin.y * page.height); y < int(g.uvMax.y * page.height); ++y)
        for (int x = int(g.uvMin.x * page.width); x < int(g.uvMax.x * page.width); ++x)
            inked += *page.at(x, y) > 128;
    EXPECT_GT(inked, 10);

    // Laying out what is already there adds nothing; new glyphs bump the version.
    const std::uint64_t version = two.atlas->version;
    Lay("Ag", kWideBox, sharp);
    EXPECT_EQ(two.atlas->version, version);
    if (Lay("Qz", kWideBox, sharp).atlas == two.atlas) {
        EXPECT_GT(two.atlas->version, version);
    }

    // Fill pages with large CJK glyphs until a new one opens: the old page is then left as it was.
    Style big = Plain();
    big.fontSize = 120;
    big.pixelScale = 2;
    auto chunk = [](int k) {
        std::string text;
        for (char32_t c = 0x4E00 + 60 * k; c < char32_t(0x4E00 + 60 * (k + 1)); ++c) AppendUtf8(text, c);
        return text;
    };
    Layout previous = Lay(chunk(0), kWideBox, big);
    for (int k = 1; k < 40; ++k) {
        const std::uint64_t previousVersion = previous.atlas->version;
        Layout next = Lay(chunk(k), kWideBox, big);
        ASSERT_EQ(next.glyphs.size(), 60u);
        for (const Glyph& q : next.glyphs) EXPECT_LE(q.uvMax.x, 1.0f);
        if (next.atlas != previous.atlas) {
            EXPECT_EQ(previous.atlas->version, previousVersion);
            return;
        }
        previous = std::move(next);
    }
    ADD_FAILURE() << "no new atlas page opened";
}

TEST(Fonts, MissingGlyphsIconsAndMissingFontFiles) {
    EXPECT_TRUE(Lay("a \U00010380").missingGlyphs);  // Ugaritic: no font the game ships draws it

    const Layout icon = Engine::Instance().LayoutIcon(0xF09A, {64, 64}, Plain(Align::MiddleCenter));
    EXPECT_FALSE(icon.missingGlyphs);
    EXPECT_EQ(icon.glyphs.size(), 1u);

    // A folder with only the core fonts: the engine names the CJK collection and its package; an engine
    // with every Noto font but no icon font names that one when an icon is asked for.
    const auto dir =
        std::filesystem::temp_directory_path() / ("halvane-fonts-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "core");
    std::filesystem::create_directories(dir / "cjk");
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/fonts/truetype/noto"))
        std::filesystem::create_symlink(entry.path(), dir / "core" / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/fonts/opentype/noto"))
        std::filesystem::create_symlink(entry.path(), dir / "cjk" / entry.path().filename());

    struct Case {
        std::vector<std::string> folders;
        std::string file, package;
    };
    for (const Case& c : {Case{{(dir / "nowhere").string()}, "NotoSans-Regular.ttf", "fonts-noto-core"},
                          Case{{(dir / "core").string()}, "NotoSansCJK-Regular.ttc", "fonts-noto-cjk"}}) {
        try {
            Engine::Create(c.folders);
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.package), std::string::npos) << e.what();
        }
    }
    auto noIcons = Engine::Create({(dir / "core").string(), (dir / "cjk").string()});
    EXPECT_FALSE(noIcons->LayoutText("Hi 日本", kWideBox, Plain()).missingGlyphs);
    try {
        noIcons->LayoutIcon(0xF09A, {64, 64}, Plain());
        ADD_FAILURE() << "no error for the icon font";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-fork-awesome"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::text
