/*
 * Runs button clicks and keeps a slider's value, its fill and handle, and its listeners in step.
 * ValueAt only computes a value from a screen point; SetValue is what stores it, redraws through
 * ShowValue and then notifies.
 */
#include "engine/widgets/Controls.h"

#include "engine/widgets/Canvas.h"

namespace engine {

bool Button::Answers() const {
    return live() && interactable && Interactable(object());
}

void Button::Click() {
    // A handler may add handlers; those run from the next click on.
    const std::size_t count = onClick.size();
    // The size is checked again each time because a handler may also remove handlers.
    for (std::size_t i = 0; i < count && i < onClick.size(); ++i) {
        // Called through a copy, since a handler that adds another can reallocate the vector and
        // destroy the function being run.
        auto handler = onClick[i];
        if (handler) handler();
    }
}

bool Slider::Answers() const {
    return live() && interactable && Interactable(object());
}

void Slider::SetValue(float value) {
    value = glm::clamp(value, 0.0f, 1.0f);
    const bool changedValue = value != value_;
    value_ = value;
    ShowValue();
    // The fill and handle are refreshed even for an equal value, but listeners are not called; a
    // listener setting the same value again therefore ends here.
    if (!changedValue) return;
    const auto handlers = onValueChanged;
    for (auto& h : handlers)
        if (h) h(value_);
}

void Slider::ShowValue() {
    const int axis = direction == SliderDirection::LeftToRight ? 0 : 1;
    if (Rect* fill = fillRect.raw(); fill && fillRect.alive()) {
        Vec2 max{1.0f};
        max[axis] = value_;
        fill->SetAnchors(Vec2{0.0f}, max);
        fill->SetSizeOffset(Vec2{0.0f});
        fill->SetOffset(Vec2{0.0f});
    }
    if (Rect* handle = handleRect.raw(); handle && handleRect.alive()) {
        Vec2 min{0.0f}, max{1.0f};
        min[axis] = max[axis] = value_;
        // Read before the anchors meet at the value: their span on this axis is then zero, so the
        // size offset must carry the handle's whole length.
        const Vec2 keepSize = handle->size();
        handle->SetAnchors(min, max);
        Vec2 sizeOffset = keepSize;
        sizeOffset[1 - axis] = handle->sizeOffset()[1 - axis];
        handle->SetSizeOffset(sizeOffset);
        handle->SetOffset(Vec2{0.0f});
    }
}

float Slider::ValueAt(Vec2 screenPoint) const {
    const Rect* track = object().TryGet<Rect>();
    if (!track) return value_;
    const Vec3 local =
        transform().InverseTransformPoint({screenPoint.x, screenPoint.y, transform().position().z});
    const Vec4 b = track->localBounds();
    const int axis = direction == SliderDirection::LeftToRight ? 0 : 1;
    const float lo = axis == 0 ? b.x : b.y;
    const float hi = axis == 0 ? b.z : b.w;
    // A track without length would divide by zero, so the value stays. Otherwise, on a track from
    // -100 to 100, a touch at 50 gives 0.75.
    if (hi <= lo) return value_;
    return glm::clamp((local[axis] - lo) / (hi - lo), 0.0f, 1.0f);
}

void Slider::Remap(const CloneMap& map) {
    fillRect = map.MapComponent(fillRect.raw());
    handleRect = map.MapComponent(handleRect.raw());
}

}  // namespace engine
