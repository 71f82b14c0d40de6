// The screen canvas "CharacterCanvas": one total layer holding the interface's layers from the bottom up,
// each built by its own file, and the world canvas's energy arc.

#include "content/canvas/Canvases.h"

#include <cmath>
#include <cstdint>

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
    for (const char* panel :
         {"MultiContentPanel", "PathFindingLayer", "FrostedGlassLayer", "LevelSelectionLayer"})
        recedes.panels.emplace_back(layer.Find(panel).Get<Rect>());
    for (const char* controls : {"EnergyBarLayer", "Joystick", "MainLayer"})
        recedes.controls.emplace_back(layer.Find(controls).Add<Group>(1.0f));
}

/// The energy transform's arc: a 75° fan of warm light laid on the ground ahead of her. Its point is the
/// picture's centre and it opens from straight up (local +y) 75° towards +x, so that the skill's turn of
/// her heading less half the fan centres it on where she looks. Brightest along its rim, fading towards her.
std::shared_ptr<Sprite> ArcSprite() {
    constexpr int kSize = 256;
    constexpr float kFan = 75.0f;
    auto image = Image::Make(kSize, kSize, "energy transform arc");
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // From the centre, with y up as the widget's own y runs (the picture's rows run down).
            const float dx = (x + 0.5f - half) / half, dy = (half - y - 0.5f) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dx, dy) * kRadToDeg;  // 0 straight up, growing towards +x
            float a = 0.0f;
            if (r < 1.0f && angle >= -2.0f && angle <= kFan + 2.0f) {
                const float sides = glm::smoothstep(-2.0f, 2.0f, angle) *
                                    (1.0f - glm::smoothstep(kFan - 2.0f, kFan + 2.0f, angle));
                const float fill = 0.18f + 0.3f * r * r;
                const float rim = std::exp(-std::pow((1.0f - r) / 0.035f, 2.0f));
                const float edge = 1.0f - glm::smoothstep(0.97f, 1.0f, r);
                a = glm::clamp((fill + 0.8f * rim) * sides * edge, 0.0f, 1.0f) *
                    glm::smoothstep(0.0f, 0.12f, r);
            }
            std::uint8_t* px = image->at(x, y);
            px[0] = 255, px[1] = 226, px[2] = 140;
            px[3] = UnitByte(a);
        }
    }
    image->version++;
    return Sprite::Whole(image, "energy transform arc");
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
        arc.Add<ImageWidget>(ArcSprite()).touchable = false;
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
    BuildVideoCard(kit, total);

    BuildWorldCanvas(widgets, world);
    BuildSpriteHolders(kit);
    RegisterInterfaceSprites(kit);
    widgets.UpdateLayoutNow();
}

}  // namespace content
