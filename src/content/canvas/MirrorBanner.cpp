// The look of the banners that float under the hub's mirrors on the world canvas.

#include "content/canvas/Canvases.h"
#include "content/canvas/Kit.h"

namespace content {

using namespace engine;
using namespace canvas;

namespace {
constexpr float kBannerFont = 30;
constexpr float kSmallFont = 22;
}  // namespace

void StyleMirrorBanner(Object& banner) {
    Sprites sprites;
    if (!banner.TryGet<ImageWidget>()) {
        auto& plate = banner.Add<ImageWidget>(sprites.Get("pill", Vec4{40}));
        plate.sliced = true;
        plate.sliceScale = 0.5f;
        plate.touchable = false;
    }
    if (Object* text = banner.TryFind("BannerText")) {
        auto* label = text->TryGet<TextWidget>();
        if (!label) label = &text->Add<TextWidget>();
        label->SetFontSize(kBannerFont);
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
