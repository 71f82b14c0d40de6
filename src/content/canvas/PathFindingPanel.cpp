// The path-finding panel: a question and one entry per hub mirror; the chosen entry is marked by a glowing
// frame that glides onto it. The panel grows out of the path-finding button and back into it.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kPanel{720, 680};
constexpr float kTitleHeight = 96;
constexpr Vec2 kEntry{600, 68};
constexpr float kEntryStep = 78;
constexpr float kFirstEntryY = 190;  // from the panel's middle

struct Entry {
    const char* button;
    const char* text;
};
// Top to bottom, in the order the panel lists the mirrors.
constexpr Entry kEntries[] = {
    {"VaveroRoZavizadedovozButton", "VaveroRoZavizadedovozText"},
    {"ZevoraDuVuzovoroButton", "ZevoraDuVuzovoroText"},
    {"MirrorOfPurificationButton", "MirrorOfPurificationText"},
    {"MirrorOfTradeButton", "MirrorOfTradeText"},
    {"MirrorOfFreedomButton", "MirrorOfFreedomText"},
    {"MirrorOfContactButton", "MirrorOfContactText"},
    {"MirrorOfLanguageButton", "MirrorOfLanguageText"},
};

}  // namespace

void BuildPathFindingPanel(Kit& kit, Object& noneOpening) {
    Object& layer = Layer(noneOpening, "PathFindingLayer");
    SetScale(layer, 0.0f);

    // The panel's card is a button: a tap beside the entries closes it.
    Object& card = CreateWidget(layer, "PathfindingBackgroungButton", Centre(kPanel));
    auto& image = card.Add<ImageWidget>(kit.sprites.Get("panel", Vec4{48}));
    image.sliced = true;
    image.sliceScale = 0.5f;
    card.Add<Button>().feedback = PressFeedback::None;

    Label(layer, "PathFindingPanelTitle", Centre({kPanel.x - 96, kTitleHeight}, {0, kPanel.y / 2 - 64}), 32)
        .Get<TextWidget>()
        .SetBold(true);

    Object& panel = CreateWidget(layer, "PathFindingPanel", Centre({kEntry.x, kPanel.y - kTitleHeight}));
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const float y = kFirstEntryY - float(i) * kEntryStep;
        Object& entry = PlateButton(kit, panel, kEntries[i].button, Centre(kEntry, {0, y}));
        Label(entry, kEntries[i].text, Fill(12), 28);
    }
    // The marker rests hidden one row above the first entry, until a choice sends it gliding to an entry.
    Object& marker =
        CreateWidget(panel, "SelectedArea", Centre(kEntry + Vec2{16, 16}, {0, kFirstEntryY + kEntryStep}));
    auto& glow = marker.Add<ImageWidget>(kit.sprites.Get("highlight", Vec4{40}));
    glow.sliced = true;
    glow.sliceScale = 0.5f;
    glow.touchable = false;
    marker.Add<Group>(0.0f);
}

}  // namespace content::canvas
