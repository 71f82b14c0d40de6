#pragma once
/// The main tutorial's step table: one row per id that has a step. Only the tutorial's sources include it.
///
/// A row runs once a frame while its id is current, in this order: a fade-out that runs beside the test
/// (`fadeOutMeanwhile`), the pointer's pulse, the `first` condition (nothing more happens until it holds),
/// the per-frame work `each`, the row's own fade (nothing more until it completes), the `until`
/// condition, and then `then` and the move to `next`. A row whose `next` is 0 waits for a click or a
/// delayed call to move it on.

#include <span>

#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Joystick.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/CharacterCanvas.h"

namespace game::tutorial_steps {

using Test = bool (*)(Tutorial&);
using Action = void (*)(Tutorial&);

enum class Fade { None, In, Out, YesIn };

struct MainStep {
    int id = 0;
    Fade fade = Fade::None;
    bool pulse = false;
    bool fadeOutMeanwhile = false;
    Test first = nullptr;
    Action each = nullptr;
    Test until = nullptr;
    Action then = nullptr;
    int next = 0;
};

/// Ids 1-26: the welcome, the joystick, the first energy, the camera, collecting.
std::span<const MainStep> HubSteps();
/// Ids 27-43: the energy bar, the magnet, path finding to the first mirror.
std::span<const MainStep> PanelSteps();
/// Ids 44-69: the first level and the fountains.
std::span<const MainStep> MirrorSteps();
/// Ids 70-92: the shop, a skill and the end.
std::span<const MainStep> ShopSteps();

/// Pointer placements beside a target, for the 1366 × 768 screen, with the pointer's turn.
struct Beside {
    engine::Vec2 offset;
    float angle;
};
inline constexpr Beside kUpLeft{{-135, 145}, -135};
inline constexpr Beside kDownLeft{{-135, -145}, -45};
inline constexpr Beside kDownRight{{135, -145}, 45};
inline constexpr Beside kUpRight{{135, 145}, 135};

// ---- what the rows share ----

inline constexpr float kOpening = 0.01f;  // a panel's scale once it begins to open
inline constexpr float kOpen = 0.99f;     // and once it is fully open
inline constexpr float kTimedAdvance = 1.5f;
inline constexpr float kFullSize = 0.95f;

inline CharacterCanvas& C(Tutorial& t) {
    return *t.characterCanvas;
}
inline void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->object().SetActive(on);
}
template <class W>
void Size(const engine::Ref<W>& w, float s) {
    if (w) w->object().transform().SetLocalScale(engine::Vec3{s});
}
inline void Size(const engine::Ref<engine::Object>& o, float s) {
    if (o) o->transform().SetLocalScale(engine::Vec3{s});
}
inline engine::Transform& Of(engine::Component& c) {
    return c.object().transform();
}
inline float ScaleX(const engine::Ref<engine::Transform>& t) {
    return t ? t->localScale().x : 0.0f;
}
inline bool Opening(const engine::Ref<engine::Transform>& panel) {
    return ScaleX(panel) > kOpening;
}
inline bool Open(const engine::Ref<engine::Transform>& panel) {
    return ScaleX(panel) > kOpen;
}
inline void Point(Tutorial& t, engine::Transform& target, Beside beside) {
    t.PlacePointer(target, beside.offset, beside.angle);
}
inline void PointerOff(Tutorial& t) {
    Show(C(t).tutorialImage2Transform, false);
}
inline void ShowButtonLayer(Tutorial& t, bool on) {
    C(t).tutorialButtonLayerTransform->object().SetActive(on);
}
/// Takes the joystick away from the player: hidden, knob centred, the character held.
inline void TakeJoystick(Tutorial& t) {
    Show(C(t).joystickTransform, false);
    t.RecentreJoystick();
    t.joystick->isMoving = false;
    t.HaltCharacter();
}
/// Gives it back: knob centred, in front of the tutorial layer, the character free.
inline void GiveJoystick(Tutorial& t) {
    t.RecentreJoystick();
    t.Lift(*C(t).joystickTransform);
    Show(C(t).joystickTransform, true);
    t.ReleaseCharacter();
}
/// Back in the hub at full size, out of a mirror's walk.
inline bool InHubAtFullSize(Tutorial& t) {
    return t.attributes->gameState == GameState::Hub &&
           t.gameObjectManager->characterTransform->localScale().x > kFullSize;
}

}  // namespace game::tutorial_steps
