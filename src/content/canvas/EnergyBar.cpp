// The energy bar in the upper left: a round glass vessel whose liquid rises with the character's energy,
// with a label beside it that shows either the level or the way to the next one; and, for the flying
// levels, the battery gauge under it.
//
// The liquid's coordinates are the game's: its surface is at -105 empty and -5 full below the top of the
// window, and each wave slides left and jumps back by one period (140) at -70.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr float kVessel = 132;   // the frosted frame
constexpr float kWindow = 110;   // the round window the liquid shows through
constexpr Vec2 kWave{280, 140};  // two periods wide
/// The wave pictures' crests and troughs swing about a line this far below their top edge. The game places
/// a wave by that line, the surface one reads the level by; a wave hung from its top edge would stand this
/// much too low, a tenth of the window.
constexpr float kWaveSurface = 10;
constexpr float kRestingSurface = -55;  // half full until the game shows the real value
constexpr float kBackWaveStart = 35;    // half a period off the front wave, so the two never line up
constexpr Vec2 kLabelPlate{132, 64};
constexpr float kLabelDrawnFrom = 0.5f;
constexpr Vec2 kBubble{18, 18};
constexpr float kBubbleStart = -60;
constexpr Vec2 kBattery{216, 64};
constexpr Vec2 kBatteryWell{106, 24};  // the bars slide their own width under the clip

struct Liquid {
    const char* name;
    const char* back;
    const char* front;
    const char* sprite;
    float opacity;
};
constexpr Liquid kLiquids[] = {
    {"NormalLiquid", "NormalLiquidBack", "NormalLiquidFront", "liquid-normal", 1.0f},
    {"PositiveLiquid", "PositiveLiquidBack", "PositiveLiquidFront", "liquid-positive", 0.0f},
    {"NegativeLiquid", "NegativeLiquidBack", "NegativeLiquidFront", "liquid-negative", 0.0f},
};

void Wave(Kit& kit, Object& liquid, const char* name, const std::string& sprite, float x) {
    const Vec2 surfacePivot{0.5f, 1.0f - kWaveSurface / kWave.y};
    Object& wave = CreateWidget(liquid, name, At({0.5f, 1}, {x, kRestingSurface}, kWave, surfacePivot));
    wave.Add<ImageWidget>(kit.sprites.Get(sprite)).touchable = false;
}

void BuildLiquids(Kit& kit, Object& window) {
    for (const Liquid& l : kLiquids) {
        // The liquid's origin is the window's top: the waves' heights are measured from there.
        Object& liquid = CreateWidget(window, l.name, At({0.5f, 1}, {0, 0}, {kWindow, kWindow}, {0.5f, 1}));
        liquid.Add<Group>(l.opacity);
        Wave(kit, liquid, l.back, std::string(l.sprite) + "-back", kBackWaveStart);
        Wave(kit, liquid, l.front, std::string(l.sprite) + "-front", 0);
    }
    for (const char* name : {"BubbleOne", "BubbleTwo", "BubbleThree"}) {
        Object& bubble = Picture(kit, window, name, Centre(kBubble, {0, kBubbleStart}), "bubble");
        bubble.Get<ImageWidget>().touchable = false;
        bubble.Add<Group>(0.0f);
    }
}

void Effect(Kit& kit, Object& bar, const char* name, Vec4 tint) {
    Object& effect = Picture(kit, bar, name, Centre({kVessel * 1.5f, kVessel * 1.5f}), "glow");
    auto& image = effect.Get<ImageWidget>();
    image.color = tint;
    image.touchable = false;
    effect.Add<Group>(0.0f);
}

void BuildBattery(Kit& kit, Object& layer) {
    Object& battery =
        Panel(kit, layer, "BatteryBar", At({0, 1}, {kMargin, -kMargin - kVessel - 16}, kBattery, {0, 1}));
    battery.Add<Group>(1.0f);
    Object& well =
        Well(kit, battery, "BatteryWell", At({0, 0.5f}, {24, 0}, kBatteryWell + Vec2{6, 6}, {0, 0.5f}));
    Object& clip = CreateWidget(well, "BatteryClip", Centre(kBatteryWell));
    clip.Add<ImageWidget>(nullptr, kClear).touchable = false;
    clip.Add<Mask>().showGraphic = false;
    const struct {
        const char* name;
        Vec4 color;
    } bars[] = {
        {"BatteryLow", kCoral}, {"BatteryMedium", {1.0f, 0.839f, 0.42f, 1}}, {"BatteryHigh", kZenith}};
    for (const auto& b : bars) Plain(clip, b.name, Fill(), b.color, false);
    // A full charge reads "100%" on one line, clear of the well.
    Label(battery, "BatteryText", At({1, 0.5f}, {-10, 0}, {68, 40}, {1, 0.5f}), 24, text::Align::MiddleRight)
        .Get<TextWidget>()
        .SetWrap(false);
}

}  // namespace

void BuildEnergyBar(Kit& kit, Object& noneOpening) {
    Object& layer = Layer(noneOpening, "EnergyBarLayer");

    Object& bar = CreateWidget(
        layer, "EnergyBar", At({0, 1}, {kMargin + kVessel / 2, -kMargin - kVessel / 2}, {kVessel, kVessel}));
    Effect(kit, bar, "PositiveEffect", {1.0f, 0.839f, 0.42f, 1});
    Effect(kit, bar, "NegativeEffect", {0.706f, 0.298f, 1.0f, 1});

    Object& window = CreateWidget(bar, "LiquidWindow", Centre({kWindow, kWindow}));
    window.Add<ImageWidget>(nullptr, Vec4{0.87f, 0.93f, 0.98f, 0.6f}).touchable = false;
    window.Add<Mask>();
    BuildLiquids(kit, window);
    Picture(kit, bar, "VesselFrame", Fill(), "vessel").Get<ImageWidget>().touchable = false;

    Object& plate = Panel(kit, bar, "EnergyLabelPlate", At({1, 0.5f}, {-8, 0}, kLabelPlate, {0, 0.5f}));
    plate.Get<ImageWidget>().touchable = false;
    for (const auto& [name, opacity] : {std::pair{"EnergyPercentageText", 1.0f}, {"EnergyLevelText", 0.0f}}) {
        Object& label = Label(plate, name, Fill(6), 28);
        label.Get<TextWidget>().SetBold(true);
        // The level and the share swap places by a cross-fade; each is drawn only in its own half of it, so
        // that "Lv.2" and "95" are never seen through each other.
        label.Add<Group>(opacity).drawnFrom = kLabelDrawnFrom;
    }
    // One clear button over vessel and label: a tap anywhere on the bar switches the label.
    Object& tap = CreateWidget(bar, "SwitchEnergyBarInformationButton",
                               {.anchorMin = {0, 0},
                                .anchorMax = {1, 1},
                                .pivot = {0, 0.5f},
                                .offset = {0, 0},
                                .size = {kLabelPlate.x - 8, 0}});
    tap.Add<ImageWidget>(nullptr, kClear);
    tap.Add<Button>().feedback = PressFeedback::None;

    BuildBattery(kit, layer);
}

}  // namespace content::canvas
