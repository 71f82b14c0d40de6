#pragma once
/// Everything of the widget module in one include.
///
/// A panel with a picture, a label and a button, as content code builds it:
///
///     auto& widgets = world.AddService<WidgetSystem>(world);     // after Input
///     Object& canvas = widgets.CreateCanvas("Screen");
///     Object& panel = CreateWidget(canvas, "Panel", {.size = {600, 400}});
///     panel.Add<ImageWidget>(sprite).sliced = true;
///     Object& title = CreateWidget(panel, "Title", {.anchorMin = {0, 1}, .anchorMax = {1, 1},
///                                                   .pivot = {0.5f, 1}, .offset = {0, -24}, .size = {-48,
///                                                   64}});
///     title.Add<TextWidget>("Settings", 40);
///     Object& ok = CreateWidget(panel, "OkButton", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
///                                                   .pivot = {0.5f, 0}, .offset = {0, 24}, .size = {160,
///                                                   72}});
///     ok.Add<ImageWidget>(buttonSprite);
///     ok.Add<Button>().AddClick([&] { panel.SetActive(false); });

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/WidgetSystem.h"
