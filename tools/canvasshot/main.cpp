// canvasshot: pictures of the interface at several screen shapes, for looking at the layout.
//
//     ./build/canvasshot [folder]      (default build/shots)
//
// Builds the screen canvas alone over a plain sky, forces one screen at a time into view (the title, the hub,
// the path-finding panel, each content of the shared panel, the language panel) with sample English texts,
// and writes canvas-<screen>-<width>x<height>.png.

#include <SDL2/SDL.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/canvas/Kit.h"
#include "content/hub/Hub.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "game/ui/LanguageTexts.h"

namespace {

using namespace engine;
namespace kit = content::canvas;

// Prefix of the paths handed to At. It ends in a slash, so callers give paths below it without a
// leading one.
constexpr const char* kRoot = "CharacterCanvas/CharacterCanvasTotalLayer/";
// The contents that take turns in the shared panel. MultiContent shows one name of this list and
// shrinks the others, and main takes one picture for each, so a content added to the interface has
// to be added here too to get both.
constexpr const char* kContents[] = {"ExitContent",   "ContactContent", "CalendarContent", "SettingContent",
                                     "MagnetContent", "ShopContent",    "SkillsContent"};

struct Screen {
    int width, height;
};
// The order matters at one point: main uses the first entry alone for the pictures of the single
// contents. The shapes run from 1024 by 768, about 1.33 to 1, to 2560 by 1080, about 2.37 to 1.
constexpr Screen kScreens[] = {{1366, 768}, {1280, 720}, {1024, 768}, {2340, 1080}, {2560, 1080}};

// Every lookup in this tool goes through here, so a path must match the names given by
// BuildCanvases letter for letter, odd spellings included.
Object& At(World& world, const std::string& path) {
    return world.Find(kRoot + path);
}
// A scale of 0 takes an object and its children out of the picture but leaves it active, and a
// later call with 1 brings it back. The poses rely on this to close a panel and open it again.
void Scale(World& world, const std::string& path, float s) {
    At(world, path).transform().SetLocalScale(Vec3{s});
}

// The object at the path must itself carry the TextWidget; naming its button or plate is not
// enough.
void Write(World& world, const std::string& path, std::string_view text) {
    At(world, path).Get<TextWidget>().SetText(std::string(text));
}

/// What the language applier would write, for the widgets on these pictures.
void SampleTexts(World& world) {
    // The result is dereferenced unchecked, so the English id must have a table of texts.
    const game::LanguageTexts& t = *game::TextsFor(game::kEnglishId);
    const std::string p = "NoneOpeningLayer/PathFindingLayer/";
    Write(world, "OpeningLayer/Subheading/SubheadingText", t.subheading.value);
    Write(world, p + "PathFindingPanelTitle", t.pathFindingPanelTitle.value);
    // Each name serves twice in its path, once for the button and once for the text inside it:
    // MirrorOfTrade becomes PathFindingPanel/MirrorOfTradeButton/MirrorOfTradeText.
    const std::pair<const char*, std::string_view> entries[] = {
        {"VaveroRoZavizadedovoz", t.vaveroRoZavizadedovoz.value},
        {"ZevoraDuVuzovoro", t.zevoraDuVuzovoro.value},
        {"MirrorOfPurification", t.mirrorOfPurification.value},
        {"MirrorOfTrade", t.mirrorOfTrade.value},
        {"MirrorOfFreedom", t.mirrorOfFreedom.value},
        {"MirrorOfContact", t.mirrorOfContact.value},
        {"MirrorOfLanguage", t.mirrorOfLanguage.value}};
    for (const auto& [name, text] : entries)
        Write(world, p + "PathFindingPanel/" + name + "Button/" + name + "Text", text);
    const std::string e = "NoneOpeningLayer/EnergyBarLayer/EnergyBar/EnergyLabelPlate/";
    // The energy, the level, the day and the two dollar prices are made-up samples, not entries of
    // the language table.
    Write(world, e + "EnergyPercentageText", "42%");
    Write(world, e + "EnergyLevelText", "Lv. 3");
    Write(world, "NoneOpeningLayer/MainLayer/TopBar/CalendarButton/CalendarBadge/CalendarText", "12");
    const std::string m = "NoneOpeningLayer/MultiContentPanel/";
    // The title is set once, to the shop's name. MultiContent leaves it alone, so the pictures of
    // the other contents carry it as well.
    Write(world, m + "MultiContentPanelTitle", t.shop.value);
    Write(world, m + "ExitContent/ExitPanelBackgroung/ExitText", t.quit.value);
    Write(world, m + "MagnetContent/MagnetText", t.magnetUseMagnet.value);
    const std::string shop = m + "ShopContent/ShopScrollView/Viewport/ShopScrollViewContent/";
    Write(world, shop + "PositiveEnergy30Item/PositiveEnergy30ItemTitleText",
          t.positiveEnergy30ItemTitle.value);
    Write(world, shop + "PositiveEnergy30Item/PositiveEnergy30BuyButton/PositiveEnergy30ItemPriceText",
          t.priceFree.value);
    Write(world, shop + "ZevoraDuVuzovoroItem/ZevoraDuVuzovoroItemTitleText", t.zevoraDuVuzovoro.value);
    Write(world, shop + "ZevoraDuVuzovoroItem/ZevoraDuVuzovoroBuyButton/ZevoraDuVuzovoroItemPriceText",
          "$0.99");
    Write(world, shop + "MirrorOfFreedomItem/MirrorOfFreedomItemTitleText", t.mirrorOfFreedom.value);
    Write(world, shop + "MirrorOfFreedomItem/MirrorOfFreedomBuyButton/MirrorOfFreedomItemPriceText", "$1.99");
    const std::string sk = m + "SkillsContent/SkillsScrollView/Viewport/SkillsScrollViewContent/";
    // The item's path says Mystrious while the text below it says Mysterious. Both spellings are
    // part of the lookup, so correcting one here alone would break it.
    Write(world, sk + "MystriousProtectionItem/BriefContent/MysteriousProtectionText",
          t.mysteriousProtection.value);
    Write(world,
          sk + "MystriousProtectionItem/BriefContent/MystriousProtectionStatusButton/"
               "MystriousProtectionStatusText",
          t.available.value);
    Write(world, sk + "EnergyTransformItem/BriefContent/EnergyTransformText", t.energyTransform.value);
    Write(world,
          sk + "EnergyTransformItem/BriefContent/EnergyTransformStatusButton/EnergyTransformStatusText",
          t.unlock.value);
    Write(world, sk + "NegativeEnergyImmunityItem/BriefContent/NegativeEnergyImmunityText",
          t.negativeEnergyImmunity.value);
    Write(world,
          sk + "NegativeEnergyImmunityItem/BriefContent/NegativeEnergyImmunityStatusButton/"
               "NegativeEnergyImmunityStatusText",
          t.unavailable.value);
}

/// The hub with no panel open: how the interface stands once the title has gone.
void Hub(World& world) {
    // Also the base of every panel pose: those call this first and then open what they need.
    // Called after them, it would close the shared panel and the frosted layer again.
    At(world, "OpeningLayer").SetActive(false);
    At(world, "SplashLayer").SetActive(false);
    Scale(world, "TutorialLayer", 0);
    At(world, "NoneOpeningLayer/LevelLayer").SetActive(false);
    At(world, "NoneOpeningLayer/WingsSelectionLayer").SetActive(false);
    Scale(world, "NoneOpeningLayer/EnergyBarLayer/BatteryBar", 0);
    Scale(world, "NoneOpeningLayer/MultiContentPanel", 0);
    Scale(world, "NoneOpeningLayer/FrostedGlassLayer", 0);
}

// The reverse of the hub: OpeningLayer stays as built, and shrinking NoneOpeningLayer to 0 removes
// the hub and all its panels in one go.
void Title(World& world) {
    At(world, "SplashLayer").SetActive(false);
    Scale(world, "TutorialLayer", 0);
    Scale(world, "NoneOpeningLayer", 0);
}

/// The hub's top bar steps back while a panel is open.
void PanelOpen(World& world) {
    At(world, "NoneOpeningLayer/MainLayer/TopBar").Get<Group>().SetOpacity(0.0f);
}

// Expects a name from kContents; with any other name all the contents shrink to 0 and the panel
// stands empty. Hub has to come first because it sets the panel's own scale to 0.
void MultiContent(World& world, const std::string& shown) {
    Hub(world);
    PanelOpen(world);
    Scale(world, "NoneOpeningLayer/MultiContentPanel", 1);
    // The comparison is by text, since one side is a std::string, and its result serves as the
    // scale: for ShopContent that entry gets 1 and the other six get 0.
    for (const char* c : kContents)
        Scale(world, std::string("NoneOpeningLayer/MultiContentPanel/") + c, c == shown);
    // Gives one skill's expanding part a height, so that the picture shows an opened item among
    // the closed ones. The layout pass in Shoot comes after the pose and so takes it into account.
    if (shown == "SkillsContent") {
        const std::string sk =
            "NoneOpeningLayer/MultiContentPanel/SkillsContent/SkillsScrollView/Viewport/"
            "SkillsScrollViewContent/EnergyTransformItem/EnergyTransformExpandContent";
        At(world, sk).Get<LayoutElement>().SetPreferredHeight(160);
    }
}

// Takes one picture in a context and a world of its own, so nothing a pose changes can carry over
// into the next picture. The pose runs on the finished interface, after the sample texts.
void Shoot(const Screen& screen, const std::string& name, const std::function<void(World&)>& pose,
           const std::string& folder) {
    // Declared first and therefore destroyed last, so the renderer goes while its context still
    // stands.
    gl::OffscreenContext context(screen.width, screen.height);
    World world;
    world.AddService<Input>(world);
    world.AddService<WidgetSystem>(world, Vec2(screen.width, screen.height));
    Camera& camera = world.Create("Camera").Add<Camera>();
    camera.clear = ClearMode::Color;
    camera.clearColor = {0.55f, 0.75f, 0.93f, 1};

    // A plain sky behind the interface, on a canvas of its own below the game's.
    auto& widgets = world.Service<WidgetSystem>();
    Object& sky = widgets.CreateCanvas("Sky", CanvasSpace::Screen, -1);
    kit::Kit skyKit{.world = world, .sprites = {}, .canvas = widgets.canvasSize()};
    // Without its aspect kept, the horizon stretches over the whole canvas on every screen shape
    // instead of leaving bare strips.
    kit::Picture(skyKit, sky, "Horizon", kit::Fill(), "horizon").Get<ImageWidget>().preserveAspect = false;

    content::BuildCanvases(world);
    SampleTexts(world);
    pose(world);
    // Texts and pose must be in place by now, because both change what the layout has to fit.
    widgets.UpdateLayoutNow();
    world.Step();
    world.Step();

    gl::Renderer renderer(world);
    renderer.Draw(screen.width, screen.height, 1.0f);
    const std::string file = folder + "/canvas-" + name + "-" + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ".png";
    gl::SavePng(file, screen.width, screen.height, renderer.ReadPixels(screen.width, screen.height));
    std::printf("%s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "build/shots";
    // The last argument, 0, keeps a driver already set in the environment, so a caller can choose
    // another. It must run before the first context starts SDL's video.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        // Five pictures for each of five screens, and then seven single contents on the first
        // screen, make 32 files.
        for (const Screen& s : kScreens) {
            Shoot(s, "title", Title, folder);
            Shoot(s, "hub", Hub, folder);
            Shoot(
                s, "pathfinding",
                [](World& w) {
                    Hub(w);
                    PanelOpen(w);
                    Scale(w, "NoneOpeningLayer/PathFindingLayer", 1);
                },
                folder);
            Shoot(
                s, "multicontent", [](World& w) { MultiContent(w, "ShopContent"); }, folder);
            Shoot(
                s, "language",
                [](World& w) {
                    Hub(w);
                    PanelOpen(w);
                    Scale(w, "NoneOpeningLayer/FrostedGlassLayer", 1);
                },
                folder);
        }
        for (const char* c : kContents)
            Shoot(
                kScreens[0], std::string("panel-") + c, [c](World& w) { MultiContent(w, c); }, folder);
    } catch (const std::exception& e) {
        // The first failure ends the whole run; pictures saved before it stay on disk.
        std::fprintf(stderr, "canvasshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
