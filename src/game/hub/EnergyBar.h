#pragma once
/// The energy bar's motion, on "Scripts": the liquid's two waves scrolling at the shown energy's height,
/// bubbles rising through it while a colour change is on, and the cross-fade of its label between the
/// character level and the percentage of the way to the next one.
///
/// The bar's local frame: waves 140 wide sliding from x 70 to −70, a surface from −105 (empty) to −5
/// (full). A bubble's scale x carries its state: positive waits at the bottom, negative rises.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Group;
}

namespace game {

class Attributes;
class CharacterCanvas;

class EnergyBar final : public engine::Component {
    ENGINE_COMPONENT(EnergyBar)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    std::array<engine::Ref<engine::Transform>, 3> bubbleTransform;
    std::array<engine::Ref<engine::Group>, 3> bubbleCanvasGroup;
    /// Each bubble's opacity when it set off.
    std::array<float, 3> bubbleTranparency{1, 1, 1};
    /// Bubbles are dispatched and rise; set by each icon's arrival.
    bool startPlayingBubbleAnimation = false;
    /// The label cross-fade runs.
    bool startPlayingTween = false;

    void Started() override;
    void Step() override;

    /// Asks for the label cross-fade (the bar's button, a level-up, the shop's reward).
    void SwitchEnergyBarInformation();
    /// The named way to start the bubbles; the callers set the flag themselves today.
    void PlayBubbleAnimation() { startPlayingBubbleAnimation = true; }
    void DisableBubbleAnimation();
    void DispatchOneBubble();
    void LiquidAnimation();
    void BubbleAnimation();
    void PlayInformationChangingTween();
};

}  // namespace game
