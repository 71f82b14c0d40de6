/*
 * Builds the widgets that the interface's builders share: each helper creates a child under the
 * parent it is given, adds an image, text or button to it, and returns it for the caller to
 * adjust. Pictures come through the kit's sprite cache, which loads a PNG from the asset folder at
 * the first request for its name. The sliced plates all get their corner scale in one place, and
 * the richer widgets are made from the simpler ones.
 */
#include "content/canvas/Kit.h"

#include <string>

#include "content/Scenes.h"
#include "engine/render/ImageFile.h"

namespace content::canvas {

using namespace engine;

namespace {
// Canvas units per sprite pixel on the nine-slice corners: the sprites are drawn at twice their shown size.
constexpr float kSliceScale = 0.5f;
// In sprite pixels, so with kSliceScale a 48 pixel corner is drawn 24 canvas units wide.
constexpr Vec4 kPanelBorder{48, 48, 48, 48};
constexpr Vec4 kPlateBorder{40, 40, 40, 40};
constexpr Vec4 kWellBorder{24, 24, 24, 24};
constexpr Vec4 kBarBorder{12, 11, 12, 11};
}  // namespace

// The first request for a name decides the border of the entry kept under that plain name. A later
// request with an equal border gets the same shared sprite, so changing a returned sprite changes
// it for every holder.
std::shared_ptr<Sprite> Sprites::Get(const std::string& name, Vec4 border) {
    auto& slot = cache_[name];
    if (!slot) {
        slot = Sprite::Whole(LoadImageFile(AssetDirectory() + "/sprites/" + name + ".png"), name);
        slot->border = border;
    }
    if (slot->border == border) return slot;
    // The same picture asked for with other borders (the hourglass shows the plate's pill whole, the
    // buttons slice it) is a sprite of its own on the same image: the first asker's borders no longer
    // decide every later one's, which stretched the sliced pill whole into a dented lens.
    const std::string key = name + "#" + std::to_string(border.x) + "," + std::to_string(border.y) + "," +
                            std::to_string(border.z) + "," + std::to_string(border.w);
    // Inserting here may rehash the map, but references to its elements stay valid, so `slot` can
    // still be read below.
    auto& sibling = cache_[key];
    if (!sibling) {
        // A copy is needed because widgets may already hold the sprite in `slot`, and a new border
        // set on that one would reslice them too.
        sibling = std::make_shared<Sprite>(*slot);
        sibling->border = border;
    }
    return sibling;
}

Object& Layer(Object& parent, std::string name) {
    return CreateWidget(parent, std::move(name), Fill());
}

// Asks for the sprite with a zero border, so a name first loaded as a nine-slice yields its
// unsliced sibling here.
Object& Picture(Kit& kit, Object& parent, std::string name, const RectSpec& layout,
                const std::string& sprite) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    o.Add<ImageWidget>(kit.sprites.Get(sprite)).preserveAspect = true;
    return o;
}

Object& Plain(Object& parent, std::string name, const RectSpec& layout, Vec4 color, bool touchable) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    o.Add<ImageWidget>(nullptr, color).touchable = touchable;
    return o;
}

namespace {
// Expects an object without an image yet, and returns the new one so that the caller can turn its
// touches off.
ImageWidget& Sliced(Object& o, std::shared_ptr<Sprite> sprite) {
    auto& image = o.Add<ImageWidget>(std::move(sprite));
    image.sliced = true;
    image.sliceScale = kSliceScale;
    return image;
}
}  // namespace

Object& Panel(Kit& kit, Object& parent, std::string name, const RectSpec& layout) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    Sliced(o, kit.sprites.Get("panel", kPanelBorder));
    return o;
}

Object& SolidPanel(Kit& kit, Object& parent, std::string name, const RectSpec& layout) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    Sliced(o, kit.sprites.Get("card", kPanelBorder));
    return o;
}

Object& Well(Kit& kit, Object& parent, std::string name, const RectSpec& layout) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    Sliced(o, kit.sprites.Get("well", kWellBorder)).touchable = false;
    return o;
}

Object& Label(Object& parent, std::string name, const RectSpec& layout, float fontSize, text::Align align,
              std::string text, Vec4 color) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    o.Add<TextWidget>(std::move(text), fontSize, align).color = color;
    return o;
}

Object& IconButton(Kit& kit, Object& parent, std::string name, const RectSpec& layout,
                   const std::string& sprite) {
    Object& o = Picture(kit, parent, std::move(name), layout, sprite);
    o.Add<Button>();
    return o;
}

Object& PlateButton(Kit& kit, Object& parent, std::string name, const RectSpec& layout, bool accent) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    Sliced(o, kit.sprites.Get(accent ? "pill-accent" : "pill", kPlateBorder));
    o.Add<Button>();
    return o;
}

Object& Glyph(Object& parent, std::string name, const RectSpec& layout, char32_t icon, float size,
              Vec4 color) {
    Object& o = CreateWidget(parent, std::move(name), layout);
    auto& glyph = o.Add<TextWidget>("", size);
    glyph.icon = icon;
    glyph.color = color;
    return o;
}

Slider& ProgressBar(Kit& kit, Object& parent, std::string name, const RectSpec& layout) {
    Object& o = Well(kit, parent, std::move(name), layout);
    // The track keeps a rim of 3 units on each side: a bar of 200 by 20 leaves 194 by 14 for the
    // fill.
    Object& area = CreateWidget(o, "FillArea", Fill(3));
    Object& fill = CreateWidget(area, "Fill", Fill());
    Sliced(fill, kit.sprites.Get("bar-fill", kBarBorder)).touchable = false;
    auto& slider = o.Add<Slider>();
    // The bar only displays progress; its value is set from code, not by dragging.
    slider.interactable = false;
    slider.fillRect = &fill.Get<Rect>();
    slider.SetValue(0.0f);
    return slider;
}

// Sets all three axes alike. Builders pass 0 to start a widget shrunk away, and HubRecedes reads a
// panel's x scale as how far it is open.
void SetScale(Object& widget, float scale) {
    widget.transform().SetLocalScale(Vec3{scale});
}

}  // namespace content::canvas
