// The sign-in calendar: the month's ribbon, a frame for the day cells (the calendar clones them from the
// template cell into "CalendarItems" on a nine-column grid around the screen's centre), today's mark and the
// sign button.

#include "content/canvas/Builders.h"

#include <algorithm>
#include <cmath>

#include "game/hub/Calendar.h"

namespace content::canvas {

using namespace engine;

namespace {
constexpr Vec2 kFrame{760, 400};
constexpr float kCellSide = 60;
constexpr float kCellGap = 8;
constexpr Vec2 kFirstCell{-4 * 68.3f, 115};  // where the calendar puts day 1 on a 16:9 screen
constexpr Vec2 kMonth{420, 79};
constexpr Vec2 kSign{260, 80};
/// Beyond 2:1 the calendar draws its nine columns closer than a cell's width (at 21:9 they are 59.7 apart),
/// so the cells narrow there to keep a gap between neighbours.
Vec2 CellSize(const Kit& kit) {
    const float step = game::Calendar::ColumnStep(kit.canvas.x, kit.canvas.y);
    return {std::min(kCellSide, step - kCellGap), kCellSide};
}
constexpr Vec4 kCellBorder{20, 20, 20, 20};
constexpr Vec4 kTodayBorder{22, 22, 22, 22};
/// A signed day's seal: its size as a share of the cell's shorter side, and how far it reaches past the
/// cell's lower right corner.
constexpr float kSealShare = 0.56f;
constexpr float kSealOverhang = 8;
/// The sign button stands on a well of its own beside the grid, under the energy that signing brings: the
/// well reaches from the grid's top row to its third, the calendar placing its holder where it places the
/// button, so that the panel's right side holds as much as its left.
constexpr Vec2 kSignCard{276, 250};
constexpr float kSignCardLift = 35;
constexpr Vec2 kReward{136, 136};
constexpr float kRewardLift = 92;
}  // namespace

void BuildCalendarContent(Kit& kit, Object& panel) {
    Object& content = Layer(panel, "CalendarContent");
    // Authored at the screen's centre: the cells are placed in screen terms around it.
    Object& frame = CreateWidget(content, "CalendarFrame", Centre(kFrame));
    Picture(kit, frame, "MonthImage", Centre(kMonth, {0, 185}), "month-january")
        .Get<ImageWidget>()
        .touchable = false;
    Layer(frame, "CalendarItems");

    // The template cell, shrunk away; each clone is set to full scale.
    const Vec2 cellSize = CellSize(kit);
    Object& cell = CreateWidget(frame, "CalendarItem", Centre(cellSize, kFirstCell));
    auto& face = cell.Add<ImageWidget>(kit.sprites.Get("calendar-cell", kCellBorder));
    face.sliced = true;
    face.sliceScale = 0.5f;
    face.touchable = false;
    Label(cell, "CalendarItemText", Fill(4), 24);
    // The stamp starts shown: the calendar finds each cell's stamp by name, a search that passes over hidden
    // objects, and it hides the stamp itself on every day not signed. It is a seal pressed on the cell's
    // lower right corner, round on the narrower cells of a wide screen too, so that a signed day still shows
    // its number.
    const float seal = std::round(kSealShare * std::min(cellSize.x, cellSize.y));
    const Vec2 corner = 0.5f * (cellSize - Vec2{seal}) + Vec2{kSealOverhang};
    Picture(kit, cell, "CalendarMarking", Centre({seal, seal}, {corner.x, -corner.y}), "stamp")
        .Get<ImageWidget>()
        .touchable = false;
    SetScale(cell, 0.0f);

    Object& today = CreateWidget(frame, "TodayMarking", Centre(cellSize + Vec2{12, 12}, kFirstCell));
    auto& mark = today.Add<ImageWidget>(kit.sprites.Get("today", kTodayBorder));
    mark.sliced = true;
    mark.sliceScale = 0.5f;
    mark.touchable = false;

    // Drawn before the button, which the calendar moves onto it.
    Object& card = CreateWidget(content, "SigningCard", Centre(kSign, {0, -210}));
    Well(kit, card, "SigningWell", Centre(kSignCard, {0, kSignCardLift}));
    Picture(kit, card, "SigningReward", Centre(kReward, {0, kRewardLift}), "energy-positive")
        .Get<ImageWidget>()
        .touchable = false;
    Object& sign = PlateButton(kit, content, "SigningButton", Centre(kSign, {0, -210}), true);
    Picture(kit, sign, "Icon", Centre({60, 60}), "icon-yes").Get<ImageWidget>().touchable = false;
}

}  // namespace content::canvas
