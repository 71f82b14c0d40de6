// The skills panel: three skills in a scrolling column. Each shows a brief row (emblem, name, status,
// upgrade) and a part below it that opens and closes by its preferred height (description, progress bar and
// text).

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kWindow{800, 430};
constexpr float kWindowY = -40;
constexpr float kBriefHeight = 120;
constexpr float kSmallestDescriptionFont = 18;
constexpr float kExpandedHeight = 0;  // closed at load; the skills open one by its preferred height
// The status button opens and closes the skill's details: a round toggle whose plus or minus is its icon.
constexpr Vec2 kStatus{72, 72};
constexpr float kStatusFont = 44;
constexpr float kStatusLift = 3;  // the signs sit a little under the middle of the line
constexpr Vec2 kUpgrade{80, 80};
// A skill's name and level keep to one line where a smaller size allows, rather than leave the level alone
// on a second line.
constexpr float kNameFont = 28;
constexpr float kSmallestNameFont = 20;
// The details keep this far in from the sides; the share after the bar fits "100%".
constexpr float kMargin = 24;
constexpr float kShare = 80;
constexpr float kShareGap = 16;
constexpr float kBarLength = kWindow.x - 2 * kMargin - kShare - kShareGap;

struct Skill {
    const char* item;
    const char* frame;
    const char* title;
    const char* statusButton;
    const char* statusText;
    const char* upgrade;
    const char* expand;
    const char* description;
    const char* descriptionRightToLeft;
    const char* progressBar;
    const char* progressText;
    bool hasGroup;  // the first skill is always offered, so only the other two fade
    const char* emblem;
};
// The names keep the spelling the skills' code looks them up by.
constexpr Skill kSkills[] = {
    {"MystriousProtectionItem", "MystriousProtectionFrame", "MysteriousProtectionText",
     "MystriousProtectionStatusButton", "MystriousProtectionStatusText", "MysteriousProtectionUpgradeButton",
     "MystriousProtectionExpandContent", "MystriousProtectionDescriptionText",
     "MystriousProtectionDescriptionRightToLeftText", "MysteriousProtectionProgressBar",
     "MysteriousProtectionProgressText", false, "star"},
    {"EnergyTransformItem", "EnergyTransformFrame", "EnergyTransformText", "EnergyTransformStatusButton",
     "EnergyTransformStatusText", "EnergyTransformUpgradeButton", "EnergyTransformExpandContent",
     "EnergyTransformDescriptionText", "EnergyTransformDescriptionRightToLeftText",
     "EnergyTransformProgressBar", "EnergyTransformProgressText", true, "glow"},
    {"NegativeEnergyImmunityItem", "NegativeEnergyImmunityFrame", "NegativeEnergyImmunityText",
     "NegativeEnergyImmunityStatusButton", "NegativeEnergyImmunityStatusText",
     "NegativeEnergyImmunityUpgradeButton", "NegativeEnergyImmunityExpandContent",
     "NegativeEnergyImmunityDescriptionText", "NegativeEnergyImmunityDescriptionRightToLeftText",
     "NegativeEnergyImmunityProgressBar", "NegativeEnergyImmunityProgressText", true, "button-skills"},
};

void BuildBrief(Kit& kit, Object& item, const Skill& s) {
    Object& brief = Well(kit, item, "BriefContent", {.size = {0, kBriefHeight}});
    brief.Add<LayoutElement>(-1.0f, kBriefHeight);
    Object& frame = Picture(kit, brief, s.frame, At({0, 0.5f}, {70, 0}, {92, 92}), "plate");
    frame.Get<ImageWidget>().touchable = false;
    Picture(kit, frame, "Emblem", Centre({64, 64}), s.emblem).Get<ImageWidget>().touchable = false;
    auto& name = Label(brief, s.title, At({0, 0.5f}, {134, 0}, {330, 80}, {0, 0.5f}), kNameFont,
                       text::Align::MiddleLeft)
                     .Get<TextWidget>();
    name.SetBold(true);
    name.SetShrinkToFit(kSmallestNameFont);
    Object& status =
        PlateButton(kit, brief, s.statusButton, At({1, 0.5f}, {-136 - kStatus.x / 2, 0}, kStatus));
    Label(status, s.statusText, Centre(kStatus, {0, kStatusLift}), kStatusFont)
        .Get<TextWidget>()
        .SetBold(true);
    Object& upgrade =
        PlateButton(kit, brief, s.upgrade, At({1, 0.5f}, {-24 - kUpgrade.x / 2, 0}, kUpgrade), true);
    Picture(kit, upgrade, "Icon", Centre({56, 56}), "icon-plus").Get<ImageWidget>().touchable = false;
}

void BuildExpand(Kit& kit, Object& item, const Skill& s) {
    Object& expand = CreateWidget(item, s.expand, {.size = {0, kExpandedHeight}});
    expand.Add<LayoutElement>(-1.0f, kExpandedHeight);
    expand.Add<ImageWidget>(nullptr, kClear).touchable = false;
    expand.Add<Mask>().showGraphic = false;
    const RectSpec text = {
        .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .offset = {0, -12}, .size = {-48, 210}};
    // A long language's description and figures get smaller rather than run into the bar below them.
    Label(expand, s.description, text, 24, text::Align::UpperLeft, {}, kSoftInk)
        .Get<TextWidget>()
        .SetShrinkToFitLines(kSmallestDescriptionFont);
    // Never seen: a right-to-left description is shaped in it and handed to the one above.
    auto& rightToLeft = Label(expand, s.descriptionRightToLeft, text, 24, text::Align::UpperRight, {}, kClear)
                            .Get<TextWidget>();
    rightToLeft.SetVisualOrder(true);
    rightToLeft.SetShrinkToFitLines(kSmallestDescriptionFont);
    // The share reads straight after the end of its bar, which runs the width the description takes.
    ProgressBar(kit, expand, s.progressBar, At({0, 1}, {kMargin, -250}, {kBarLength, 24}, {0, 0.5f}));
    Label(expand, s.progressText,
          At({0, 1}, {kMargin + kBarLength + kShareGap, -250}, {kShare, 40}, {0, 0.5f}), 24,
          text::Align::MiddleLeft);
}

}  // namespace

void BuildSkillsContent(Kit& kit, Object& panel) {
    Object& content = Layer(panel, "SkillsContent");
    Object& view = CreateWidget(content, "SkillsScrollView", Centre(kWindow, {0, kWindowY}));
    view.Add<ImageWidget>(nullptr, kClear);
    // The viewport hangs from its top, so the list's resting place is its local zero.
    Object& viewport = CreateWidget(
        view, "Viewport", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    viewport.Add<ImageWidget>(nullptr, kClear);
    viewport.Add<Mask>().showGraphic = false;
    Object& list =
        CreateWidget(viewport, "SkillsScrollViewContent",
                     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto& column = list.Add<ListLayout>(ListAxis::Vertical, 16.0f);
    column.fitContent = true;
    for (const Skill& s : kSkills) {
        Object& item = CreateWidget(list, s.item, {.size = {0, kBriefHeight}});
        auto& rows = item.Add<ListLayout>(ListAxis::Vertical, 0.0f);
        rows.fitContent = true;
        if (s.hasGroup) item.Add<Group>(1.0f);
        BuildBrief(kit, item, s);
        BuildExpand(kit, item, s);
    }
    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.content = &list.Get<Rect>();
    scroll.viewport = &viewport.Get<Rect>();
}

}  // namespace content::canvas
