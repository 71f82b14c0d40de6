#include "content/canvas/HubRecedes.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace content::canvas {

using namespace engine;

namespace {

// Below this opacity the controls no longer take touches: a tap there belongs to nothing on show.
constexpr float kTouchableOpacity = 0.5f;

/// The share of a box (x0, y0, x1, y1) that lies on the screen.
float OnScreen(Vec4 box, Vec2 screen) {
    const float area = (box.z - box.x) * (box.w - box.y);
    if (area <= 0.0f) return 0.0f;
    const float w = std::min(box.z, screen.x) - std::max(box.x, 0.0f);
    const float h = std::min(box.w, screen.y) - std::max(box.y, 0.0f);
    return w > 0.0f && h > 0.0f ? w * h / area : 0.0f;
}

}  // namespace

float HubRecedes::Cover() const {
    const Vec2 screen = world().Service<WidgetSystem>().screenSize();
    float cover = 0.0f;
    for (const auto& rect : panels) {
        if (!rect || !rect->object().activeInHierarchy()) continue;
        const float scale = std::clamp(rect->transform().localScale().x, 0.0f, 1.0f);
        cover = std::max(cover, scale * OnScreen(rect->WorldBounds(), screen));
    }
    return cover;
}

void HubRecedes::Step() {
    const float opacity = 1.0f - Cover();
    for (auto& group : controls) {
        if (!group) continue;
        group->SetOpacity(opacity);
        group->blocksTouches = opacity >= kTouchableOpacity;
        group->interactable = opacity >= kTouchableOpacity;
    }
}

}  // namespace content::canvas
