// The hub's own buttons: the top bar in the upper right (magnet, skills, calendar, settings), the camera
// view and path-finding buttons in the lower right, and the halo hints that pulse around some of them.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kButton{kIconButton, kIconButton};
constexpr float kTopBarHeight = 140;
constexpr float kButtonStep = 112;  // centre to centre along the top bar
constexpr float kHaloSize = 150;
constexpr Vec2 kBadgeSize{76, 32};

/// A button of the top bar, counted from the right edge.
RectSpec TopBarSlot(int fromRight) {
    return At({1, 1}, {-kMargin - kIconButton / 2 - fromRight * kButtonStep, -kMargin - kIconButton / 2},
              kButton);
}
RectSpec LowerRight(int fromBottom) {
    return At({1, 0}, {-kMargin - kIconButton / 2, kMargin + kIconButton / 2 + fromBottom * kButtonStep},
              kButton);
}

/// A halo placed under a button, resting at scale 0 until its hint is armed.
void Halo(Kit& kit, Object& parent, const char* name, const RectSpec& button) {
    RectSpec layout = button;
    layout.size = {kHaloSize, kHaloSize};
    Object& halo = Picture(kit, parent, name, layout, "ring");
    halo.Get<ImageWidget>().touchable = false;
    SetScale(halo, 0.0f);
}

}  // namespace

void BuildMainLayer(Kit& kit, Object& noneOpening) {
    Object& main = Layer(noneOpening, "MainLayer");

    Object& topBar = CreateWidget(
        main, "TopBar",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, kTopBarHeight}});
    topBar.Add<Group>(1.0f);
    IconButton(kit, topBar, "SettingsButton", TopBarSlot(0), "button-settings");
    Halo(kit, topBar, "CalendarPromptEffect", TopBarSlot(1));
    Object& calendar = IconButton(kit, topBar, "CalendarButton", TopBarSlot(1), "button-calendar");
    // The days left or the reward waiting, on a small frosted tag under the calendar.
    Object& badge = Panel(kit, calendar, "CalendarBadge", At({0.5f, 0}, {0, -6}, kBadgeSize));
    badge.Get<ImageWidget>().touchable = false;
    Label(badge, "CalendarText", Fill(2), 20);
    Halo(kit, topBar, "SkillsPromptEffect", TopBarSlot(2));
    IconButton(kit, topBar, "SkillsButton", TopBarSlot(2), "button-skills");
    Halo(kit, topBar, "MagnetPrompt", TopBarSlot(3));
    IconButton(kit, topBar, "MagnetButton", TopBarSlot(3), "button-magnet");

    Halo(kit, main, "PathfindingPrompt", LowerRight(0));
    IconButton(kit, main, "PathfindingButton", LowerRight(0), "button-pathfinding");
    IconButton(kit, main, "CameraSwitchingButton", LowerRight(1), "button-cameratop");
}

}  // namespace content::canvas
