#include "WidgetFixture.h"

namespace engine::testing {
namespace {

class Text : public WidgetTest {};

TEST_F(Text, LaysOutAtOnceEvenAtScaleZero) {
    Object& layer = CreateWidget(*canvas, "Layer");
    layer.transform().SetLocalScale(Vec3{0});
    Object& label = CreateWidget(layer, "Label", {.size = {100, 40}});
    auto& text = label.Add<TextWidget>("", 20.0f);
    ASSERT_EQ(text.lines().size(), 1u);  // an empty text still has its line

    text.SetText("one two three");  // 10 units a character: "one two " fits in 100, "three" does not
    ASSERT_EQ(text.lines().size(), 2u);
    EXPECT_EQ(text.lines()[1].firstCharacter, 8u);
    EXPECT_EQ(text.preferredSize(), Vec2(130, 20));

    label.Get<Rect>().SetWidth(200);  // a wider box wraps again on the next question
    EXPECT_EQ(text.lines().size(), 1u);
    const int calls = fakeText.calls;
    widgets->UpdateLayoutNow();  // nothing changed: no new layout
    EXPECT_EQ(fakeText.calls, calls);
}

TEST_F(Text, GlyphsAreDrawnSharpAtTheScreensPixelScale) {
    MakeWorld({2732, 1536});
    Object& label = CreateWidget(*canvas, "Label",
                                 {.anchorMin = {0, 0},
                                  .anchorMax = {0, 0},
                                  .pivot = {0, 1},
                                  .offset = {10.3f, 100},
                                  .size = {200, 40}});
    auto& text = label.Add<TextWidget>("ab", 20.0f);
    text.color = {1, 0, 0, 1};
    const UiDrawList list = DrawScreen();
    EXPECT_EQ(fakeText.lastStyle.pixelScale, 2.0f);
    ASSERT_EQ(list.vertices.size(), 8u);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].image, fakeText.atlas);
    // The box's top left lands on a whole pixel (20.6 → 21); the first glyph is 10 units (20 px) wide.
    ExpectNear(Vec2(list.vertices[3].position), {21, 200});  // top left corner of the first glyph
    ExpectNear(Vec2(list.vertices[1].position), {41, 160});  // its bottom right
    EXPECT_EQ(list.vertices[0].color, Vec4(1, 0, 0, 1));
}

TEST_F(Text, ShrinksToFitOnOneLineDownToItsSmallestSize) {
    // 10 units a character at size 20, in a box 100 wide: eight characters fit at the full size.
    struct Case {
        const char* text;
        float smallest;
        float shown;
    };
    const Case cases[] = {
        {"abcdefgh", 10, 20},             // fits as it is
        {"abcdefghijklmnop", 10, 12.5f},  // sixteen characters: just fits at 12.5
        {"abcdefghijklmnop", 16, 16},     // held at the smallest size, wider than the box
        {"abcdefghijklmnop", 0, 20},      // off
    };
    for (const Case& c : cases) {
        Object& label = CreateWidget(*canvas, "Label", {.size = {100, 40}});
        auto& text = label.Add<TextWidget>(c.text, 20.0f);
        text.SetShrinkToFit(c.smallest);
        EXPECT_FLOAT_EQ(text.shownFontSize(), c.shown) << c.text << " down to " << c.smallest;
        EXPECT_EQ(text.fontSize(), 20.0f);
        EXPECT_EQ(fakeText.lastStyle.fontSize, c.shown) << "the last layout is the one kept";
    }
    // A shorter text grows back to the font size.
    Object& label = CreateWidget(*canvas, "Label", {.size = {100, 40}});
    auto& text = label.Add<TextWidget>("abcdefghijklmnop", 20.0f);
    text.SetShrinkToFit(10);
    ASSERT_LT(text.shownFontSize(), 20.0f);
    text.SetText("abc");
    EXPECT_EQ(text.shownFontSize(), 20.0f);
}

TEST_F(Text, AParagraphShrinksUntilItsLinesFitTheHeight) {
    // A box 100 x 40: two lines of two four-letter words fit at size 20. Five words need three lines
    // there, and two lines once three words share one, which first happens at 14.
    struct Case {
        const char* text;
        float smallest;
        float shown;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 10, 20},            // two lines: fits as it is
        {"aaaa bbbb cccc dddd eeee", 10, 14},  // the largest size in half steps whose lines fit
        {"aaaa bbbb cccc dddd eeee", 16, 16},  // held at the smallest size, taller than the box
        {"aaaa bbbb cccc dddd eeee", 0, 20},   // off
    };
    for (const Case& c : cases) {
        Object& label = CreateWidget(*canvas, "Paragraph", {.size = {100, 40}});
        auto& text = label.Add<TextWidget>(c.text, 20.0f);
        text.SetShrinkToFitLines(c.smallest);
        EXPECT_FLOAT_EQ(text.shownFontSize(), c.shown) << c.text << " down to " << c.smallest;
        EXPECT_EQ(fakeText.lastStyle.fontSize, c.shown) << "the last layout is the one kept";
        EXPECT_TRUE(fakeText.lastStyle.wrap);
    }
}

}  // namespace
}  // namespace engine::testing
