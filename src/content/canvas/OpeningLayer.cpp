// The first things on screen: the studio's splash and the title over the horizon with its tap prompt.

#include "content/Scenes.h"
#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {
constexpr Vec2 kHeadingSize{960, 288};  // as the title pictures are shown
constexpr float kHeadingRise = 150;     // above the screen's middle: the horizon line sits under the name
constexpr Vec2 kSubheadingSize{720, 64};
constexpr float kSubheadingDrop = -255;  // under her and her reflection, which it would cross
// The prompt breathes between two opacities inside which it starts.
constexpr float kSubheadingOpacity = 0.7f;
constexpr Vec2 kSplashGlowSize{520, 520};
}  // namespace

void BuildSplashLayer(Kit& kit, Object& total) {
    Object& splash = Layer(total, "SplashLayer");
    // Opaque and touchable: nothing beneath reacts while the splash is up.
    Object& panel = Plain(splash, "SplashBlackPanel", Fill(), kSplashInk);
    panel.Add<Group>(1.0f);
    Object& glow = Picture(kit, panel, "SplashGlow", Centre(kSplashGlowSize), "glow");
    glow.Get<ImageWidget>().color = {1, 1, 1, 0.35f};
    Label(panel, "SplashName", Centre({600, 60}), 30, text::Align::MiddleCenter, "Halvane · Orvessa",
          {1, 1, 1, 0.9f});
}

void BuildOpeningLayer(Kit& kit, Object& total) {
    Object& opening = Layer(total, "OpeningLayer");
    Picture(kit, opening, "Heading", Centre(kHeadingSize, {0, kHeadingRise}), "heading-english");
    Object& subheading = CreateWidget(opening, "Subheading", Centre(kSubheadingSize, {0, kSubheadingDrop}));
    subheading.Add<Group>(kSubheadingOpacity);
    Object& text = Label(subheading, "SubheadingText", Fill(), 34);
    text.Get<TextWidget>().SetBold(true);
}

}  // namespace content::canvas
