#pragma once
/// The small vocabulary the interface is built from: full-screen layers, frosted panels, round icon
/// buttons, plates with a label, and labels, all placed by `RectSpec` rows and drawn from the baked sprites.
///
/// Sizes are canvas units (768 high). Every touch target is at least `kTouch` across.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"

namespace content::canvas {

using engine::Object;
using engine::RectSpec;
using engine::Vec2;
using engine::Vec4;

inline constexpr float kTouch = 64.0f;        // smallest touch target
inline constexpr float kIconButton = 96.0f;   // a round icon button
inline constexpr float kMargin = 28.0f;       // from the screen's edges
inline constexpr float kSafeWidth = 1024.0f;  // the narrowest canvas (4:3): centred panels fit inside it

inline constexpr Vec4 kInk{0.141f, 0.204f, 0.302f, 1.0f};      // #24344D
inline constexpr Vec4 kSoftInk{0.141f, 0.204f, 0.302f, 0.7f};  // secondary lines
inline constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr Vec4 kZenith{0.247f, 0.525f, 0.847f, 1.0f};  // #3F86D8
inline constexpr Vec4 kCoral{0.910f, 0.314f, 0.310f, 1.0f};   // #E8504F

/// Where a widget hangs: anchored at one point of its parent, its pivot `offset` away from it.
constexpr RectSpec At(Vec2 anchor, Vec2 offset, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = pivot, .offset = offset, .size = size};
}
/// Centred in its parent.
constexpr RectSpec Centre(Vec2 size, Vec2 offset = {0, 0}) {
    return At({0.5f, 0.5f}, offset, size);
}
/// Stretched over its parent, `inset` in from each edge.
constexpr RectSpec Fill(float inset = 0.0f) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-2 * inset, -2 * inset}};
}

/// The baked sprites by file name, each read once.
class Sprites {
  public:
    /// "button-pause" reads sprites/button-pause.png; a border (pixels: left, bottom, right, top) makes it a
    /// nine-slice.
    std::shared_ptr<engine::Sprite> Get(const std::string& name, Vec4 border = Vec4{0});

  private:
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> cache_;
};

/// What every builder of the interface works with.
struct Kit {
    engine::World& world;
    Sprites sprites;
    Vec2 canvas;  // the canvas size in units, for the few things that depend on the screen's shape
};

Object& Layer(Object& parent, std::string name);
Object& Picture(Kit& kit, Object& parent, std::string name, const RectSpec& layout,
                const std::string& sprite);
/// A plain rectangle that takes touches (or lets them through) and draws `color`.
Object& Plain(Object& parent, std::string name, const RectSpec& layout, Vec4 color, bool touchable = true);
/// A frosted panel with round corners and a soft shadow.
Object& Panel(Kit& kit, Object& parent, std::string name, const RectSpec& layout);
/// The same plate made solid: the tutorial's cards, which must read over whatever lies behind them.
Object& SolidPanel(Kit& kit, Object& parent, std::string name, const RectSpec& layout);
/// A recessed well inside a panel (rows of a list).
Object& Well(Kit& kit, Object& parent, std::string name, const RectSpec& layout);
Object& Label(Object& parent, std::string name, const RectSpec& layout, float fontSize,
              engine::text::Align align = engine::text::Align::MiddleCenter, std::string text = {},
              Vec4 color = kInk);
/// A round button whose picture (disc and line icon) is the sprite `sprite`.
Object& IconButton(Kit& kit, Object& parent, std::string name, const RectSpec& layout,
                   const std::string& sprite);
/// A rounded plate button, frosted or (accent) zenith blue.
Object& PlateButton(Kit& kit, Object& parent, std::string name, const RectSpec& layout, bool accent = false);
/// One symbol of the icon font, centred in its rectangle.
Object& Glyph(Object& parent, std::string name, const RectSpec& layout, char32_t icon, float size,
              Vec4 color = kInk);
/// A horizontal progress bar: a well as its track, a gold fill, the value 0.
engine::Slider& ProgressBar(Kit& kit, Object& parent, std::string name, const RectSpec& layout);
void SetScale(Object& widget, float scale);

}  // namespace content::canvas
