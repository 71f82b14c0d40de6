// Objects that hold others: the hub's pool groups, the sprite holders the interface reads its pictures
// from, and the world canvas with the template of the mirrors' banners.

#include "content/hub/HubParts.h"
#include "engine/particles/WorldSprite.h"
#include "engine/widgets/Widgets.h"

namespace content::hub {

using namespace engine;

namespace {

/// Parents of the hub's pickups; their pieces are placed by the hub's energy rules. They sit at the origin.
constexpr const char* kGroups[] = {
    "BonusSmallPositiveEnergyGroup", "BonusMediumPositiveEnergyGroup", "ChristmasGiftGroup",
    "SmallPositiveEnergyGroup",      "MediumPositiveEnergyGroup",
};

/// A banner is canvas units scaled into the world: 360 × 52 units make 3.6 × 0.52 at the water's edge,
/// wide enough for the longer mirror names on one line (the mirrors stand some 9 apart), and low enough
/// to stay under a mirror at the bottom of its bob.
constexpr float kBannerScale = 0.01f;
const Vec2 kBannerSize{360.0f, 52.0f};
constexpr float kBannerFontSize = 30.0f;

void BuildWorldCanvas(World& world) {
    // Posed by nobody: the banners placed in it are set in world terms under the mirrors.
    Object& canvas = world.Create("WorldCanvas");
    canvas.Add<Rect>(RectSpec{.size = kBannerSize});
    canvas.Add<Canvas>(CanvasSpace::World).worldTextPixelScale = 2.0f;

    // The template every mirror's banner is cloned from. It stays active, at opacity 0, so that its
    // clones start hidden and fade in near their mirrors.
    Object& banner = CreateWidget(canvas, "MirrorBanner", {.pivot = {0.5f, 0.0f}, .size = kBannerSize});
    banner.transform().SetLocalScale(Vec3(kBannerScale));
    banner.Add<Group>(0.0f).blocksTouches = false;
    Object& text =
        CreateWidget(banner, "BannerText", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    auto& label = text.Add<TextWidget>("", kBannerFontSize);
    label.color = HexColor("#24344D");
}

}  // namespace

void BuildHolders(World& world) {
    for (const char* name : kGroups) world.Create(name);

    // The picture holders under "Sprites" come with the interface, which owns their pictures.
    BuildWorldCanvas(world);
}

}  // namespace content::hub
