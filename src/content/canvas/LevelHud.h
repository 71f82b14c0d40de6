#pragma once
/// The pieces of the level screen that the level layers are made of (LevelHud.cpp).

#include <string>

#include "content/canvas/Kit.h"

namespace content::canvas {

/// An hourglass of 48 x 72 with sand in both chambers: "<name>TopFill" and "<name>BottomFill" under the
/// glass "<name>Glass". The HUD's and the finish panel's are one make, so that the sand's place carries over.
Object& HourglassGlass(Kit& kit, Object& parent, const std::string& name, const RectSpec& layout);
/// The hourglass at the top of the level screen: glass, sand of both chambers, the time and its pill.
void BuildHourglass(Kit& kit, Object& level);
/// The wind sign of the flying levels, at the top of the screen.
void BuildWindSign(Kit& kit, Object& level);
/// The wing skill's cooldown mask and the buttons and slider of mirror adjustment, all hidden.
void BuildMirrorAdjustment(Kit& kit, Object& level, Object& wingSkillButton);
/// The three worlds' opening banners, every piece clear.
void BuildOpeningBanner(Kit& kit, Object& layer);
/// The puzzle's dark backdrop under its figure, and the stamp of a solved figure.
void BuildPuzzleDressing(Kit& kit, Object& puzzle);

}  // namespace content::canvas
