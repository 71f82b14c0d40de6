#pragma once
// What the two halves of the level opening (LevelOpeningAnimation.cpp, LevelOpeningHandOver.cpp) share:
// the banner's pace and the opacity of its pieces, any of which a level scene may lack.

#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"

namespace game::opening {

/// Opacity change of the fading pieces per frame.
inline constexpr float kOpacityStep = 0.05f;
inline constexpr float kNearlyOpaque = 0.985f;
/// The bars ease toward their places by this share of frame time and snap within `kSnapDistance` pixels.
inline constexpr float kSlideRate = 8.57f;
inline constexpr float kSnapDistance = 3.0f;
/// The pause between one banner step and the next.
inline constexpr float kTitleDelay = 0.0625f;

inline void SetOpacity(engine::Ref<engine::Group>& group, float opacity) {
    if (group) group->SetOpacity(opacity);
}
inline float OpacityOf(const engine::Ref<engine::Group>& group) {
    return group ? group->opacity() : 0.0f;
}

}  // namespace game::opening
