#pragma once
/// The pause and finish panels of the shared panel layer and the level screen's pause button and live
/// stars (LevelPanels.cpp).

#include "content/canvas/Kit.h"

namespace content::canvas {

/// "LevelBackendContent": the title, the buttons' backdrop, the pause content, the finish content with
/// its stars, record and buttons, and the reward panel for time left.
void BuildLevelBackendContent(Kit& kit, Object& layer);
/// The pause button in the upper right corner and the three live stars on their plate.
void BuildPauseAndStars(Kit& kit, Object& level);

}  // namespace content::canvas
