// The screen canvas as the game's components find it: every path they look up, and the state each part of the
// interface is in when the hub has just been built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/canvas/Canvases.h"
#include "content/hub/Hub.h"
#include "engine/widgets/Widgets.h"

namespace {

using namespace engine;

// Ends in a slash because paths are simply appended to it. Paths under WorldCanvas or Sprites lie
// outside it and are looked up whole.
constexpr const char* kRoot = "CharacterCanvas/CharacterCanvasTotalLayer/";

class Canvas : public ::testing::Test {
  protected:
    World world;
    // The input service is added before the canvases are built. HubOnScreen also adds a
    // WidgetSystem of its own at this point, to choose the screen size.
    void SetUp() override {
        world.AddService<Input>(world);
        content::BuildCanvases(world);
    }
    Object& At(const std::string& path) { return world.Find(kRoot + path); }
    // Reads x alone, which stands for the whole scale: layers are put away by shrinking them to 0.
    float Scale(const std::string& path) { return At(path).transform().localScale().x; }
    // Works only for widgets that carry a Group, so asking for an opacity also demands that the
    // Group is there.
    float Opacity(const std::string& path) { return At(path).Get<Group>().opacity(); }
};

// Every widget the components look up by its full path.
constexpr const char* kPaths[] = {
    "NoneOpeningLayer/EnergyBarLayer",
    "NoneOpeningLayer/MainLayer",
    "NoneOpeningLayer/MultiContentPanel/ExitContent",
    "NoneOpeningLayer/MultiContentPanel/ContactContent",
    "NoneOpeningLayer/MultiContentPanel/CalendarContent",
    "NoneOpeningLayer/MultiContentPanel/SettingContent",
    "NoneOpeningLayer/MultiContentPanel/MagnetContent",
    "NoneOpeningLayer/MultiContentPanel/ShopContent",
    "NoneOpeningLayer/MultiContentPanel/SkillsContent",
    "NoneOpeningLayer/LevelLayer/HourglassBackground",
    "NoneOpeningLayer/LevelLayer/WindSignBackground",
    "NoneOpeningLayer/UnlockPuzzleLayer",
    "NoneOpeningLayer/LevelSelectionLayer/LevelBackendContent",
    "NoneOpeningLayer/LevelAnimationLayer",
    "NoneOpeningLayer/PathFindingLayer",
    "NoneOpeningLayer/FrostedGlassLayer",
    "TutorialLayer/MainTutorialContent",
    "TutorialLayer/VaveroRoZavizadedovozTutorialContent",
    "TutorialLayer/ZevoraDuVuzovoroTutorialContent",
    "TutorialLayer/MirrorOfFreedomTutorialContent",
    "NoneOpeningLayer/FrostedGlassLayer/Localization/ConversionText",
    "SplashLayer/SplashBlackPanel",
    "OpeningLayer/Heading",
    "OpeningLayer/Subheading/SubheadingText",
    "NoneOpeningLayer/Joystick/JoystickBackground",
    "NoneOpeningLayer/Joystick/JoystickController",
    "NoneOpeningLayer/FrostedGlassLayer/LanguageSelectionPanel",
    "NoneOpeningLayer/EnergyUIObjectPoolLayer/PurchasePositiveEnergy",
    "NoneOpeningLayer/WingsSelectionLayer/WingsDescriptionBackground/WingsTitleText",
    "NoneOpeningLayer/WingsSelectionLayer/WingsDescriptionBackground/WingsDescriptionText",
    "NoneOpeningLayer/WingsSelectionLayer/WingSetStates/WingSetLock/WingSetConditionText",
    "NoneOpeningLayer/WingsSelectionLayer/WingSetStates/SelectWingsButton",
    "NoneOpeningLayer/LevelSelectionLayer/LevelSelectionBackground",
    "NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/Viewport/MirrorLevelScrollViewContent/"
    "ZevoraDuVuzovoroScrollViewContent",
    "NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/LevelSelectionScrollBar",
    "NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView/Viewport/"
    "MirrorOfFreedomLevelScrollViewContent/MirrorOfFreedomScrollViewContent",
    "NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView/"
    "MirrorOfFreedomLevelSelectionScrollBar",
    "NoneOpeningLayer/LevelSelectionLayer/LevelBackendContent/RemainingTimeRewardPanel/"
    "RemainingTimeRewardTitleText",
    "NoneOpeningLayer/LevelSelectionLayer/ExitLevelSelectionButton",
    "NoneOpeningLayer/MultiContentPanel/ContactBackground",
    "NoneOpeningLayer/MultiContentPanel/MultiContentPanelTitle",
    "NoneOpeningLayer/MultiContentPanel/ExitContent/ExitPanelBackgroung/ExitText",
    "NoneOpeningLayer/MultiContentPanel/ExitContactButton",
    "TutorialUntouchableLayer",
    "TutorialLayer/TutorialYesButton",
    "TutorialButtonLayer",
    "WhitePanel",
    "NoneOpeningLayer/MultiContentPanel/CalendarContent/CalendarFrame/CalendarItem",
    "NoneOpeningLayer/MultiContentPanel/CalendarContent/CalendarFrame/CalendarItems",
    "NoneOpeningLayer/MainLayer/TopBar",
};

TEST_F(Canvas, EveryLookedUpPathIsThereAndActive) {
    for (const char* path : kPaths) {
        Object* o = world.TryFind(std::string(kRoot) + path);
        // Stops the test at the first missing path, since the next line follows the pointer.
        ASSERT_NE(o, nullptr) << path;
        // An inactive ancestor fails this as well. A layer shrunk to scale 0 passes, because it is
        // still active.
        EXPECT_TRUE(o->activeInHierarchy()) << path;
    }
    // These are only required to exist; whether they are active is not checked.
    for (const char* path : {"WorldCanvas/EnergyTransformArc", "Sprites/EnglishHeadingSprite",
                             "Sprites/TopDownCameraSprite", "Sprites/ThirdPersonCameraSprite",
                             "Sprites/AdvancedSwitchOffSprite", "Sprites/AdvancedSwitchOnSprite"})
        EXPECT_NE(world.TryFind(path), nullptr) << path;
    // This one is a key in the world's resources, not an object in the tree, so it is asked for by
    // type and name.
    EXPECT_TRUE(world.resources().Has<Sprite>("Sprites/Calendar/MonthImages/December"));
}

TEST_F(Canvas, LayersStackInDrawingOrder) {
    Object& total = world.Find("CharacterCanvas/CharacterCanvasTotalLayer");
    std::vector<std::string> names;
    // Children come in sibling order, and a later sibling lies over an earlier one. The whole list
    // is compared, so a layer added, renamed or moved has to be changed here too.
    for (Object* child : total.children()) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"OpeningLayer", "NoneOpeningLayer", "TutorialLayer",
                                               "TutorialUntouchableLayer", "TutorialButtonLayer",
                                               "SplashLayer", "WhitePanel", "VideoCardLayer"}));
}

TEST_F(Canvas, LoadTimeStates) {
    EXPECT_EQ(Scale("NoneOpeningLayer"), 1.0f);
    // Put away by scale and not by SetActive: they stay active, so the paths below them still pass
    // the lookup test above.
    for (const char* layer : {"PathFindingLayer", "LevelSelectionLayer", "LevelAnimationLayer"}) {
        EXPECT_TRUE(At(std::string("NoneOpeningLayer/") + layer).activeSelf()) << layer;
        EXPECT_EQ(Scale(std::string("NoneOpeningLayer/") + layer), 0.0f) << layer;
    }
    // These are switched off by their own flag, which activeSelf reads without regard to their
    // parents.
    for (const char* hidden : {"TutorialButton1", "TutorialButton2", "TutorialText17"})
        EXPECT_FALSE(At(std::string("TutorialButtonLayer/") + hidden).activeSelf()) << hidden;
    // Scale alone hides the white panel. Its opacity is already 1, so it covers what is below it
    // as soon as it is scaled up.
    EXPECT_EQ(Scale("WhitePanel"), 0.0f);
    EXPECT_EQ(Opacity("WhitePanel"), 1.0f);
    EXPECT_EQ(Opacity("SplashLayer/SplashBlackPanel"), 1.0f);
    // Only a range is asked for, with both ends left out, so the exact opacity at load may change
    // within it.
    const float subheading = Opacity("OpeningLayer/Subheading");
    EXPECT_GT(subheading, 0.48f);
    EXPECT_LT(subheading, 0.92f);

    const std::string bar = "NoneOpeningLayer/EnergyBarLayer/EnergyBar/";
    EXPECT_EQ(Opacity(bar + "EnergyLabelPlate/EnergyPercentageText"), 1.0f);
    EXPECT_EQ(Opacity(bar + "LiquidWindow/NormalLiquid"), 1.0f);
    // Eight parts start fully transparent, leaving the normal liquid and the percentage as the
    // opaque ones checked here. Each needs a Group, even while it cannot be seen.
    for (const char* faded : {"EnergyLabelPlate/EnergyLevelText", "LiquidWindow/PositiveLiquid",
                              "LiquidWindow/NegativeLiquid", "PositiveEffect", "NegativeEffect",
                              "LiquidWindow/BubbleOne", "LiquidWindow/BubbleTwo", "LiquidWindow/BubbleThree"})
        EXPECT_EQ(Opacity(bar + faded), 0.0f) << faded;
}

TEST_F(Canvas, PathFindingPanelHoldsItsEntriesAndTheMarkerStartsAway) {
    Object& panel = At("NoneOpeningLayer/PathFindingLayer/PathFindingPanel");
    Object& first = panel.Find("VaveroRoZavizadedovozButton");
    Object& marker = panel.Find("SelectedArea");
    // Local positions are compared, so the result does not depend on the screen's size or on the
    // layer's scale of 0 at load.
    EXPECT_GT(glm::distance(first.transform().localPosition(), marker.transform().localPosition()), 1.0f);
    // Counts every direct child, so a new entry in the panel changes this number.
    EXPECT_EQ(panel.childCount(), 8u);
}

// A nine-slice drawn from a sprite with no borders stretches the whole picture: a pill became a dented lens
// with flat ends when its picture had first been asked for whole (the hourglass shows it so).
TEST_F(Canvas, EverySlicedPictureHasItsBorders) {
    int sliced = 0;
    // An explicit stack walks the whole tree. Children are pushed whether or not they are active,
    // so pictures on hidden panels are checked too.
    std::vector<Object*> open{&world.Find("CharacterCanvas")};
    while (!open.empty()) {
        Object* o = open.back();
        open.pop_back();
        for (Object* c : o->children()) open.push_back(c);
        const auto* image = o->TryGet<ImageWidget>();
        // A widget without an image, with an unsliced one or with no sprite has no borders to
        // check and is not counted.
        if (!image || !image->sliced || !image->sprite) continue;
        ++sliced;
        // Fails only when all four borders are 0; a picture sliced along one axis passes.
        EXPECT_NE(image->sprite->border, Vec4{0}) << o->name << " slices " << image->sprite->name;
    }
    // Keeps the test from passing on an empty walk: at least 51 sliced pictures must have been
    // checked.
    EXPECT_GT(sliced, 50);
}

TEST_F(Canvas, LevelButtonsHaveTextThenThreeStarsBeforeTheLock) {
    Object& list =
        At("NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/Viewport/"
           "MirrorLevelScrollViewContent/VaveroRoZavizadedovozScrollViewContent");
    int buttons = 0;
    for (Object* b : list.children()) {
        // The list may hold other children between the buttons; they are passed over and do not
        // count towards the 30.
        if (b->name != "LevelSelectionButton") continue;
        ++buttons;
        std::vector<std::string> names;
        for (Object* c : b->children()) names.push_back(c->name);
        // The three stars share one name, so only their order tells them apart. An extra child, or
        // a lock placed before a star, fails the comparison.
        EXPECT_EQ(names,
                  (std::vector<std::string>{"LevelSelectionButtonText", "Star", "Star", "Star", "Lock"}));
    }
    EXPECT_EQ(buttons, 30);
}

TEST_F(Canvas, TheShopListRestsAtTheScreensTopLeft) {
    // Lays the canvas out without a world step, so the position read below is the one the layout
    // itself gives.
    world.Service<WidgetSystem>().UpdateLayoutNow();
    const Vec3 p =
        At("NoneOpeningLayer/MultiContentPanel/ShopContent/ShopScrollView/Viewport/ShopScrollViewContent")
            .transform()
            .position();
    EXPECT_NEAR(p.x, 0.0f, 0.5f);
    // Screen y grows upwards, so the top edge is at the full screen height, not at 0. Half a pixel
    // of rounding is allowed.
    EXPECT_NEAR(p.y, world.Service<WidgetSystem>().screenSize().y, 0.5f);
}

// An open panel sends the hub's controls back and takes their touches; one shrunk or slid away returns them.
TEST_F(Canvas, HubControlsStepBackBehindAnOpenPanel) {
    const std::string hub = "NoneOpeningLayer/";
    // Puts one panel at a scale and a pixel position, lets the world take one step so that the
    // controls can react, and returns what the main layer's Group then says.
    auto controlsAfter = [&](const char* panel, float scale, Vec3 at) {
        Transform& t = At(hub + panel).transform();
        t.SetLocalScale(Vec3{scale});
        t.SetPosition(at);
        world.Step();
        const Group& g = At(hub + "MainLayer").Get<Group>();
        return std::pair{g.opacity(), g.blocksTouches};
    };
    // The glass starts over the screen at load; send it to rest first.
    const Vec2 screen = world.Service<WidgetSystem>().screenSize();
    const Vec3 centre{screen / 2.0f, 0};
    // The centre goes to twice the screen's width: for a width of 1366 that is 2049 + 683 = 2732.
    // A panel as wide as the screen, centred there, begins half a screen beyond the right edge.
    const Vec3 offRight{screen.x * 1.5f + screen.x / 2, screen.y / 2, 0};
    // The result is dropped on purpose. With the glass left over the screen, the cases that expect
    // the controls back would fail whatever their own panel did.
    controlsAfter("FrostedGlassLayer", 1, offRight);

    const struct {
        const char* panel;
        float scale;
        Vec3 at;
        bool shown;
    } cases[] = {{"MultiContentPanel", 1, centre, true}, {"MultiContentPanel", 0, centre, false},
                 {"PathFindingLayer", 1, centre, true},  {"PathFindingLayer", 0, centre, false},
                 {"FrostedGlassLayer", 1, centre, true}, {"FrostedGlassLayer", 1, offRight, false}};
    for (const auto& c : cases) {
        const auto [opacity, blocksTouches] = controlsAfter(c.panel, c.scale, c.at);
        const std::string what = std::string(c.panel) + (c.shown ? " shown" : " away");
        EXPECT_EQ(opacity, c.shown ? 0.0f : 1.0f) << what;
        // With blocksTouches off, a touch passes through the group. Fading alone would not do,
        // since a group at opacity 0 still takes touches.
        EXPECT_EQ(blocksTouches, !c.shown) << what;
        // The joystick and the energy bar have Groups of their own and must fade together with the
        // main layer.
        EXPECT_EQ(At(hub + "Joystick").Get<Group>().opacity(), opacity) << what;
        EXPECT_EQ(At(hub + "EnergyBarLayer").Get<Group>().opacity(), opacity) << what;
    }
}

// ---- The hub's controls on every screen shape we ship for ----

struct ScreenShape {
    // The part before the first space becomes the test's name, so it has to differ from shape to
    // shape.
    const char* name;
    Vec2 pixels;
};
constexpr ScreenShape kShapes[] = {
    {"1366x768", {1366, 768}},   {"1280x720", {1280, 720}},          {"1024x768 (4:3)", {1024, 768}},
    {"2340x1080", {2340, 1080}}, {"2560x1080 (21:9)", {2560, 1080}},
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenShape. Failures then show the name in place of raw bytes.
void PrintTo(const ScreenShape& s, std::ostream* os) {
    *os << s.name;
}

constexpr float kEdgeClearance = 20;  // canvas units every control keeps from the screen's edges
// Least width and height of a control, in canvas units. The check allows half a unit of rounding,
// so 63.5 still passes.
constexpr float kSmallestTarget = 64;

/// A control as the player sees it on the screen: its box in pixels.
struct Shown {
    std::string path;
    // Left, bottom, right and top, in that order: z and w are the far edges, not a width and a
    // height.
    Vec4 box;
};

/// Whether the widget is drawn at all: active, and no ancestor shrunk away or faded out.
bool IsSeen(const Object& o) {
    if (!o.activeInHierarchy()) return false;
    // Starts at the widget itself, so its own scale and Group count as well as those of its
    // ancestors.
    for (const Object* a = &o; a; a = a->parent()) {
        if (a->transform().localScale().x == 0.0f) return false;
        // A disabled Group does not fade anything and is ignored. Only an opacity of exactly 0
        // hides; a faint widget is still seen.
        if (const Group* g = a->TryGet<Group>(); g && g->enabled() && g->opacity() == 0.0f) return false;
    }
    return true;
}

void CollectButtons(const Object& o, std::vector<Shown>& out) {
    // An unseen widget ends the walk for its whole subtree, since everything below it is unseen
    // too.
    if (!IsSeen(o)) return;
    if (o.TryGet<Button>()) out.push_back({o.path(), o.Get<Rect>().WorldBounds()});
    for (const Object* child : o.children()) CollectButtons(*child, out);
}

bool Overlap(Vec4 a, Vec4 b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: with one ending at x
    // 100 and the next beginning there, 100 < 100 is false.
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

class HubOnScreen : public ::testing::TestWithParam<ScreenShape> {
  protected:
    World world;
    void SetUp() override {
        world.AddService<Input>(world);
        // Must come before the canvases are built, so that they are laid out for this shape's
        // pixels.
        world.AddService<WidgetSystem>(world, GetParam().pixels);
        content::BuildCanvases(world);
    }
    /// The hub's controls, with the joystick's ring and the energy vessel, which are not buttons but are
    /// touched and must stay whole.
    std::vector<Shown> Controls() {
        std::vector<Shown> shown;
        const std::string hub = std::string(kRoot) + "NoneOpeningLayer/";
        for (const char* layer : {"EnergyBarLayer", "MainLayer"})
            CollectButtons(world.Find(hub + layer), shown);
        // Added by name, without asking for a Button or whether they are seen, so their boxes are
        // checked in any case.
        for (const char* part : {"Joystick/JoystickBackground", "EnergyBarLayer/EnergyBar/VesselFrame"}) {
            const Object& o = world.Find(hub + part);
            shown.push_back({o.path(), o.Get<Rect>().WorldBounds()});
        }
        return shown;
    }
};

TEST_P(HubOnScreen, EveryControlStaysInsideTheScreenWithAMargin) {
    const Vec2 screen = GetParam().pixels;
    // The canvas has a fixed height in units, so only the screen's height sets the scale: 1536 /
    // 768 gives 2 pixels per unit. The engine:: is needed because plain Canvas here names the test
    // fixture above.
    const float unit = screen.y / engine::Canvas::kHeight;  // pixels per canvas unit
    const float margin = kEdgeClearance * unit;
    const std::vector<Shown> controls = Controls();
    // Without this, an empty list would pass the loop below with nothing checked.
    ASSERT_GE(controls.size(), 8u);  // four on the top bar, two lower right, the energy bar, the joystick
    for (const Shown& c : controls) {
        EXPECT_GE(c.box.x, margin) << c.path;
        EXPECT_GE(c.box.y, margin) << c.path;
        EXPECT_LE(c.box.z, screen.x - margin) << c.path;
        EXPECT_LE(c.box.w, screen.y - margin) << c.path;
        // Sizes are turned back into canvas units, so one limit holds for every shape: 64 units
        // are 60 pixels on a screen 720 high.
        EXPECT_GE((c.box.z - c.box.x) / unit, kSmallestTarget - 0.5f) << c.path;
        EXPECT_GE((c.box.w - c.box.y) / unit, kSmallestTarget - 0.5f) << c.path;
    }
}

TEST_P(HubOnScreen, NoTwoControlsOverlap) {
    const std::vector<Shown> controls = Controls();
    // The inner index starts one past the outer, so each pair is compared once and no control with
    // itself. A pair is excused only if both paths hold "EnergyBar/"; the slash keeps
    // "EnergyBarLayer/" from matching.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // The energy bar's tap area is meant to lie over its own vessel.
            if (controls[i].path.find("EnergyBar/") != std::string::npos &&
                controls[j].path.find("EnergyBar/") != std::string::npos)
                continue;
            EXPECT_FALSE(Overlap(controls[i].box, controls[j].box))
                << controls[i].path << " / " << controls[j].path;
        }
}

// GoogleTest takes only letters, digits and underscores in these names, and no two may be equal.
// "2560x1080 (21:9)" is cut at the space, its x becomes an underscore, and the result is
// "s2560_1080".
INSTANTIATE_TEST_SUITE_P(Shapes, HubOnScreen, ::testing::ValuesIn(kShapes), [](const auto& info) {
    std::string name = info.param.name;
    name.resize(name.find(' ') == std::string::npos ? name.size() : name.find(' '));
    for (char& ch : name)
        if (ch == 'x') ch = '_';
    return "s" + name;
});

}  // namespace
