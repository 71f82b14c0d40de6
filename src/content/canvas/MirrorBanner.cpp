// The look of the banners that float under the hub's mirrors on the world canvas.

#include "content/canvas/Canvases.h"
#include "content/canvas/Kit.h"

namespace content {

using namespace engine;
using namespace canvas;

namespace {
constexpr float kBannerFont = 30;
/// A mirror's name stays on one line of its banner, shrinking for a long name down to the smallest size
/// that still reads from across the water.
constexpr float kSmallestBannerFont = 18;
constexpr float kSmallFont = 22;
constexpr float kSmallestSmallFont = 14;
/// The name keeps this far in from the plate's round ends.
constexpr float kNameInset = 14;
/// A banner stands upright at the mirror's foot while the camera looks down on it from behind and
/// above; its parts lean back by this much so that they face the lens instead of showing it a sliver.
constexpr float kLeanBack = 32;
/// The badge beside the name's plate holds the lock of a closed mirror, or a world's share and its bar
/// (the fountains' wait); the mirrors with neither drop it, and their banner is the name alone.
const Vec2 kBadgeSize{116, 52};
constexpr float kBadgeGap = 8;
/// The lock of a closed mirror nearly fills the badge's height, so that it reads from across the water.
const Vec2 kLockSize{50, 50};
const Vec2 kBarSize{80, 12};
}  // namespace

namespace {
Object& BannerPlate(Sprites& sprites, Object& parent, std::string name, const RectSpec& layout) {
    Object& plate = CreateWidget(parent, std::move(name), layout);
    auto& image = plate.Add<ImageWidget>(sprites.Get("pill", Vec4{40}));
    image.sliced = true;
    image.sliceScale = 0.5f;
    image.touchable = false;
    return plate;
}

/// The plate under the name, the badge (named for the state bar the mirrors drop when they have no
/// badge), and in the badge the lock, the share and its bar.
void AddBannerParts(Sprites& sprites, Object& banner) {
    Kit kit{.world = banner.world(), .sprites = {}, .canvas = {}};
    if (!banner.TryFind("BannerPlate")) {
        BannerPlate(sprites, banner, "BannerPlate", Fill()).SetSiblingIndex(0);  // drawn under the name
    }
    // Drawn in this order, so that pictures of one kind follow each other and the name's text comes right
    // after the share's: the banner costs as few draws as it can.
    Object* badge = banner.TryFind("BannerStateBar");
    if (!badge) {
        badge = &BannerPlate(sprites, banner, "BannerStateBar",
                             At({1, 0.5f}, {kBadgeGap + kBadgeSize.x * 0.5f, 0}, kBadgeSize));
        badge->SetSiblingIndex(1);
    }
    if (!badge->TryFind("BannerLock")) CreateWidget(*badge, "BannerLock", Centre(kLockSize));
    if (!badge->TryFind("BannerProgressBar"))
        ProgressBar(kit, *badge, "BannerProgressBar", At({0.5f, 0}, {0, 17}, kBarSize));
    if (!badge->TryFind("BannerProgressText"))
        Label(*badge, "BannerProgressText", At({0.5f, 1}, {0, -17}, {kBadgeSize.x - 24, 30}), kSmallFont);
}

/// Every part straight under the banner leans back about its own middle line; as they all share that
/// line (the banner's half height) they stay in one plane.
void LeanBack(Object& banner) {
    for (Object* part : banner.children()) part->transform().SetLocalEuler({kLeanBack, 0, 0});
}
}  // namespace

void StyleMirrorBanner(Object& banner) {
    Sprites sprites;
    AddBannerParts(sprites, banner);
    if (Object* text = banner.TryFind("BannerText")) {
        if (auto* rect = text->TryGet<Rect>()) {
            rect->SetSizeOffset({-2 * kNameInset, 0});
            rect->SetOffset({0, 0});
        }
        auto* label = text->TryGet<TextWidget>();
        if (!label) label = &text->Add<TextWidget>();
        label->SetFontSize(kBannerFont);
        label->SetShrinkToFit(kSmallestBannerFont);
        label->SetBold(true);
        label->color = kInk;
    }
    if (Object* progress = banner.FindInTree("BannerProgressText"))
        if (auto* label = progress->TryGet<TextWidget>()) {
            label->SetFontSize(kSmallFont);
            label->SetShrinkToFit(kSmallestSmallFont);
            label->SetBold(true);
            label->color = kSoftInk;
        }
    if (Object* lock = banner.FindInTree("BannerLock"))
        if (!lock->TryGet<ImageWidget>()) {
            auto& icon = lock->Add<ImageWidget>(sprites.Get("icon-lock"), kInk);
            icon.preserveAspect = true;
            icon.touchable = false;
        }
    LeanBack(banner);
}

}  // namespace content
