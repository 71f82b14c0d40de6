#pragma once
// A world with input and widgets on a screen of a chosen size, a finger driver, and a fake text engine.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/widgets/Widgets.h"

namespace engine::testing {

/// Monospaced text: each character is half the font size wide and one font size high; wraps at blanks.
/// Lays text out as fixed-width boxes, so that positions in the tests are easy to reason about.
class FakeTextEngine final : public text::Engine {
  public:
    text::Layout LayoutIcon(char32_t, Vec2 box, const text::Style& style) override {
        return LayoutText("#", box, style);
    }
    text::Layout LayoutText(const std::string& utf8, Vec2 box, const text::Style& style) override {
        ++calls;
        lastStyle = style;
        text::Layout out;
        out.atlas = atlas;
        const float advance = style.fontSize * 0.5f;
        const float lineHeight = style.fontSize;
        out.preferredSize = {advance * float(utf8.size()), lineHeight};
        std::size_t lineStart = 0;
        float x = 0.0f;
        out.lines.push_back({0, 0.0f, lineHeight, 0.0f});
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            // Break before a word that would cross the box's right edge.
            if (style.wrap && utf8[i] != ' ' && (i == 0 || utf8[i - 1] == ' ') && i > lineStart) {
                std::size_t end = utf8.find(' ', i);
                if (end == std::string::npos) end = utf8.size();
                if (x + advance * float(end - i) > box.x) {
                    out.lines.back().width = x;
                    lineStart = i;
                    x = 0.0f;
                    out.lines.push_back({i, lineHeight * float(out.lines.size()), lineHeight, 0.0f});
                }
            }
            if (utf8[i] != ' ') {
                const float top = out.lines.back().top;
                out.glyphs.push_back({{x, top},
                                      {x + advance, top + lineHeight},
                                      {0, 0},
                                      {1, 1},
                                      static_cast<std::uint32_t>(i)});
            }
            x += advance;
        }
        out.lines.back().width = x;
        out.size = {box.x, lineHeight * float(out.lines.size())};
        return out;
    }

    std::shared_ptr<Image> atlas = Image::Make(1, 1, "fake glyphs");
    int calls = 0;
    text::Style lastStyle;
};

class WidgetTest : public ::testing::Test {
  protected:
    void MakeWorld(Vec2 screen) {
        world = std::make_unique<World>();
        input = &world->AddService<Input>(*world);
        widgets = &world->AddService<WidgetSystem>(*world, screen);
        widgets->SetTextEngine(&fakeText);
        canvas = &widgets->CreateCanvas("Screen");
    }
    void SetUp() override { MakeWorld({1366, 768}); }

    /// A widget with a hit-testable image.
    Object& Panel(Object& parent, std::string name, const RectSpec& layout) {
        Object& o = CreateWidget(parent, std::move(name), layout);
        o.Add<ImageWidget>();
        return o;
    }
    Object& ButtonAt(Object& parent, std::string name, Vec2 centre, Vec2 size, int* clicks) {
        Object& o = Panel(parent, std::move(name), BottomLeft(centre, size));
        o.Add<Button>().AddClick([clicks] { ++*clicks; });
        return o;
    }
    /// Placed by its centre, in canvas units from the canvas's bottom left.
    static RectSpec BottomLeft(Vec2 centre, Vec2 size) {
        return {
            .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0.5f}, .offset = centre, .size = size};
    }

    void Down(int finger, Vec2 p) { input->Push({InputEvent::Kind::Down, finger, p}); }
    void Move(int finger, Vec2 p) { input->Push({InputEvent::Kind::Move, finger, p}); }
    void Up(int finger, Vec2 p) { input->Push({InputEvent::Kind::Up, finger, p}); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world->Step();
    }
    UiDrawList DrawScreen() {
        UiDrawList list;
        widgets->CollectScreen(list, 1.0f);
        return list;
    }

    FakeTextEngine fakeText;
    std::unique_ptr<World> world;
    Input* input = nullptr;
    WidgetSystem* widgets = nullptr;
    Object* canvas = nullptr;
};

inline void ExpectNear(Vec2 got, Vec2 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol) << "x";
    EXPECT_NEAR(got.y, want.y, tol) << "y";
}

}  // namespace engine::testing
