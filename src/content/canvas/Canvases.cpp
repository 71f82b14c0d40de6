// The screen canvas "CharacterCanvas": one total layer holding the interface's layers from the bottom up,
// each built by its own file, and the world canvas's energy arc.

#include "content/canvas/Canvases.h"

#include "content/canvas/Builders.h"
#include "content/canvas/HubRecedes.h"
#include "content/hub/Hub.h"

namespace content {

using namespace engine;
using namespace canvas;

namespace {

constexpr float kWorldCanvasTextScale = 4.0f;
constexpr Vec2 kEnergyArcSize{96.4f, 96.4f};  // the skill arc's diameter at scale 1

WidgetSystem& Widgets(World& world) {
    if (auto* widgets = world.TryService<WidgetSystem>()) return *widgets;
    return world.AddService<WidgetSystem>(world);
}

/// The layers above the hub interface. The white panel covers everything and starts shrunk away.
void BuildWhitePanel(Object& total) {
    Object& white = Plain(total, "WhitePanel", Fill(), kWhite);
    white.Add<Group>(1.0f);
    SetScale(white, 0.0f);
}

/// Everything after the title. It stays at full scale at load: several components measure it as they start.
void BuildNoneOpeningLayer(Kit& kit, Object& total) {
    Object& layer = Layer(total, "NoneOpeningLayer");
    BuildEnergyBar(kit, layer);
    BuildLevelLayer(kit, layer);
    BuildJoystick(kit, layer);
    BuildMainLayer(kit, layer);
    BuildEnergyIconPool(kit, layer);
    BuildUnlockPuzzleLayer(kit, layer);
    BuildLevelSelectionLayer(kit, layer);
    BuildLevelAnimationLayer(kit, layer);
    BuildMultiContentPanel(kit, layer);
    BuildPathFindingPanel(kit, layer);
    BuildWingsSelectionLayer(kit, layer);
    BuildLanguagePanel(kit, layer);

    // The hub's controls step back behind whichever panel is open.
    auto& recedes = layer.Add<HubRecedes>();
    for (const char* panel : {"MultiContentPanel", "PathFindingLayer", "FrostedGlassLayer", "LevelSelectionLayer"})
        recedes.panels.emplace_back(layer.Find(panel).Get<Rect>());
    for (const char* controls : {"EnergyBarLayer", "Joystick", "MainLayer"})
        recedes.controls.emplace_back(layer.Find(controls).Add<Group>(1.0f));
}

/// The world canvas is shared with the hub world, which may have made it already (with the mirror banner).
void BuildWorldCanvas(WidgetSystem& widgets, World& world) {
    Object* canvas = world.TryFind("WorldCanvas");
    if (!canvas) {
        canvas = &widgets.CreateCanvas("WorldCanvas", CanvasSpace::World);
        canvas->Get<Canvas>().worldTextPixelScale = kWorldCanvasTextScale;
    }
    if (Object* banner = canvas->TryFind("MirrorBanner")) StyleMirrorBanner(*banner);
    if (!canvas->TryFind("EnergyTransformArc")) {
        Object& arc = CreateWidget(*canvas, "EnergyTransformArc", Centre(kEnergyArcSize));
        arc.Add<ImageWidget>(nullptr, kClear).touchable = false;
    }
}

}  // namespace

void BuildCanvases(World& world) {
    WidgetSystem& widgets = Widgets(world);
    Kit kit{.world = world, .sprites = {}, .canvas = widgets.canvasSize()};

    Object& canvas = widgets.CreateCanvas("CharacterCanvas");
    Object& total = Layer(canvas, "CharacterCanvasTotalLayer");
    BuildOpeningLayer(kit, total);
    BuildNoneOpeningLayer(kit, total);
    BuildTutorialLayers(kit, total);
    BuildSplashLayer(kit, total);
    BuildWhitePanel(total);

    BuildWorldCanvas(widgets, world);
    BuildSpriteHolders(kit);
    RegisterInterfaceSprites(kit);
    widgets.UpdateLayoutNow();
}

}  // namespace content
