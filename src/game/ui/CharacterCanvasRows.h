#pragma once
/// The rows the interface registry is filled from: which widget fills which fields, which buttons get
/// which click, and what is done to a widget as it is found. Only the registry's sources include this.

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "game/ui/CharacterCanvas.h"

namespace game::canvas_rows {

using C = CharacterCanvas;
template <class T>
using Field = engine::Ref<T> C::*;

/// One field that a found widget fills: the object itself, its node, or one of its components.
struct Slot {
    std::variant<Field<engine::Object>, Field<engine::Transform>, Field<engine::Group>,
                 Field<engine::TextWidget>, Field<engine::ImageWidget>, Field<engine::Button>,
                 Field<engine::Slider>, Field<engine::ScrollView>, Field<engine::LayoutElement>,
                 Field<engine::Rect>>
        field;
    /// Any field of the registry, its own or one of the widget groups it is made of.
    template <class T, class Part>
    Slot(engine::Ref<T> Part::*f) : field(static_cast<Field<T>>(f)) {}
};

/// What a click on the button does; the registry adds it the moment it finds the button.
using Click = void (*)(C&);
/// What is done to a widget right after its fields are filled.
using Setup = void (*)(engine::Object&);

inline void Shrink(engine::Object& widget) {
    widget.transform().SetLocalScale(engine::Vec3{0});
}
inline void Hide(engine::Object& widget) {
    widget.SetActive(false);
}

/// A widget found by its path under the interface's prefix (or from "WorldCanvas" or "Sprites").
struct PathRow {
    std::string_view path;
    std::vector<Slot> fills;
    Click click = nullptr;
    Setup setup = nullptr;
};

/// A widget found by its name during the walk of one layer.
struct WalkRow {
    std::string_view name;
    std::vector<Slot> fills;
    Click click = nullptr;
    Setup setup = nullptr;
};

struct Walk {
    Field<engine::Object> root;
    std::span<const WalkRow> rows;
};

std::span<const PathRow> WidgetPaths();
std::span<const Walk> HubWalks();
/// The main tutorial's widgets on the button layer, found by path during a first play.
std::span<const PathRow> MainTutorialPaths();
/// The walk of the main tutorial's content, and of each mirror tutorial's content (Introspection,
/// Dizurevo, Freedom, in that order).
const Walk& MainTutorialWalk();
std::span<const Walk, 3> MirrorTutorialWalks();

/// Registers every row that a node names, over the active nodes at or below `root` (the hub walks' rule).
void WalkLayer(C& canvas, engine::Object& root, std::span<const WalkRow> rows);

}  // namespace game::canvas_rows
