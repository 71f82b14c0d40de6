// Right-to-left texts shaped for a left-to-right widget, and a right-to-left language applied.

#include <gtest/gtest.h>

#include "../core/FlowFixture.h"
#include "engine/text/TextLayout.h"
#include "game/ui/ArabicTextConverter.h"

namespace {

// "Which mirror do you want to enter?" in Persian, five words.
const std::string kSentence = "وارد کدام آینه می شوید؟";

// Each test gets a fresh hub, so a width or text set in one cannot reach the next. hub must stay
// declared above widget, whose initializer reads the hub's canvas.
struct Conversion : testing::Test {
    flow::FlowWorld hub;
    engine::TextWidget& widget = *hub.canvas().conversionText;
    void SetWidth(float width) { widget.object().Get<engine::Rect>().SetSize({width, 400}); }
    std::string Convert(const std::string& text) { return hub.languages().ConvertRightToLeftLanguage(text); }
};

TEST_F(Conversion, EmptyTextEmptiesTheWidget) {
    // Text put in first, so that an empty widget afterwards proves the conversion cleared it.
    widget.SetText("before");
    EXPECT_EQ(Convert(""), "");
    EXPECT_EQ(widget.text(), "");
}

TEST_F(Conversion, OneLineComesBackAsShapedAndLineEndsAreTidied) {
    SetWidth(4000);
    const std::string shaped = engine::text::ShapeArabic(kSentence, {});
    EXPECT_EQ(Convert(kSentence), shaped);
    // The "\r\n" between the sentences comes back as a single "\n", and the two line ends at the
    // close are dropped.
    EXPECT_EQ(Convert(kSentence + "\r\n" + kSentence + "\n\n"), shaped + "\n" + shaped);
}

TEST_F(Conversion, AWrappedParagraphKeepsItsFirstWordsOnTheFirstLine) {
    SetWidth(4000);
    // Converted alone while the widget is still wide, because the result below holds shaped
    // letters that the raw word would not match.
    const std::string firstWord = Convert("وارد");
    SetWidth(widget.fontSize() * 5);
    const std::string result = Convert(kSentence);
    const auto lineEnd = result.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << "a narrow widget breaks the sentence";
    const std::string firstLine = result.substr(0, lineEnd);
    EXPECT_NE(firstLine.find(firstWord), std::string::npos) << result;
    EXPECT_NE(firstLine.front(), ' ');
    EXPECT_NE(firstLine.back(), ' ') << "lines are trimmed";
}

TEST(RightToLeftLanguage, PersianCountsFirstAndOpensTheShapingWindowForFiveSeconds) {
    flow::FlowWorld hub;
    hub.Wait(0.6);
    auto& languages = hub.languages();
    languages.SetLanguage(12);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(hub.canvas().positiveEnergy30ItemTitleText->text().rfind("30 x ", 0), 0u);
    EXPECT_TRUE(languages.startRightToLeftConversion);
    EXPECT_FALSE(languages.continuouslyConvertRightToLeftTextFinished);
    EXPECT_EQ(hub.canvas().wingsDescriptionText->align(), engine::text::Align::UpperRight);
    // 4.9 s and then 0.2 s more, 5.1 s in all, bracket the window's end at five seconds.
    hub.Wait(4.9);
    EXPECT_TRUE(languages.startRightToLeftConversion);
    hub.Wait(0.2);
    EXPECT_FALSE(languages.startRightToLeftConversion);
}

}  // namespace
