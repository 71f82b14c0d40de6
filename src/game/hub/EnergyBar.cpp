/*
 * Three independent motions run here each frame: the waves scroll, bubbles under way climb and
 * fade, and a requested label change moves on a step. A repeating timer beside them sends off at
 * most one waiting bubble at a time. characterEnergyBarValue sets both the wave height and the
 * climbing speed, so the bar's value drives the motion without any call. One flag gates the
 * bubbles and another the label change, while the waves depend only on the bar's scale.
 */
#include "game/hub/EnergyBar.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr float kBubbleInterval = 0.75f;
/// The waves stand still while the bar is folded away.
constexpr float kBarShown = 0.1f;
constexpr float kWaveEnd = -70.0f;
constexpr float kWaveStart = 70.0f;
constexpr float kFrontStep = 0.7f;  // per frame
constexpr float kBackStep = 0.2f;
constexpr float kSurfaceBelowTop = 105.0f;
constexpr float kBubbleBottom = -60.0f;
constexpr float kBubbleTop = 5.0f;
constexpr float kBubbleSpread = 10.0f;
constexpr float kBubbleRise = 2.25f;  // per frame on a full bar
constexpr float kBubbleOpacityLow = 0.6f;
constexpr float kBubbleOpacityHigh = 0.85f;
constexpr float kLabelStep = 0.04f;  // per frame

}  // namespace

// The bubble refs are copied from the canvas component here, so that component must have filled
// them before this runs.
void EnergyBar::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    CharacterCanvas& c = *characterCanvas;
    bubbleTransform = {c.bubbleOneTransform, c.bubbleTwoTransform, c.bubbleThreeTransform};
    bubbleCanvasGroup = {c.bubbleOneCanvasGroup, c.bubbleTwoCanvasGroup, c.bubbleThreeCanvasGroup};
    // Due at once, so the first bubble can set off in the first frame.
    Every(0.0f, kBubbleInterval, &EnergyBar::DispatchOneBubble);
}

void EnergyBar::Step() {
    LiquidAnimation();
    BubbleAnimation();
    PlayInformationChangingTween();
}

// A request during a running cross-fade changes nothing, because the flag is already up and the
// direction is read from the mode.
void EnergyBar::SwitchEnergyBarInformation() {
    if (attributes->energyBarInformationMode == EnergyBarInformationMode::Disabled) return;
    startPlayingTween = true;
}

// Only the flag and the opacity are reset. A bubble caught halfway keeps its negative scale x, so
// it goes on from the same height once the flag is raised again.
void EnergyBar::DisableBubbleAnimation() {
    startPlayingBubbleAnimation = false;
    for (auto& g : bubbleCanvasGroup)
        if (g) g->SetOpacity(0.0f);
}

void EnergyBar::LiquidAnimation() {
    CharacterCanvas& c = *characterCanvas;
    if (!c.energyBarLayerTransform || c.energyBarLayerTransform->localScale().x <= kBarShown) return;
    engine::Transform& front = *c.normalLiquidFrontTransform;
    engine::Transform& back = *c.normalLiquidBackTransform;
    engine::Vec3 f = front.localPosition();
    // Near the left end the wave jumps back to the start and keeps its old height for that frame.
    // Otherwise it moves left and takes its height from the energy: a value of 40 puts it at 40 -
    // 105 = -65.
    if (f.x - 0.6f < kWaveEnd)
        f.x = kWaveStart;
    else
        f = {f.x - kFrontStep, attributes->characterEnergyBarValue - kSurfaceBelowTop, 0.0f};
    front.SetLocalPosition(f);
    engine::Vec3 b = back.localPosition();
    b.x = b.x - 0.25f < kWaveEnd ? kWaveStart : b.x - kBackStep;
    b.y = f.y;
    back.SetLocalPosition(b);
    for (engine::Transform* t : {c.positiveLiquidFrontTransform.get(), c.negativeLiquidFrontTransform.get()})
        if (t) t->SetLocalPosition(f);
    for (engine::Transform* t : {c.positiveLiquidBackTransform.get(), c.negativeLiquidBackTransform.get()})
        if (t) t->SetLocalPosition(b);
}

// Takes the first bubble with a positive scale x, sends it off and returns. While all three are
// rising, the timer's turn passes without effect.
void EnergyBar::DispatchOneBubble() {
    if (!startPlayingBubbleAnimation) return;
    engine::Random& random = world().Service<engine::Platform>().random();
    for (int i = 0; i < 3; ++i) {
        engine::Transform& bubble = *bubbleTransform[i];
        const engine::Vec3 s = bubble.localScale();
        if (s.x <= 0.0f) continue;
        bubble.SetLocalPosition({random.Range(-kBubbleSpread, kBubbleSpread), kBubbleBottom, 0.0f});
        bubble.SetLocalScale({-s.x, s.y, s.z});
        bubbleTranparency[i] = random.Range(kBubbleOpacityLow, kBubbleOpacityHigh);
        bubbleCanvasGroup[i]->SetOpacity(bubbleTranparency[i]);
        return;
    }
}

void EnergyBar::BubbleAnimation() {
    if (!startPlayingBubbleAnimation) return;
    for (int i = 0; i < 3; ++i) {
        engine::Transform& bubble = *bubbleTransform[i];
        const engine::Vec3 s = bubble.localScale();
        if (s.x >= 0.0f) continue;
        engine::Vec3 p = bubble.localPosition();
        // The climb is 65 units, from -60 to just over 5. A full bar adds 2.25 a frame and needs
        // 29 frames, a half-full one 58.
        p.y += attributes->characterEnergyBarValue / 100.0f * kBubbleRise;
        bubble.SetLocalPosition(p);
        bubbleCanvasGroup[i]->SetOpacity(bubbleTranparency[i] *
                                         (1.0f - (p.y - kBubbleBottom) / (kBubbleTop - kBubbleBottom)));
        if (p.y > kBubbleTop) bubble.SetLocalScale({-s.x, s.y, s.z});
    }
}

void EnergyBar::PlayInformationChangingTween() {
    if (!startPlayingTween || attributes->energyBarInformationMode == EnergyBarInformationMode::Disabled)
        return;
    CharacterCanvas& c = *characterCanvas;
    engine::Group& percentage = *c.energyPercentageTextCanvasGroup;
    engine::Group& level = *c.energyLevelTextCanvasGroup;
    // The mode names the label that fades in next. 25 steps of 0.04 finish the fade, then the mode
    // flips so that the next request brings the other label back.
    const bool percentageNext =
        attributes->energyBarInformationMode == EnergyBarInformationMode::PercentageNext;
    engine::Group& in = percentageNext ? percentage : level;
    engine::Group& out = percentageNext ? level : percentage;
    in.SetOpacity(in.opacity() + kLabelStep);
    out.SetOpacity(out.opacity() - kLabelStep);
    if (in.opacity() > 0.99f) {
        in.SetOpacity(1.0f);
        out.SetOpacity(0.0f);
        attributes->energyBarInformationMode =
            percentageNext ? EnergyBarInformationMode::LevelNext : EnergyBarInformationMode::PercentageNext;
        startPlayingTween = false;
    }
}

}  // namespace game
