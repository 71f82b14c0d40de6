/*
 * Builds small widget trees on screens of several sizes and checks where the layout puts them.
 * MakeWorld sets the screen, CreateWidget places a widget by its RectSpec, and the expected values
 * are the transform's position, which is the pivot in screen pixels, and the Rect's size, which
 * stays in canvas units. Later tests write positions, sizes and scales into the tree and check
 * what a relayout or a world step keeps, and how a list restacks its rows.
 */
#include <vector>

#include "WidgetFixture.h"

namespace engine::testing {
namespace {

class Layout : public WidgetTest {};

TEST_F(Layout, AnchorsAndPivotsResolveToScreenPixels) {
    struct Case {
        const char* what;
        Vec2 screen;
        RectSpec layout;
        Vec2 worldPivot;  // screen pixels from the bottom left
        // Between spread anchors the spec's size is added to the stretch: 1366 - 100 = 1266 wide
        // and 768 - 40 = 728 high.
        Vec2 size;        // canvas units
    } cases[] = {
        {"joystick at bottom left, 16:9",
         {1366, 768},
         {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .offset = {250, 147}},
         {250, 147},
         {100, 100}},
        {"joystick at bottom left, 4:3",
         {1024, 768},
         {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .offset = {250, 147}},
         {250, 147},
         {100, 100}},
        {"joystick on a dense screen",
         {2732, 1536},
         {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .offset = {250, 147}},
         {500, 294},
         {100, 100}},
        {"top right corner by its own corner",
         {1366, 768},
         {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .offset = {-10, -20}, .size = {64, 64}},
         {1356, 748},
         {64, 64}},
        {"top right corner, 4:3",
         {1024, 768},
         {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .offset = {-10, -20}, .size = {64, 64}},
         {1014, 748},
         {64, 64}},
        {"stretched with margins",
         {1366, 768},
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-100, -40}},
         {683, 384},
         {1266, 728}},
        {"stretched with margins, 4:3",
         {1024, 768},
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-100, -40}},
         {512, 384},
         {924, 728}},
        {"top bar stretched across, hanging from the top",
         {1024, 768},
         {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 80}},
         {512, 768},
         {1024, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // MakeWorld replaces the world and the canvas pointer, so each case starts alone and its
        // widget must be made afterwards.
        MakeWorld(c.screen);
        Object& w = CreateWidget(*canvas, "W", c.layout);
        ExpectNear(Vec2(w.transform().position()), c.worldPivot);
        ExpectNear(w.Get<Rect>().size(), c.size);
        world->Step();  // the layout before the starts changes nothing
        ExpectNear(Vec2(w.transform().position()), c.worldPivot);
    }
}

TEST_F(Layout, ChildrenChainUnderScaledAndInactiveParents) {
    MakeWorld({2732, 1536});  // 2 pixels per canvas unit
    Object& panel = CreateWidget(*canvas, "Panel", {.offset = {100, 0}, .size = {400, 200}});
    Object& corner = CreateWidget(
        panel, "Corner", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .size = {40, 40}});
    panel.SetActive(false);  // positions stay readable while hidden
    ExpectNear(Vec2(corner.transform().position()), {1366 + 2 * (100 + 200), 768 - 2 * 100});
    // The panel shrinks about its own pivot, 200 pixels right of the centre. Its half width falls
    // from 400 pixels to 200, so the corner moves from x 1966 to 1766.
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectNear(Vec2(corner.transform().position()), {1366 + 2 * 100 + 200, 768 - 100});
    // As a Vec2 the bounds give their bottom left corner: 40 units are 40 * 2 * 0.5 = 40 pixels
    // here, left of the pivot.
    ExpectNear(Vec2(corner.Get<Rect>().WorldBounds()), {1366 + 2 * 100 + 200 - 40, 768 - 100});
}

TEST_F(Layout, RelayoutKeepsWhatTheGameWroteAndFollowsTheParent) {
    Object& panel = CreateWidget(*canvas, "Panel", {.size = {400, 200}});
    Object& badge =
        CreateWidget(panel, "Badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .offset = {-20, -20}});
    badge.transform().SetPosition({900, 500, 0});  // the game moves it in screen pixels
    // Widening by 200 about the centred pivot moves the right edge by 100, at one pixel per unit
    // on a screen 768 high.
    panel.Get<Rect>().SetSize({600, 200});         // the badge follows its corner by +100, and keeps the move
    EXPECT_EQ(Vec2(badge.transform().position()), Vec2(1000, 500));
    widgets->UpdateLayoutNow();
    world->Step();
    EXPECT_EQ(Vec2(badge.transform().position()), Vec2(1000, 500));
    // Reparenting keeps the pose; a later layout does not move it either.
    Object& other =
        CreateWidget(*canvas, "Other", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .size = {10, 10}});
    badge.SetParent(&other);
    widgets->UpdateLayoutNow();
    EXPECT_EQ(Vec2(badge.transform().position()), Vec2(1000, 500));
}

/// Writes down where the third row stands when it starts.
class StartProbe final : public Component {
    ENGINE_COMPONENT(StartProbe)
  public:
    // The target stays the test's own and must be alive when the component starts.
    explicit StartProbe(Vec2* seen) : seen_(seen) {}
    void Started() override { *seen_ = Vec2(object().child(2)->transform().position()); }

  private:
    Vec2* seen_;
};

TEST_F(Layout, ColumnStacksRowsByPreferredHeightBeforeTheStarts) {
    // With its pivot at the top left, the content grows downwards while its top stays put.
    Object& content = CreateWidget(
        *canvas, "Content", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {300, 0}});
    auto& list = content.Add<ListLayout>(ListAxis::Vertical, 10.0f);
    list.fitContent = true;
    list.padding.top = 5;
    std::vector<LayoutElement*> rows;
    for (const char* name : {"A", "B", "C"}) {
        Object& row = CreateWidget(content, name, {.pivot = {0.5f, 0.5f}, .size = {50, 50}});
        rows.push_back(&row.Add<LayoutElement>(-1.0f, 100.0f));
    }
    Vec2 seenAtStart{0};
    content.Add<StartProbe>(&seenAtStart);
    world->Step();
    // Rows hang from the content's top left (0, 768): 5 padding, rows of 100 with gaps of 10.
    EXPECT_EQ(seenAtStart, Vec2(150, 768 - 5 - 220 - 50));
    // Three rows and two gaps make 3 * 100 + 2 * 10 = 320, plus the padding.
    EXPECT_EQ(content.Get<Rect>().size(), Vec2(300, 5 + 320));
    EXPECT_EQ(content.child(0)->Get<Rect>().size(), Vec2(300, 100));

    rows[1]->SetPreferredHeight(300);  // a skill item opens
    world->Step();
    // Above the third row now lie 100 + 10 + 300 + 10 = 420, and its centre is 50 further down.
    EXPECT_EQ(Vec2(content.child(2)->transform().position()), Vec2(150, 768 - 5 - 420 - 50));
    EXPECT_EQ(content.Get<Rect>().size().y, 5 + 520);

    content.child(1)->SetActive(false);  // a hidden row leaves a gap no more
    world->Step();
    // Indexes still count the hidden row, so child 2 is C, with only A and one gap above it.
    EXPECT_EQ(Vec2(content.child(2)->transform().position()), Vec2(150, 768 - 5 - 110 - 50));

    Object& copy = world->Clone(*content.child(0));  // a cloned row joins at the end
    copy.SetParent(&content);
    world->Step();
    EXPECT_EQ(Vec2(copy.transform().position()), Vec2(150, 768 - 5 - 220 - 50));
    EXPECT_EQ(content.Get<Rect>().size().y, 5 + 320);
}

}  // namespace
}  // namespace engine::testing
