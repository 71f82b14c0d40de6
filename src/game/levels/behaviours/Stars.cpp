// Which HUD stars to show or hide for a count.

#include "game/levels/behaviours/Stars.h"

#include <cstddef>

#include "engine/scene/Object.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game::behaviours {

StarRequests EvaluateStars(int c, int one, int two, int three, std::array<float, 3> scales,
                           StarsOnEqual onEqual) {
    StarRequests out;
    const auto show = [&](int k) {
        if (scales[static_cast<std::size_t>(k - 1)] < 0.99f)
            out.ids[static_cast<std::size_t>(out.count++)] = k;
    };
    const auto hide = [&](int k) {
        if (scales[static_cast<std::size_t>(k - 1)] > 0.001f)
            out.ids[static_cast<std::size_t>(out.count++)] = k + 3;
    };
    if (c < one) {
        hide(1), hide(2), hide(3);
    } else if (one < c && c < two) {
        show(1), hide(2), hide(3);
    } else if (two < c && c < three) {
        show(1), show(2), hide(3);
    } else if (onEqual == StarsOnEqual::Keep) {
        // An equal count leaves the stars as they are.
    } else if (c == two) {
        // A +3 or +10 that lands exactly on a threshold has still passed the ones below it; the star of
        // the threshold itself waits, as at any equal count.
        show(1);
    } else if (c == three) {
        show(1), show(2);
    }
    if (c > three) show(1), show(2), show(3);
    return out;
}

void EvaluateLiveStars(LevelBackend& backend, const CharacterCanvas& c, StarsOnEqual onEqual) {
    const auto scale = [](const engine::Ref<engine::Transform>& star) {
        return star ? star->localScale().x : 0.0f;
    };
    const StarRequests requests =
        EvaluateStars(backend.collectedEnergyInThisLevel, backend.oneStarValue, backend.twoStarValue,
                      backend.threeStarValue,
                      {scale(c.levelEvluationStarOneTransform), scale(c.levelEvluationStarTwoTransform),
                       scale(c.levelEvluationStarThreeTransform)},
                      onEqual);
    for (int i = 0; i < requests.count; ++i)
        backend.PlayLevelStarAnimation(requests.ids[static_cast<std::size_t>(i)]);
}

}  // namespace game::behaviours
