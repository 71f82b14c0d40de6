#pragma once
/// The builders of the screen canvas, one per part of the interface, in the order the canvas calls them.
/// Each makes its widgets under the layer it is given, in their load-time state.

#include "content/canvas/Kit.h"

namespace content::canvas {

void BuildSplashLayer(Kit& kit, Object& total);
void BuildOpeningLayer(Kit& kit, Object& total);

// Inside "NoneOpeningLayer", bottom to top.
void BuildEnergyBar(Kit& kit, Object& noneOpening);
/// The rewarded video's card, over everything (inactive until a video plays).
void BuildVideoCard(Kit& kit, Object& total);
void BuildLevelLayer(Kit& kit, Object& noneOpening);
void BuildJoystick(Kit& kit, Object& noneOpening);
void BuildMainLayer(Kit& kit, Object& noneOpening);
void BuildEnergyIconPool(Kit& kit, Object& noneOpening);
void BuildUnlockPuzzleLayer(Kit& kit, Object& noneOpening);
void BuildLevelSelectionLayer(Kit& kit, Object& noneOpening);
void BuildLevelAnimationLayer(Kit& kit, Object& noneOpening);
void BuildMultiContentPanel(Kit& kit, Object& noneOpening);
void BuildPathFindingPanel(Kit& kit, Object& noneOpening);
void BuildWingsSelectionLayer(Kit& kit, Object& noneOpening);
void BuildLanguagePanel(Kit& kit, Object& noneOpening);

// The contents of the multi-content panel.
void BuildExitContent(Kit& kit, Object& panel);
void BuildContactContent(Kit& kit, Object& panel);
void BuildCalendarContent(Kit& kit, Object& panel);
void BuildSettingContent(Kit& kit, Object& panel);
void BuildMagnetContent(Kit& kit, Object& panel);
void BuildShopContent(Kit& kit, Object& panel);
void BuildSkillsContent(Kit& kit, Object& panel);

void BuildTutorialLayers(Kit& kit, Object& total);

/// The picture holders under "Sprites" and the sprites the game swaps in by resource path.
void BuildSpriteHolders(Kit& kit);
void RegisterInterfaceSprites(Kit& kit);

}  // namespace content::canvas
