/*
 * Sizes a screen canvas to the screen in pixels, and answers questions about a widget by walking
 * from it up through its parents. Nothing found on those walks is cached, so a changed parent or
 * group counts at the next call.
 */
#include "engine/widgets/Canvas.h"

#include "engine/widgets/WidgetSystem.h"

namespace engine {

void Canvas::Created() {
    if (auto* widgets = world().TryService<WidgetSystem>()) widgets->Register(*this);
}

float Canvas::pixelScale() const {
    if (space == CanvasSpace::World) return worldTextPixelScale;
    const Vec3 s = transform().lossyScale();
    return s.y;
}

void Canvas::Fit(Vec2 screenPixels) {
    // The height check also protects the division by screenPixels.y in the rectangle's width
    // below.
    if (space != CanvasSpace::Screen || screenPixels.y <= 0.0f) return;
    // At 1920 by 1080 the scale is 1.40625, the centre (960, 540) and the rectangle about 1365.3
    // by 768 units.
    const float scale = screenPixels.y / kHeight;
    const Vec3 centre{screenPixels.x * 0.5f, screenPixels.y * 0.5f, 0.0f};
    if (transform().localPosition() != centre) transform().SetLocalPosition(centre);
    if (transform().localScale() != Vec3{scale}) transform().SetLocalScale(Vec3{scale});
    Rect* rect = object().TryGet<Rect>();
    if (!rect) rect = &object().Add<Rect>();
    if (rect->pivot() != Vec2{0.5f}) rect->SetPivot({0.5f, 0.5f});
    rect->Place({kHeight * screenPixels.x / screenPixels.y, kHeight}, Vec2(centre), &object());
}

Canvas* CanvasOf(const Object& widget) {
    for (const Object* o = &widget; o; o = o->parent())
        if (Canvas* c = o->TryGet<Canvas>()) return c;
    return nullptr;
}

float EffectiveOpacity(const Object& widget) {
    float opacity = 1.0f;
    // A disabled group counts as opacity 1; two live ones at 0.5 give 0.25.
    for (const Object* o = &widget; o; o = o->parent())
        if (const Group* g = o->TryGet<Group>(); g && g->enabled()) opacity *= g->opacity();
    return opacity;
}

bool Interactable(const Object& widget) {
    for (const Object* o = &widget; o; o = o->parent())
        if (const Group* g = o->TryGet<Group>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
