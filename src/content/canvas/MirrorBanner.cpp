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
/// The strip at the banner's right end that the lock stands in; the name keeps out of it.
constexpr float kLockRoom = 44;
}  // namespace

/// The parts the mirrors keep or drop as they set their banners up: a lock, a progress line and bar under
/// the name, and a thin state bar along the bottom.
namespace {
void AddBannerParts(Object& banner) {
    Kit kit{.world = banner.world(), .sprites = {}, .canvas = {}};
    if (!banner.TryFind("BannerLock")) CreateWidget(banner, "BannerLock", At({1, 0.5f}, {-22, 0}, {30, 30}));
    if (!banner.TryFind("BannerProgressText"))
        Label(banner, "BannerProgressText", At({0.5f, 0}, {-40, -22}, {120, 30}), kSmallFont);
    if (!banner.TryFind("BannerProgressBar"))
        ProgressBar(kit, banner, "BannerProgressBar", At({0.5f, 0}, {60, -22}, {110, 14}));
    if (!banner.TryFind("BannerStateBar"))
        Plain(banner, "BannerStateBar", At({0.5f, 0}, {0, 3}, {200, 4}), kSoftInk, false);
}
}  // namespace

void StyleMirrorBanner(Object& banner) {
    AddBannerParts(banner);
    Sprites sprites;
    if (!banner.TryGet<ImageWidget>()) {
        auto& plate = banner.Add<ImageWidget>(sprites.Get("pill", Vec4{40}));
        plate.sliced = true;
        plate.sliceScale = 0.5f;
        plate.touchable = false;
    }
    if (Object* text = banner.TryFind("BannerText")) {
        if (auto* rect = text->TryGet<Rect>()) {
            rect->SetSizeOffset({-kLockRoom, 0});
            rect->SetOffset({-kLockRoom * 0.5f, 0});
        }
        auto* label = text->TryGet<TextWidget>();
        if (!label) label = &text->Add<TextWidget>();
        label->SetFontSize(kBannerFont);
        label->SetShrinkToFit(kSmallestBannerFont);
        label->SetBold(true);
        label->color = kInk;
    }
    if (Object* progress = banner.TryFind("BannerProgressText"))
        if (auto* label = progress->TryGet<TextWidget>()) {
            label->SetFontSize(kSmallFont);
            label->color = kSoftInk;
        }
    if (Object* lock = banner.TryFind("BannerLock"))
        if (!lock->TryGet<ImageWidget>()) {
            auto& icon = lock->Add<ImageWidget>(sprites.Get("icon-lock"), kInk);
            icon.preserveAspect = true;
            icon.touchable = false;
        }
}

}  // namespace content
