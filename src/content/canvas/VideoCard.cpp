// The card a rewarded video shows: no ad network is connected, so a "video" is three seconds of the
// game's own picture over the whole screen. It sits above every other layer and swallows every touch.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {
constexpr Vec4 kCardSky{0.247f, 0.525f, 0.847f, 1.0f};  // the zenith: a video covers the game
constexpr Vec2 kPanel{620, 200};
// The game's white heading stands on the sky above the card, where it reads.
constexpr Vec2 kHeading{560, 168};
constexpr float kHeadingY = 190;
}  // namespace

void BuildVideoCard(Kit& kit, Object& total) {
    Object& card = Plain(total, "VideoCardLayer", Fill(), kCardSky);
    Picture(kit, card, "Glow", Centre({560, 560}), "glow").Get<ImageWidget>().touchable = false;
    Picture(kit, card, "Heading", Centre(kHeading, {0, kHeadingY}), "heading-english")
        .Get<ImageWidget>()
        .touchable = false;
    Object& panel = Panel(kit, card, "VideoCardPanel", Centre(kPanel, {0, -20}));
    Label(panel, "VideoCardText", Centre({540, 60}, {0, 20}), 30, text::Align::MiddleCenter,
          "A moment of calm on the salt flat");
    Picture(kit, panel, "Energy", Centre({64, 64}, {0, -50}), "energy-positive")
        .Get<ImageWidget>()
        .touchable = false;
    card.SetActive(false);
}

}  // namespace content::canvas
