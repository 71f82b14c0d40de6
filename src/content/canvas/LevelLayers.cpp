// The layers of the mirror worlds that the hub carries hidden: the level HUD's gauges, the icons that fly to
// the energy bar, the unlock puzzle, the level lists with their pages, the opening animation's layer and the
// wing selection.

#include <string>

#include "content/canvas/Builders.h"
#include "content/canvas/LevelHud.h"
#include "content/canvas/LevelPanels.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr float kPage = 1366;  // level list pages lie this far apart
// The panel behind the lists (and the pause and finish panels), tall enough to cover the level's hourglass
// at the top of the screen when it opens over a level; and how far inside its corner its back button sits.
constexpr Vec2 kListPanel{kSafeWidth - 40, 724};
constexpr float kListPanelInset = 24;
constexpr Vec2 kListWindow{kPage, 560};
constexpr Vec2 kLevelButton{136, 136};
constexpr float kLevelStep = 168;
constexpr Vec2 kBossButton{200, 200};
constexpr float kStarSize = 30;
constexpr float kWingsPanelHeight = 400;
constexpr float kSmallestWingsTitleFont = 24, kSmallestWingsDescriptionFont = 17;
// The middle row of a page's nine, a little under the middle of the pages: the grid then stands as far
// below the list's heading as it stands above the panel's lower edge.
constexpr float kGridCentre = -12;
constexpr float kUnderNumber = -0.31f;  // the row of a button's stars or its lock, in button heights
constexpr float kNumberLift = 0.095f;   // the number in the middle of the button's medallion, likewise
// A list's heading stands this far above the top of its pages, between the first row and the panel's edge.
constexpr float kListTitleLift = 42;
constexpr float kListTitleWidth = 900;
constexpr float kSmallestListTitleFont = 24;

/// One level's button: its number, three stars and the lock, in that order.
void LevelButton(Kit& kit, Object& page, int level, const RectSpec& layout) {
    Object& button = Picture(kit, page, "LevelSelectionButton", layout, "level-button");
    button.Add<Button>();
    // Two figures take a smaller size, so that they stay inside the medallion's ring; a tenth level's
    // larger button has its number larger with its ring.
    const float scale = layout.size.y / kLevelButton.y;
    Label(button, "LevelSelectionButtonText", Centre(Vec2{100, 70} * scale, {0, kNumberLift * layout.size.y}),
          (level < 10 ? 44.0f : 36.0f) * scale, text::Align::MiddleCenter, std::to_string(level), kWhite)
        .Get<TextWidget>()
        .SetBold(true);
    const float under = kUnderNumber * layout.size.y;
    for (int s = 0; s < 3; ++s) {
        Object& star =
            Picture(kit, button, "Star", Centre({kStarSize, kStarSize}, {(s - 1) * 30.0f, under}), "star");
        star.Get<ImageWidget>().touchable = false;
    }
    // The lock takes the stars' place under the number, which stays readable through the veil.
    Object& lock = Picture(kit, button, "Lock", Centre({34, 34}, {0, under}), "icon-lock");
    lock.Get<ImageWidget>().touchable = false;
    SetScale(lock, 0.0f);
}

/// A mirror's levels over its pages: nine to a page, each tenth level alone on a page of its own with the
/// condition that opens it.
void LevelPages(Kit& kit, Object& list, const std::string& mirror, int levels) {
    const int pages = levels / 10 * 2;
    const Vec2 page1{1.0f / float(2 * pages), 0.5f};
    int page = 0;
    for (int first = 1; first <= levels; first += 10, page += 2) {
        for (int i = 0; i < 9 && first + i <= levels; ++i) {
            const int row = i / 3, column = i % 3;
            const Vec2 at{page * kPage + float(column - 1) * kLevelStep,
                          kGridCentre - float(row - 1) * kLevelStep};
            LevelButton(kit, list, first + i, At(page1, at, kLevelButton));
        }
        const int boss = first + 9;
        if (boss > levels) break;
        LevelButton(kit, list, boss, At(page1, {(page + 1) * kPage, 60}, kBossButton));
        Label(list, mirror + "Level" + std::to_string(boss) + "ConditionText",
              At(page1, {(page + 1) * kPage, -120}, {640, 80}), 26, text::Align::MiddleCenter, {}, kInk);
    }
}

/// A level list: the view, its viewport, its paged content with one sub-content per mirror, its scroll bar.
void LevelList(Kit& kit, Object& layer, const std::string& view, const std::string& content,
               const std::string& bar, const std::string& heading,
               std::initializer_list<std::pair<const char*, const char*>> mirrors, int pages) {
    Object& v = CreateWidget(layer, view, Centre(kListWindow, {0, -10}));
    v.Add<ImageWidget>(nullptr, kClear);
    Object& viewport = CreateWidget(v, "Viewport", Fill());
    viewport.Add<ImageWidget>(nullptr, kClear);
    viewport.Add<Mask>().showGraphic = false;
    // Local x 0 shows page 1; page i is at (1 - i) × the page width.
    Object& c = CreateWidget(viewport, content,
                             At({0.5f, 0.5f}, {0, 0}, {pages * kPage, kListWindow.y}, {0.5f / pages, 0.5f}));
    for (const auto& [name, bossPrefix] : mirrors) {
        Object& sub = Layer(c, name);
        LevelPages(kit, sub, bossPrefix, pages / 2 * 10);
    }
    auto& scroll = v.Add<ScrollView>();
    scroll.vertical = false;
    scroll.content = &c.Get<Rect>();
    scroll.viewport = &viewport.Get<Rect>();
    Plain(v, bar, At({0.5f, 0}, {0, 16}, {240, 6}), kSoftInk, false).Add<Group>(0.0f);
    // Over the pages, under the panel's top edge, the name of the world listed: it comes and goes with the
    // list, and the pause and finish panels that share this layer have their own title.
    auto& title =
        Label(v, heading, At({0.5f, 1}, {0, kListTitleLift}, {kListTitleWidth, 56}), 36).Get<TextWidget>();
    title.SetBold(true);
    title.SetShrinkToFit(kSmallestListTitleFont);
}

}  // namespace

void BuildLevelLayer(Kit& kit, Object& noneOpening) {
    Object& level = Layer(noneOpening, "LevelLayer");
    level.Add<Group>(1.0f);  // the HUD fades out under the pause panel
    BuildHourglass(kit, level);
    BuildWindSign(kit, level);
    Object& wings = IconButton(kit, level, "WingSkillButton",
                               At({1, 0}, {-80, 320}, {kIconButton, kIconButton}), "button-wings");
    BuildMirrorAdjustment(kit, level, wings);
    BuildPauseAndStars(kit, level);
    // The three skills, stacked above the lower right; each has a dark mask whose fill drains with the
    // skill's cooldown.
    const struct {
        const char* name;
        const char* sprite;
    } skills[] = {{"MysteriousProtectionButton", "skill-protection"},
                  {"EnergyTransformButton", "skill-transform"},
                  {"NegativeEnergyImmunityButton", "skill-immunity"}};
    for (int i = 0; i < 3; ++i) {
        Object& button =
            IconButton(kit, level, skills[i].name,
                       At({1, 0}, {-80 - 112.0f * i, 200}, {kIconButton, kIconButton}), skills[i].sprite);
        button.Add<Group>(1.0f);  // dimmed while the skill is still locked
        Object& mask = Picture(kit, button, "Mask", Fill(), "skill-mask");
        auto& image = mask.Get<ImageWidget>();
        image.fill = FillMethod::Radial;
        image.SetFillAmount(0.0f);
        image.touchable = false;
    }
}

void BuildEnergyIconPool(Kit& kit, Object& noneOpening) {
    Object& pool = Layer(noneOpening, "EnergyUIObjectPoolLayer");
    const struct {
        const char* name;
        const char* sprite;
        float size;
        Vec4 tint;
    } icons[] = {
        // The pieces' own pictures, so that what she touched is what flies to the bar: a white glow was
        // lost over the bright flat.
        {"SmallPositiveEnergy", "energy-positive", 56, kWhite},
        {"MediumPositiveEnergy", "energy-positive", 72, kWhite},
        {"LargePositiveEnergy", "energy-positive", 96, kWhite},
        {"SmallNegativeEnergy", "energy-negative", 56, kWhite},
        {"LargeNegativeEnergy", "energy-negative", 96, kWhite},
        {"ChristmasGift", "star", 72, kWhite},
        {"PurchasePositiveEnergy", "glow", 120, kWhite},
    };
    // Templates and the shop's reward icon wait off screen until a flight places them.
    for (const auto& icon : icons) {
        Object& o = Picture(kit, pool, icon.name, Centre({icon.size, icon.size}, {0, -2000}), icon.sprite);
        o.Get<ImageWidget>().color = icon.tint;
        o.Get<ImageWidget>().touchable = false;
    }
}

void BuildUnlockPuzzleLayer(Kit& kit, Object& noneOpening) {
    Object& puzzle = Layer(noneOpening, "UnlockPuzzleLayer");
    puzzle.Add<Group>(1.0f);
    // A soft glow under each reached point, bright beads for the points, zenith strokes between them.
    Picture(kit, puzzle, "PointBackground", Centre({96, 96}), "glow").Get<ImageWidget>().touchable = false;
    Picture(kit, puzzle, "Point", Centre({44, 44}), "bubble").Get<ImageWidget>().touchable = false;
    Plain(puzzle, "Line", At({0.5f, 0.5f}, {0, 0}, {100, 8}, {0, 0.5f}), kZenith, false);
    Picture(kit, puzzle, "AssistantArrow", Centre({48, 72}, {0, 200}), "arrow");
    IconButton(kit, puzzle, "ExitUnlockPuzzleButton", At({0, 0}, {80, 80}, {kIconButton, kIconButton}),
               "button-back");
    BuildPuzzleDressing(kit, puzzle);
    SetScale(puzzle, 0.0f);
}

void BuildLevelSelectionLayer(Kit& kit, Object& noneOpening) {
    Object& layer = Layer(noneOpening, "LevelSelectionLayer");
    Object& back = CreateWidget(layer, "LevelSelectionBackground", Centre(kListPanel));
    auto& image = back.Add<ImageWidget>(kit.sprites.Get("panel", Vec4{48}));
    image.sliced = true;
    image.sliceScale = 0.5f;
    LevelList(kit, layer, "LevelSelectionScrollView", "MirrorLevelScrollViewContent",
              "LevelSelectionScrollBar", "LevelSelectionTitle",
              {{"VaveroRoZavizadedovozScrollViewContent", "MirrorOfIntrospction"},
               {"ZevoraDuVuzovoroScrollViewContent", "ZevoraDuVuzovoro"}},
              6);
    LevelList(kit, layer, "MirrorOfFreedomLevelSelectionScrollView", "MirrorOfFreedomLevelScrollViewContent",
              "MirrorOfFreedomLevelSelectionScrollBar", "MirrorOfFreedomLevelSelectionTitle",
              {{"MirrorOfFreedomScrollViewContent", "MirrorOfFreedom"}}, 2);
    // The way back sits in the panel's lower left corner: on a 4:3 screen the panel leaves no room beside
    // it, and a button at the screen's corner lay across the panel's edge.
    const Vec2 corner = -kListPanel / 2.0f + kListPanelInset + kIconButton / 2;
    IconButton(kit, layer, "ExitLevelSelectionButton", Centre({kIconButton, kIconButton}, corner),
               "button-back")
        .Add<Group>(1.0f);

    BuildLevelBackendContent(kit, layer);
    SetScale(layer, 0.0f);
}

void BuildLevelAnimationLayer(Kit& kit, Object& noneOpening) {
    Object& banner = Layer(noneOpening, "LevelAnimationLayer");
    BuildOpeningBanner(kit, banner);
    SetScale(banner, 0.0f);
}

void BuildWingsSelectionLayer(Kit& kit, Object& noneOpening) {
    Object& wings = Layer(noneOpening, "WingsSelectionLayer");
    Object& description = Panel(kit, wings, "WingsDescriptionBackground",
                                At({0, 0.5f}, {kMargin + 220, 0}, {440, kWingsPanelHeight}));
    description.Add<Group>(1.0f);
    auto& title =
        Label(description, "WingsTitleText", At({0.5f, 1}, {0, -52}, {380, 60}), 32).Get<TextWidget>();
    title.SetBold(true);
    title.SetShrinkToFit(kSmallestWingsTitleFont);
    // The rest of the panel under the title: three points of a larger set run to ten lines in some languages.
    Label(description, "WingsDescriptionText",
          At({0.5f, 0}, {0, 20}, {380, kWingsPanelHeight - 112}, {0.5f, 0}), 24, text::Align::UpperLeft, {},
          kSoftInk)
        .Get<TextWidget>()
        .SetShrinkToFitLines(kSmallestWingsDescriptionFont);
    Object& states = CreateWidget(wings, "WingSetStates", At({0.5f, 0}, {0, 120}, {360, 120}));
    Object& lock = Panel(kit, states, "WingSetLock", Fill());
    Picture(kit, lock, "Icon", At({0, 0.5f}, {52, 0}, {48, 48}), "icon-lock").Get<ImageWidget>().color = kInk;
    Label(lock, "WingSetConditionText", At({0, 0.5f}, {96, 0}, {240, 90}, {0, 0.5f}), 22,
          text::Align::MiddleLeft);
    Object& select = PlateButton(kit, states, "SelectWingsButton", Fill(), true);
    Picture(kit, select, "Icon", Centre({60, 60}), "icon-yes").Get<ImageWidget>().touchable = false;
}

}  // namespace content::canvas
