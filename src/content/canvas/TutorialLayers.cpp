// The tutorials' three layers. Their cards are the tutorials' own; here are only the layers, the content
// roots they fill, and the overlay buttons that stay hidden until the main tutorial lays them over a target.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {
constexpr const char* kTutorialContents[] = {"MainTutorialContent", "VaveroRoZavizadedovozTutorialContent",
                                             "ZevoraDuVuzovoroTutorialContent",
                                             "MirrorOfFreedomTutorialContent"};
constexpr Vec2 kOverlayButtonSize{160, 160};
constexpr Vec2 kYesOffset{0, -250};
}  // namespace

void BuildTutorialLayers(Kit& kit, Object& total) {
    // A clear plate over the whole screen: the layer takes every touch while it is at full scale.
    Object& tutorial = Plain(total, "TutorialLayer", Fill(), kClear);
    tutorial.Add<Group>(1.0f);
    for (const char* name : kTutorialContents) Layer(tutorial, name);
    IconButton(kit, tutorial, "TutorialYesButton", Centre({kIconButton, kIconButton}, kYesOffset), "button-yes")
        .Add<Group>(1.0f);

    Layer(total, "TutorialUntouchableLayer");

    Object& buttons = Layer(total, "TutorialButtonLayer");
    for (const char* name : {"TutorialButton1", "TutorialButton2"}) {
        Object& overlay = CreateWidget(buttons, name, Centre(kOverlayButtonSize));
        overlay.Add<ImageWidget>(nullptr, kClear);
        overlay.Add<Button>().feedback = PressFeedback::None;
        overlay.SetActive(false);
    }
    Object& text17 = Label(buttons, "TutorialText17", Centre({760, 120}, {0, 220}), 30);
    text17.Get<TextWidget>().color = kWhite;
    text17.SetActive(false);
}

}  // namespace content::canvas
