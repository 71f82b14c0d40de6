#include <vector>

#include "WidgetFixture.h"

namespace engine::testing {
namespace {

class Touches : public WidgetTest {
  protected:
    /// A joystick at the bottom left and a button at the bottom right, as on the hub screen.
    void BuildHud() {
        joystick = &Panel(*canvas, "Joystick", BottomLeft({250, 147}, {200, 200}));
        auto& drag = joystick->Add<DragHandler>();
        drag.onDrag = [this](Vec2 p) { drags.push_back(p); };
        drag.onDragEnd = [this] { ++dragEnds; };
        button = &ButtonAt(*canvas, "CameraButton", {1200, 100}, {100, 100}, &clicks);
    }

    Object* joystick = nullptr;
    Object* button = nullptr;
    std::vector<Vec2> drags;
    int dragEnds = 0;
    int clicks = 0;
};

TEST_F(Touches, JoystickAndButtonWorkTogetherWithTwoFingers) {
    BuildHud();
    Down(1, {250, 147});
    Down(2, {1200, 100});
    Step();
    EXPECT_TRUE(button->Get<Button>().pressed());
    Move(1, {300, 147});
    Move(2, {1205, 103});  // the tapping finger wobbles a little
    Move(1, {400, 200});   // the drag finger leaves the joystick: it keeps it
    Step();
    Up(2, {1205, 103});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, (std::vector<Vec2>{{300, 147}, {400, 200}}));
    EXPECT_EQ(dragEnds, 0);
    Up(1, {400, 200});
    Step();
    EXPECT_EQ(dragEnds, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, ReleaseReachesHiddenWidgetsButClicksOnlyOverTheSameButton) {
    BuildHud();
    Down(1, {250, 147});
    Move(1, {260, 150});
    Down(2, {1200, 100});
    Step();
    joystick->SetActive(false);
    button->transform().SetLocalScale(Vec3{0});
    Up(1, {260, 150});
    Up(2, {1200, 100});
    Step();
    EXPECT_EQ(dragEnds, 1);  // the joystick resets even though it is hidden
    EXPECT_EQ(clicks, 0);    // nothing to click on any more
    EXPECT_FALSE(button->Get<Button>().pressed());

    button->transform().SetLocalScale(Vec3{1});
    Down(3, {1200, 100});
    Move(3, {700, 400});
    Up(3, {700, 400});  // lifted elsewhere
    Down(4, {700, 400});
    Move(4, {1200, 100});
    Up(4, {1200, 100});  // went down elsewhere
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, WhatTakesATouchOnTop) {
    // A back button under a front one at the same spot: which clicks when the spot is tapped?
    struct Case {
        const char* what;
        void (*change)(Object& front);
        int frontClicks, backClicks;
    } cases[] = {
        {"the later sibling is on top", [](Object&) {}, 1, 0},
        {"inactive takes no touch", [](Object& f) { f.SetActive(false); }, 0, 1},
        {"scale 0 takes no touch",
         [](Object& f) {
             f.transform().SetLocalScale({0, 1, 1});
         },
         0, 1},
        {"opacity 0 still does", [](Object& f) { f.Add<Group>(0.0f); }, 1, 0},
        {"a group that lets touches through", [](Object& f) { f.Add<Group>().blocksTouches = false; }, 0, 1},
        {"a disabled image is not there", [](Object& f) { f.Get<ImageWidget>().SetEnabled(false); }, 0, 1},
        {"not interactable still blocks", [](Object& f) { f.Get<Button>().interactable = false; }, 0, 0},
        {"scale 0 on a parent layer", [](Object& f) { f.parent()->transform().SetLocalScale(Vec3{0}); }, 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWorld({1366, 768});
        int back = 0, front = 0;
        ButtonAt(*canvas, "Back", {600, 300}, {200, 200}, &back);
        Object& holder =
            CreateWidget(*canvas, "Layer", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        Object& f = ButtonAt(holder, "Front", {600, 300}, {100, 100}, &front);
        c.change(f);
        Down(1, {600, 300});
        Up(1, {600, 300});
        Step(2);  // a press and its release in one step are seen in two
        EXPECT_EQ(front, c.frontClicks);
        EXPECT_EQ(back, c.backClicks);
    }
}

TEST_F(Touches, SliderClampsAndFollowsTheFinger) {
    Object& track = Panel(*canvas, "Bar", BottomLeft({683, 384}, {400, 40}));
    auto& slider = track.Add<Slider>();
    Object& fill = CreateWidget(track, "Fill");
    slider.fillRect = &fill.Get<Rect>();
    std::vector<float> seen;
    slider.onValueChanged.push_back([&](float v) { seen.push_back(v); });

    slider.SetValue(1.7f);
    EXPECT_EQ(slider.value(), 1.0f);
    slider.SetValue(1.0f);  // no change, no call
    slider.SetValue(-3.0f);
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(fill.Get<Rect>().size().x, 0.0f);

    Down(1, {583, 384});  // a quarter along the track
    Step();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_FLOAT_EQ(fill.Get<Rect>().size().x, 100.0f);
    Move(1, {2000, 0});  // far past the end
    Up(1, {2000, 0});
    Step();
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f, 0.25f, 1.0f}));
}

class Scrolling : public WidgetTest {
  protected:
    /// A 400 × 300 window onto a 400 × 1000 column with a button near its top.
    void SetUp() override {
        WidgetTest::SetUp();
        Object& view = Panel(*canvas, "List", BottomLeft({683, 384}, {400, 300}));
        scroll = &view.Add<ScrollView>();
        scroll->horizontal = false;
        Object& viewport =
            CreateWidget(view, "Viewport", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        viewport.Add<Mask>();
        Object& content =
            CreateWidget(viewport, "Content",
                         {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 1000}});
        scroll->content = &content.Get<Rect>();
        scroll->viewport = &viewport.Get<Rect>();
        Object& item = Panel(content, "Item",
                             {.anchorMin = {0, 1},
                              .anchorMax = {0, 1},
                              .offset = {200, -200},
                              .size = {300, 80}});  // from the content's top left
        item.Add<Button>().AddClick([this] { ++clicks; });
        contentTransform = &content.transform();
        Step();
    }
    float contentY() const { return contentTransform->localPosition().y; }

    ScrollView* scroll = nullptr;
    Transform* contentTransform = nullptr;
    int clicks = 0;
    // The item sits at (683, 534 - 200) on screen: the view's top is at 384 + 150.
    const Vec2 item{683, 334};
};

TEST_F(Scrolling, ADragFromAButtonScrollsInsteadOfClicking) {
    const float start = contentY();
    Down(1, item);
    Step();
    Move(1, item + Vec2{0, 30});
    Step();
    Move(1, item + Vec2{0, 60});
    Up(1, item + Vec2{0, 60});
    Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(contentY(), start + 60);

    scroll->inertia = false;
    Step();
    Down(2, item - Vec2{0, 30});
    Up(2, item - Vec2{0, 30});  // where the button was: now the list itself
    Down(3, item + Vec2{0, 60});
    Up(3, item + Vec2{0, 60});  // where it is now
    Step(3);                    // each press and release takes a step of its own
    EXPECT_EQ(clicks, 1);

    contentTransform->SetLocalPosition({0, start + 300, 0});  // the item is now above the window
    Down(4, item + Vec2{0, 300});
    Up(4, item + Vec2{0, 300});
    Step(2);
    EXPECT_EQ(clicks, 1);  // clipped away from touches as well as from the picture
}

TEST_F(Scrolling, InertiaIsSwitchableAndWrittenPositionsStay) {
    const float top = contentY();
    auto flick = [&](int finger) {
        Down(finger, {683, 300});
        Step();
        for (int i = 1; i <= 3; ++i) {
            Move(finger, {683, 300 + 60.0f * i});
            Step();
        }
        Up(finger, {683, 480});
        Step();
        return contentY();
    };
    const float released = flick(1);
    Step(5);
    EXPECT_GT(contentY(), released);  // glides on
    Step(200);
    EXPECT_LE(contentY(), top + 700);  // and stops at the end of the list

    contentTransform->SetLocalPosition({0, top, 0});
    flick(2);
    // Written in mid-glide, far before the start of the list: the view neither glides on nor pulls it back.
    contentTransform->SetLocalPosition({0, top - 5000, 0});
    Step(30);
    EXPECT_EQ(contentY(), top - 5000);

    contentTransform->SetLocalPosition({0, top, 0});
    scroll->inertia = false;
    Step();
    const float held = flick(3);
    Step(5);
    EXPECT_EQ(contentY(), held);
}

}  // namespace
}  // namespace engine::testing
