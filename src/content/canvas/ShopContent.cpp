// The shop: three offers in a list that scrolls up and down, a fading scroll bar and a line that tells how
// a purchase went. The list's content rests with its corner at the screen's top left (the shop puts it back
// there each time it opens), so its padding brings the first offer to the top of the visible window.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {
constexpr Vec2 kWindow{800, 400};
constexpr float kWindowY = -40;  // from the panel's middle, under the title
constexpr float kItemHeight = 128;
constexpr Vec2 kBuy{200, 80};
// An offer's name keeps to one line where a smaller size allows: a long name broken before its last
// letters reads worse than a slightly smaller one.
constexpr float kTitleFont = 28;
constexpr float kSmallestTitleFont = 20;

struct Offer {
    const char* item;
    const char* title;
    const char* price;
    const char* buy;
    const char* picture;
};
constexpr Offer kOffers[] = {
    {"PositiveEnergy30Item", "PositiveEnergy30ItemTitleText", "PositiveEnergy30ItemPriceText",
     "PositiveEnergy30BuyButton", "glow"},
    {"ZevoraDuVuzovoroItem", "ZevoraDuVuzovoroItemTitleText", "ZevoraDuVuzovoroItemPriceText",
     "ZevoraDuVuzovoroBuyButton", "star"},
    {"MirrorOfFreedomItem", "MirrorOfFreedomItemTitleText", "MirrorOfFreedomItemPriceText",
     "MirrorOfFreedomBuyButton", "button-wings"},
};

void BuildOffer(Kit& kit, Object& list, const Offer& o) {
    Object& item = Well(kit, list, o.item, {.size = {0, kItemHeight}});
    item.Add<LayoutElement>(-1.0f, kItemHeight);
    item.Add<Group>(1.0f);
    Picture(kit, item, "Picture", At({0, 0.5f}, {72, 0}, {96, 96}), o.picture).Get<ImageWidget>().touchable =
        false;
    Label(item, o.title, At({0, 0.5f}, {140, 0}, {380, 80}, {0, 0.5f}), kTitleFont, text::Align::MiddleLeft)
        .Get<TextWidget>()
        .SetShrinkToFit(kSmallestTitleFont);
    Object& buy = PlateButton(kit, item, o.buy, At({1, 0.5f}, {-24 - kBuy.x / 2, 0}, kBuy), true);
    Label(buy, o.price, Fill(10), 28, text::Align::MiddleCenter, {}, kWhite).Get<TextWidget>().SetBold(true);
}

}  // namespace

void BuildShopContent(Kit& kit, Object& panel) {
    Object& content = Layer(panel, "ShopContent");
    Object& view = CreateWidget(content, "ShopScrollView", Centre(kWindow, {0, kWindowY}));
    view.Add<ImageWidget>(nullptr, kClear);
    Object& viewport = CreateWidget(view, "Viewport", Fill());
    viewport.Add<ImageWidget>(nullptr, kClear);
    viewport.Add<Mask>().showGraphic = false;

    // The content's corner sits on the screen's top left while the panel is at the screen's centre.
    const Vec2 screenTopLeft{-kit.canvas.x / 2, Canvas::kHeight / 2 - kWindowY};
    Object& list = CreateWidget(viewport, "ShopScrollViewContent",
                                At({0.5f, 0.5f}, screenTopLeft, {kit.canvas.x, 0}, {0, 1}));
    auto& column = list.Add<ListLayout>(ListAxis::Vertical, 16.0f);
    column.fitContent = true;
    const float side = (kit.canvas.x - kWindow.x) / 2;
    column.padding = {.left = side, .right = side, .top = screenTopLeft.y - kWindow.y / 2, .bottom = 8};
    for (const Offer& o : kOffers) BuildOffer(kit, list, o);

    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.content = &list.Get<Rect>();
    scroll.viewport = &viewport.Get<Rect>();

    Object& bar = Plain(view, "ShopScrollBar", At({1, 0.5f}, {10, 0}, {6, kWindow.y - 40}), kSoftInk, false);
    bar.Add<Group>(0.0f);

    Object& info = Label(content, "PurchaseInformationText", Centre({720, 56}, {0, -262}), 26);
    info.Add<Group>(0.0f);
}

}  // namespace content::canvas
