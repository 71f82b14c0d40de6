// The pause and finish panels that the shared panel layer carries over its frosted backdrop, with the
// reward for time left and the best time; and the level screen's pause button and live stars.

#include "content/canvas/LevelPanels.h"

#include "content/canvas/LevelHud.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kPanelButton{120, 120};
constexpr float kButtonGap = 176;
constexpr float kButtonRow = -222;
// The live stars' plate is kept small and close beside the pause button: the far end of a course often
// rises into the top right of the screen at the start.
constexpr Vec2 kHudStar{40, 40};
constexpr float kHudStarGap = 43;
constexpr Vec2 kStarPlate{146, 58};
constexpr float kStarsFromRight = -kMargin - kIconButton - 14 - kStarPlate.x / 2;  // the plate's centre
constexpr float kStarsFromTop = -kMargin - kIconButton / 2;  // level with the pause button's middle

Object& Faded(Object& widget, float opacity = 1.0f) {
    widget.Add<Group>(opacity);
    return widget;
}

Object& Untouchable(Object& widget) {
    widget.Get<ImageWidget>().touchable = false;
    return widget;
}

/// A row of round buttons centred on the panel, in the order given.
void ButtonRow(Kit& kit, Object& parent, std::initializer_list<std::pair<const char*, const char*>> buttons,
               bool faded) {
    const float first = -kButtonGap * float(buttons.size() - 1) / 2;
    int i = 0;
    for (const auto& [name, sprite] : buttons) {
        Object& b = IconButton(kit, parent, name,
                               Centre(kPanelButton, {first + kButtonGap * float(i++), kButtonRow}), sprite);
        if (faded) Faded(b);
    }
}

void PauseContent(Kit& kit, Object& content) {
    Object& pause = Layer(content, "GamePauseContent");
    // How far along the level she is: the share in large type over a long bar, from a coral ring for her
    // (her dress's colour) to the gold glow of the goal, the whole in the middle between the title and the
    // buttons.
    constexpr float text = 84, bar = 18;
    Label(pause, "LevelProgressText", Centre({300, 80}, {0, text}), 56, text::Align::MiddleCenter, "0%")
        .Get<TextWidget>()
        .SetBold(true);
    ProgressBar(kit, pause, "LevelProgressBar", Centre({620, 30}, {0, bar}));
    Untouchable(Picture(kit, pause, "ProgressStart", Centre({40, 40}, {-350, bar}), "bubble"))
        .Get<ImageWidget>()
        .color = kCoral;
    Untouchable(Picture(kit, pause, "ProgressGoal", Centre({64, 64}, {354, bar}), "glow"));
    ButtonRow(kit, pause,
              {{"ExitMirrorButton", "button-exit"},
               {"ListButton", "button-list"},
               {"RestartButton", "button-restart"},
               {"ContinueButton", "button-play"}},
              false);
}

/// The reward for time left: the hourglass that pours the time into the bar, and one energy for each
/// check mark the bar passes.
void RewardPanel(Kit& kit, Object& content) {
    Object& reward = Panel(kit, content, "RemainingTimeRewardPanel", Centre({640, 150}, {0, 6}));
    Label(reward, "RemainingTimeRewardTitleText", At({0.5f, 1}, {40, -28}, {420, 40}), 26)
        .Get<TextWidget>()
        .SetBold(true);
    HourglassGlass(kit, reward, "RemainingTimeRewardHourglass", At({0, 0.5f}, {70, 4}, {48, 72}));
    Label(reward, "RemainingTimeRewardText", At({0, 0.5f}, {70, -52}, {120, 32}), 24,
          text::Align::MiddleCenter, "00:00");
    constexpr float barWidth = 420;
    constexpr float barX = 40;
    constexpr float barY = -18;
    ProgressBar(kit, reward, "RemainingTimeRewardProgressBar", Centre({barWidth, 22}, {barX, barY}));
    // Each tier's energy sits on the bar where the tier is reached; its check mark, a round badge, lights
    // on the energy's upper right.
    const struct {
        const char* name;
        float at;
    } marks[] = {{"OnePositiveEnergyCheckMark", 0.1f},
                 {"TwoPositiveEnergyCheckMark", 0.6f},
                 {"ThreePositiveEnergyCheckMark", 1.0f}};
    for (const auto& mark : marks) {
        const float x = barX - barWidth / 2 + barWidth * mark.at;
        Untouchable(Picture(kit, reward, std::string(mark.name) + "Energy", Centre({72, 72}, {x, barY}),
                            "energy-positive"));
        Faded(
            Untouchable(Picture(kit, reward, mark.name, Centre({34, 34}, {x + 20, barY + 24}), "tick-badge")),
            0);
    }
}

void FinishContent(Kit& kit, Object& content) {
    Object& finish = Layer(content, "GameFinishContent");
    // Three stars, the middle one larger and raised; under each, the gold outline of a star not earned.
    // The three places come before the three stars, so that each picture draws in one go. The places hang
    // together, so that the row can stand lower when no reward comes under it; each star takes the place
    // of the same name.
    const struct {
        const char* name;
        float x, y, size;
    } stars[] = {
        {"FinishStarOne", -170, 150, 130}, {"FinishtarTwo", 0, 172, 160}, {"FinishStarThree", 170, 150, 130}};
    Object& places = Layer(finish, "FinishStarPlaces");
    for (const auto& s : stars)
        Untouchable(Picture(kit, places, std::string(s.name) + "Place", Centre({s.size, s.size}, {s.x, s.y}),
                            "star-place"));
    for (const auto& s : stars)
        SetScale(Untouchable(Picture(kit, finish, s.name, Centre({s.size, s.size}, {s.x, s.y}), "star")), 0);
    Object& record = Faded(Layer(finish, "RecordContent"), 0);
    // The record's line keeps clear of the new-record star on its left, shrinking where a language's
    // words run long instead of sliding under the star.
    auto& recordText = Label(record, "BestRecordText", Centre({340, 48}, {24, -106}), 30).Get<TextWidget>();
    recordText.SetBold(true);
    recordText.SetShrinkToFit(20);
    Object& badge = Untouchable(Picture(kit, record, "NewRecord", Centre({48, 48}, {-180, -106}), "star"));
    badge.Get<ImageWidget>().color = kCoral;
    ButtonRow(kit, finish,
              {{"FinishedListButton", "button-list"},
               {"FinishedRestartButton", "button-restart"},
               {"FinishedNextButton", "button-next"}},
              true);
}

}  // namespace

void BuildLevelBackendContent(Kit& kit, Object& layer) {
    Object& content = Layer(layer, "LevelBackendContent");
    Label(content, "LevelBackendTitle", At({0.5f, 0.5f}, {0, 272}, {860, 60}), 36)
        .Get<TextWidget>()
        .SetBold(true);
    // The backdrop of the panel's buttons, which fades in with them when a level is finished.
    Faded(Well(kit, content, "LevelBackendPanel", Centre({760, 156}, {0, kButtonRow})));
    PauseContent(kit, content);
    FinishContent(kit, content);
    RewardPanel(kit, content);
}

void BuildPauseAndStars(Kit& kit, Object& level) {
    IconButton(
        kit, level, "PauseButton",
        At({1, 1}, {-kMargin - kIconButton / 2, -kMargin - kIconButton / 2}, {kIconButton, kIconButton}),
        "button-pause");
    // The live stars sit on a plate beside the pause button (clear of the hourglass and the wind sign on
    // the narrowest screens), each over the outline of its place.
    Object& shadow =
        Panel(kit, level, "EvluationStarShadow", At({1, 1}, {kStarsFromRight, kStarsFromTop}, kStarPlate));
    for (int i = 0; i < 3; ++i)
        Untouchable(
            Picture(kit, shadow, "StarPlace", Centre(kHudStar, {(i - 1) * kHudStarGap, 0}), "star-place"));
    const char* names[] = {"LevelEvluationStarOne", "LevelEvluationStarTwo", "LevelEvluationStarThree"};
    for (int i = 0; i < 3; ++i)
        SetScale(Untouchable(Picture(
                     kit, level, names[i],
                     At({1, 1}, {kStarsFromRight + (i - 1) * kHudStarGap, kStarsFromTop}, kHudStar), "star")),
                 0);
}

}  // namespace content::canvas
