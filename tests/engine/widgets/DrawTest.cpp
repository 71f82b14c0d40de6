/*
 * Builds a few widgets on a canvas, collects the screen into a UiDrawList and checks the numbers
 * in it: corners, texture coordinates, colour alpha and clip boxes. A picture takes four vertices
 * in a row per quad, so the tests count vertices to learn what was drawn and address a quad by its
 * index. Widget state is written first, a step is run where presses or motion between two poses
 * matter, and the list is collected last. Screen y runs up from the bottom left while texture v
 * runs down, so expected boxes and texture boxes look flipped against each other.
 */
#include <algorithm>

#include "WidgetFixture.h"

namespace engine::testing {
namespace {

class Drawing : public WidgetTest {
  protected:
    /// A 200 × 100 image with its bottom left at (100, 100) on screen.
    ImageWidget& Bar() {
        // Anchors and pivot at zero tie the rectangle to the canvas corner, so the tests can write
        // its edges as plain numbers: x from 100 to 300, y from 100 to 200.
        Object& o = CreateWidget(*canvas, "Bar",
                                 {.anchorMin = {0, 0},
                                  .anchorMax = {0, 0},
                                  .pivot = {0, 0},
                                  .offset = {100, 100},
                                  .size = {200, 100}});
        auto sprite = Sprite::Whole(Image::Make(64, 32, "bar"));
        return o.Add<ImageWidget>(sprite);
    }
    /// The box around the corners of quad `q`, and around its texture coordinates.
    static Vec4 Box(const UiDrawList& list, std::size_t q, bool uv = false) {
        // Starting from an inverted box lets the first corner set both ends, whatever order the
        // four corners come in. Quad `q` must exist in the list; nothing here checks it.
        Vec2 lo{1e9f}, hi{-1e9f};
        for (std::size_t i = 0; i < 4; ++i) {
            const UiVertex& v = list.vertices[q * 4 + i];
            const Vec2 p = uv ? v.uv : Vec2(v.position);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo.x, lo.y, hi.x, hi.y};
    }
};

TEST_F(Drawing, FillAmountCutsTheQuadAndItsTexture) {
    struct Case {
        const char* what;
        FillMethod fill;
        bool fromEnd;
        float amount;
        // For the lower 40 %, 0.4 × 100 gives y from 100 to 140, and the bottom of the picture is
        // v from 0.6 to 1.
        Vec4 box, uv;  // (x0, y0, x1, y1); uv v runs down from the top
    } cases[] = {
        {"full", FillMethod::None, false, 0.3f, {100, 100, 300, 200}, {0, 0, 1, 1}},
        {"a quarter from the left",
         FillMethod::Horizontal,
         false,
         0.25f,
         {100, 100, 150, 200},
         {0, 0, 0.25f, 1}},
        {"a quarter from the right",
         FillMethod::Horizontal,
         true,
         0.25f,
         {250, 100, 300, 200},
         {0.75f, 0, 1, 1}},
        {"the lower 40 %", FillMethod::Vertical, false, 0.4f, {100, 100, 300, 140}, {0, 0.6f, 1, 1}},
        {"clamped above 1", FillMethod::Vertical, true, 7.0f, {100, 100, 300, 200}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case: a bar left from the case before would add its own quad and
        // break the count of four.
        MakeWorld({1366, 768});
        ImageWidget& image = Bar();
        image.fill = c.fill;
        image.fillFromEnd = c.fromEnd;
        image.SetFillAmount(c.amount);
        const UiDrawList list = DrawScreen();
        ASSERT_EQ(list.vertices.size(), 4u);
        const Vec4 box = Box(list, 0), uv = Box(list, 0, true);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(box[i], c.box[i], 1e-3f) << i;
            EXPECT_NEAR(uv[i], c.uv[i], 1e-4f) << i;
        }
    }
    MakeWorld({1366, 768});
    ImageWidget& empty = Bar();
    empty.fill = FillMethod::Horizontal;
    // Clamped to zero, the fill yields no quad at all rather than one of zero width.
    empty.SetFillAmount(-1.0f);
    EXPECT_TRUE(DrawScreen().vertices.empty());
}

TEST_F(Drawing, RadialFillSweepsClockwiseFromTheTop) {
    ImageWidget& image = Bar();
    image.fill = FillMethod::Radial;
    image.SetFillAmount(0.5f);
    const UiDrawList half = DrawScreen();
    ASSERT_FALSE(half.vertices.empty());
    // The bar spans x from 100 to 300, so its centre, where the sweep turns, is at 200.
    for (const UiVertex& v : half.vertices) EXPECT_GE(v.position.x, 200.0f - 1e-3f);  // the right half only
    image.SetFillAmount(0.125f);  // up to the top right corner: one triangle
    // A lone triangle still fills a four-vertex slot, which keeps quad indices valid.
    EXPECT_EQ(DrawScreen().vertices.size(), 4u);
}

TEST_F(Drawing, NineSliceKeepsTheCornersAndOpacityMultipliesDown) {
    ImageWidget& image = Bar();
    image.sprite->border = {8, 8, 8, 8};
    image.sliced = true;
    image.sliceScale = 2.0f;
    Object& bar = image.object();
    const UiDrawList sliced = DrawScreen();
    ASSERT_EQ(sliced.vertices.size(), 9u * 4);
    EXPECT_EQ(Box(sliced, 0), Vec4(100, 100, 116, 116));            // bottom-left corner, 8 px × 2
    // The slice scale enlarges the corner on screen but not its share of the texture. The bottom
    // corner ends at v = 1, so it begins at 1 - 8/32 = 0.75.
    EXPECT_EQ(Box(sliced, 0, true), Vec4(0, 0.75f, 0.125f, 1.0f));  // 8 of 64 wide, 8 of 32 high

    auto& outer = canvas->Add<Group>(0.5f);
    auto& inner = bar.Add<Group>(0.5f);
    image.color = {1, 1, 1, 0.8f};
    // 0.5 from the canvas × 0.5 from the bar × 0.8 from the image's own colour. EffectiveOpacity
    // below counts the groups only, hence 0.25.
    EXPECT_FLOAT_EQ(DrawScreen().vertices[0].color.w, 0.2f);
    EXPECT_FLOAT_EQ(EffectiveOpacity(bar), 0.25f);
    inner.SetOpacity(3.0f);
    EXPECT_EQ(inner.opacity(), 1.0f);
    outer.SetOpacity(-1.0f);
    EXPECT_EQ(outer.opacity(), 0.0f);
    // The inner group is at 1 here, yet a zero further up the tree is enough to leave nothing to
    // draw.
    EXPECT_TRUE(DrawScreen().vertices.empty());
}

// Two labels cross-faded over one spot, each drawn from half its opacity: through the whole fade at most
// one of them shows, and each ends where it is written.
TEST_F(Drawing, GroupsDrawnFromAHalfTakeTurnsInACrossFade) {
    Object& out = Bar().object();
    Object& in = Bar().object();
    auto& fadingOut = out.Add<Group>(1.0f);
    auto& fadingIn = in.Add<Group>(0.0f);
    fadingOut.drawnFrom = fadingIn.drawnFrom = 0.5f;
    int bothShown = 0, steps = 0;
    float highest = 0.0f;
    // About 25 steps of 0.04. Rounding may leave the sum just off 1, but SetOpacity clamps, so the
    // loop ends on exactly 1.
    while (fadingIn.opacity() < 1.0f) {
        fadingIn.SetOpacity(fadingIn.opacity() + 0.04f);
        fadingOut.SetOpacity(fadingOut.opacity() - 0.04f);
        const UiDrawList list = DrawScreen();
        bothShown += list.vertices.size() > 4 ? 1 : 0;
        for (const UiVertex& v : list.vertices) highest = std::max(highest, v.color.w);
        ++steps;
    }
    EXPECT_EQ(bothShown, 0) << "of " << steps << " steps";
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FLOAT_EQ(EffectiveOpacity(out), 0.0f) << "what is read is what was written";
    fadingOut.SetOpacity(0.75f);
    EXPECT_FLOAT_EQ(EffectiveOpacity(out), 0.75f);
    // Opacity is remapped for drawing only: (0.75 - 0.5) / (1 - 0.5) = 0.5. The label made first
    // comes first in the list, so vertex 0 belongs to the one fading out.
    EXPECT_FLOAT_EQ(DrawScreen().vertices[0].color.w, 0.5f);
}

TEST_F(Drawing, MasksClipAndPressesShowWithoutTouchingTheTransform) {
    Object& window = CreateWidget(*canvas, "Window", {.size = {200, 200}});
    window.Add<Mask>().showGraphic = false;
    window.Add<ImageWidget>();
    // The window is centred at (683, 384) and spans x from 583 to 783. The child's centre is 150
    // further right, so it spans 733 to 933 and only its first 50 units lie inside the window.
    Object& inside = CreateWidget(window, "Inside", {.offset = {150, 0}, .size = {200, 100}});
    inside.Add<ImageWidget>();
    int clicks = 0;
    inside.Add<Button>().AddClick([&] { ++clicks; });

    const UiDrawList clipped = DrawScreen();
    ASSERT_EQ(clipped.commands.size(), 1u);  // the mask's own picture is not drawn
    EXPECT_TRUE(clipped.commands[0].clipped);
    EXPECT_EQ(clipped.commands[0].clip, Vec4(583, 284, 783, 484));
    EXPECT_EQ(widgets->HitTest({850, 384}), nullptr);  // on the child, but outside the window
    EXPECT_EQ(widgets->HitTest({760, 384}), &inside);

    Down(1, {760, 384});
    Step();
    const Vec4 pressed = Box(DrawScreen(), 0);
    EXPECT_NEAR(pressed.z - pressed.x, 200 * inside.Get<Button>().pressScale, 1e-3f);
    // The shrink of a press exists only in the drawn quad; code that reads the local scale sees no
    // change.
    EXPECT_EQ(inside.transform().localScale(), Vec3{1});
    Up(1, {760, 384});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Box(DrawScreen(), 0).x, 733.0f);
}

TEST_F(Drawing, MotionIsDrawnBetweenStepsButJumpsSnap) {
    Object& bar = Bar().object();
    auto leftAt = [&](float alpha) {
        UiDrawList list;
        widgets->CollectScreen(list, alpha);
        return list.vertices.empty() ? -1.0f : Box(list, 0).x;
    };
    // Gives the bar a resting pose at 100, from which the next step's slide is blended.
    Step();
    bar.transform().SetLocalPosition(bar.transform().localPosition() + Vec3{100, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(leftAt(0.5f), 150.0f);  // half way through a slide of 100
    EXPECT_FLOAT_EQ(leftAt(1.0f), 200.0f);

    bar.transform().SetLocalPosition(bar.transform().localPosition() + Vec3{500, 0, 0});
    Step();
    // Blending would have given 450, half way from 200 to 700.
    EXPECT_FLOAT_EQ(leftAt(0.5f), 700.0f);  // a jump
    bar.transform().SetLocalScale(Vec3{0});
    Step();
    bar.transform().SetLocalScale(Vec3{1});
    Step();
    EXPECT_FLOAT_EQ(leftAt(0.5f), 700.0f);  // shown again: no growing in from nothing
    bar.transform().SetLocalPosition(bar.transform().localPosition() + Vec3{-10, 0, 0});
    // With no step after the write, blending would give 695; the written pose wins at any alpha.
    EXPECT_FLOAT_EQ(leftAt(0.5f), 690.0f);  // written since the step: drawn as written
}

TEST_F(Drawing, SteadyScreensCaptureOnlyWhatMovedYetDrawAsBefore) {
    // Once the trees keep their shape the capture goes by what was written; what it draws must not change.
    ImageWidget& bar = Bar();
    Object& holder = CreateWidget(*canvas, "Holder", BottomLeft({0, 0}, {10, 10}));
    Object& dot = Panel(holder, "Dot", BottomLeft({500, 500}, {20, 20}));
    auto leftAt = [&](const Object& o, float alpha) {
        UiDrawList list;
        widgets->CollectScreen(list, alpha);
        // The holder has no picture, so the bar is quad 0 and the dot quad 1.
        const std::size_t q = &o == &bar.object() ? 0 : 1;
        return list.vertices.size() < (q + 1) * 4 ? -1.0f : Box(list, q).x;
    };
    auto move = [](Object& o, float dx) {
        o.transform().SetLocalPosition(o.transform().localPosition() + Vec3{dx, 0, 0});
    };
    // Steps without any change, so that the moves below meet trees whose shape has settled.
    Step(3);
    const float dot0 = leftAt(dot, 1.0f);
    move(bar.object(), 100);
    Step();
    EXPECT_FLOAT_EQ(leftAt(bar.object(), 0.5f), 150.0f);
    // Nothing is written before this step, so the earlier pose has to catch up with the current
    // one; otherwise the slide to 150 would be drawn again.
    Step();
    EXPECT_FLOAT_EQ(leftAt(bar.object(), 0.5f), 200.0f) << "stopped: at rest, not sliding again";
    Step(2);
    move(bar.object(), 40);
    Step();
    EXPECT_FLOAT_EQ(leftAt(bar.object(), 0.5f), 220.0f) << "moving again after standing";

    move(holder, 30);  // the dot is carried, its own pose stays
    Step();
    // Half of the holder's 30, though the dot's own transform was never written.
    EXPECT_FLOAT_EQ(leftAt(dot, 0.5f), dot0 + 15.0f);

    holder.transform().SetLocalScale(Vec3{0});  // folded: the dot below is out of the capture
    Step(2);
    move(dot, 60);
    holder.transform().SetLocalScale(Vec3{1});
    Step();
    // 30 carried by the holder plus 60 of its own, in full although alpha is 0.5.
    EXPECT_FLOAT_EQ(leftAt(dot, 0.5f), dot0 + 90.0f) << "unfolded: the dot shows where it is, no slide";
    move(dot, 10);
    Step();
    EXPECT_FLOAT_EQ(leftAt(dot, 0.5f), dot0 + 95.0f) << "and goes on sliding from there";
}

}  // namespace
}  // namespace engine::testing
