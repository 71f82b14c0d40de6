// The level screen's own pieces: the hourglass with its sand and time, the wind sign, the buttons of
// mirror adjustment, the opening banner of each world, and the backdrop and stamp of the unlock puzzle.

#include "content/canvas/LevelHud.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec4 kSand{0.96f, 0.78f, 0.38f, 1.0f};
constexpr Vec4 kBannerBlue{0.247f, 0.525f, 0.847f, 0.92f};
constexpr Vec4 kBannerGold{0.98f, 0.82f, 0.45f, 1.0f};
constexpr Vec4 kDusk{0.06f, 0.09f, 0.16f, 0.45f};
constexpr Vec4 kPuzzleBackdrop{0.07f, 0.1f, 0.17f, 0.86f};
/// Each chamber of the glass is a window its sand moves through; the fills' heights are the game's
/// units (the sand travels 12.5 of them over a level).
constexpr Vec2 kChamber{14, 28};
constexpr float kChamberCentre = 16.0f;
/// Where the countdown's time sits below the hourglass plate's lower edge.
constexpr float kTimeBelowPlate = -9.0f;
/// The hourglass plate's centre from the screen's left edge: beside the energy vessel and its label
/// (which end 284 in), so that the top middle of the screen, where a course runs off into the distance
/// ahead of her, is left open.
constexpr float kHourglassFromLeft = 364.0f;

Object& Faded(Object& widget, float opacity = 1.0f) {
    widget.Add<Group>(opacity);
    return widget;
}

/// A chamber of the hourglass and its sand. The top chamber is turned over, so that its sand, moving up
/// in the chamber's own units as the time runs, sinks on screen toward the neck.
void Chamber(Object& glass, const std::string& fill, bool top) {
    Object& window =
        CreateWidget(glass, fill + "Window", Centre(kChamber, {0, top ? kChamberCentre : -kChamberCentre}));
    window.Add<ImageWidget>(nullptr, kClear);
    window.Add<Mask>().showGraphic = false;
    if (top) window.transform().SetLocalEuler({0, 0, 180});
    Plain(window, fill,
          At({0.5f, 0.5f}, {0, 0}, {kChamber.x, top ? 26.0f : kChamber.y}, {0.5f, top ? 0.5f : 1.0f}), kSand,
          false);
}

}  // namespace

Object& HourglassGlass(Kit& kit, Object& parent, const std::string& name, const RectSpec& layout) {
    Object& glass = CreateWidget(parent, name, layout);
    // Sand under the glass, so the glass's outline draws over it.
    Chamber(glass, name + "TopFill", true);
    Chamber(glass, name + "BottomFill", false);
    Picture(kit, glass, name + "Glass", Fill(), "hourglass").Get<ImageWidget>().touchable = false;
    return glass;
}

void BuildHourglass(Kit& kit, Object& level) {
    Object& plate = Picture(kit, level, "HourglassBackground",
                            At({0, 1}, {kHourglassFromLeft, -76}, {104, 104}), "plate");
    HourglassGlass(kit, plate, "Hourglass", Centre({48, 72}));
    // The time's pill is drawn tall and shown squashed to 0.4 of its height while the sand runs. It tucks
    // up against the plate's rim, so the two read as one badge and no level piece shows between them.
    Object& pill = Picture(kit, plate, "HourglassTimerTextBackground",
                           At({0.5f, 0}, {0, kTimeBelowPlate}, {128, 110}), "pill");
    pill.Get<ImageWidget>().touchable = false;
    SetScale(pill, 0.0f);
    Label(plate, "HourglassTimerText", At({0.5f, 0}, {0, kTimeBelowPlate}, {128, 44}), 30,
          text::Align::MiddleCenter, "00:00")
        .Get<TextWidget>()
        .SetBold(true);
}

constexpr float kWindForceBelow = -22;
constexpr Vec2 kWindForceBadge{76, 32};

void BuildWindSign(Kit& kit, Object& level) {
    Object& wind = Picture(kit, level, "WindSignBackground", At({0.5f, 1}, {140, -76}, {104, 104}), "plate");
    // The sign turns toward where the wind blows; one of its three looks shows how hard it blows.
    Object& sign = CreateWidget(wind, "WindSign", Centre({44, 66}, {0, 8}));
    Picture(kit, sign, "WeakWindSign", Fill(), "wind-weak");
    SetScale(Picture(kit, sign, "MediumWindSign", Fill(), "wind-medium"), 0.0f);
    SetScale(Picture(kit, sign, "StrongWindSign", Fill(), "wind-strong"), 0.0f);
    // The force sits on a small frosted tag, as the calendar's days do, so that it reads over bright cloud.
    Panel(kit, wind, "WindForceBadge", At({0.5f, 0}, {0, kWindForceBelow}, kWindForceBadge))
        .Get<ImageWidget>()
        .touchable = false;
    Label(wind, "WindForceText", At({0.5f, 0}, {0, kWindForceBelow}, {104, 36}), 24,
          text::Align::MiddleCenter, "0.1");
}

void BuildMirrorAdjustment(Kit& kit, Object& level, Object& wingSkillButton) {
    Object& wingMask = Picture(kit, wingSkillButton, "WingSkillButtonMask", Fill(), "skill-mask");
    wingMask.Get<ImageWidget>().fill = FillMethod::Radial;
    wingMask.Get<ImageWidget>().SetFillAmount(0.0f);
    wingMask.Get<ImageWidget>().touchable = false;

    const Vec2 button{kIconButton, kIconButton};
    SetScale(IconButton(kit, level, "MirrorAdjustmentButton", At({1, 0}, {-80, 320}, button), "arrow"), 0.0f);
    SetScale(
        IconButton(kit, level, "ConfirmAdjustingMirrorButton", At({1, 0}, {-80, 200}, button), "button-yes"),
        0.0f);
    SetScale(
        IconButton(kit, level, "CancelAdjustingMirrorButton", At({1, 0}, {-192, 200}, button), "button-no"),
        0.0f);
    Object& tuning = Panel(kit, level, "FineTuningComponent", At({0.5f, 0}, {0, 72}, {520, 72}));
    // The bar is the one slider a finger sets: pressed or dragged along, it reads where the finger is,
    // and a knob shows the value.
    Slider& fineTuning = ProgressBar(kit, tuning, "FineTuningSlideBar", Fill(22));
    fineTuning.interactable = true;
    fineTuning.object().Get<ImageWidget>().touchable = true;
    Object& knob = Picture(kit, fineTuning.object(), "Handle", Centre({52, 52}), "joystick-knob");
    knob.Get<ImageWidget>().touchable = false;
    fineTuning.handleRect = &knob.Get<Rect>();
    fineTuning.SetValue(0.5f);
    SetScale(tuning, 0.0f);
}

void BuildOpeningBanner(Kit& kit, Object& layer) {
    // The Vavero ro Zavizadedovoz: a band across the screen and an upright bar beside the title.
    Faded(Plain(layer, "LevelShadow", Fill(), kDusk, false), 0.0f);
    Faded(Plain(layer, "HorizontalBar", Centre({kit.canvas.x + 40, 120}), kBannerBlue, false), 0.0f);
    Faded(Plain(layer, "VerticalBar", Centre({8, 150}, {-190, 0}), kBannerGold, false), 0.0f);
    Object& title =
        Label(layer, "LevelInformationText", Centre({440, 100}), 64, text::Align::MiddleCenter, {}, kWhite);
    title.Get<TextWidget>().SetBold(true);
    Faded(title, 0.0f);
    // The Zevora du Vuzovoro: one bar with a title for each of the two figures.
    Faded(Plain(layer, "LevelShadowTwo", Fill(), kDusk, false), 0.0f);
    Faded(Plain(layer, "MediumBar", Centre({760, 110}), kBannerBlue, false), 0.0f);
    for (const auto& [name, x] :
         {std::pair{"LevelInformationTextLeft", -190.0f}, std::pair{"LevelInformationTextRight", 190.0f}}) {
        Object& side =
            Label(layer, name, Centre({340, 90}, {x, 0}), 52, text::Align::MiddleCenter, {}, kWhite);
        side.Get<TextWidget>().SetBold(true);
        Faded(side, 0.0f);
    }
    // The Mirror of Freedom: one panel that fades in and out.
    Object& flying = Faded(Panel(kit, layer, "FlyingOpeningComponent", Centre({520, 180})), 0.0f);
    Label(flying, "FlyingLevelInformationText", At({0.5f, 1}, {0, -60}, {480, 70}), 52)
        .Get<TextWidget>()
        .SetBold(true);
    Label(flying, "FlyingProgressInformationText", At({0.5f, 0}, {0, 48}, {480, 50}), 28,
          text::Align::MiddleCenter, {}, kSoftInk);
}

void BuildPuzzleDressing(Kit& kit, Object& puzzle) {
    Object& backdrop = Plain(puzzle, "UnlockPuzzleBackground", Fill(), kPuzzleBackdrop);
    backdrop.SetSiblingIndex(0);
    Object& stamp = Picture(kit, puzzle, "UnlockSuccessImage", Centre({260, 260}), "stamp");
    stamp.Get<ImageWidget>().touchable = false;
    stamp.SetActive(false);
}

}  // namespace content::canvas
