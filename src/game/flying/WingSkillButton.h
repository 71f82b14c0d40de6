#pragma once
/// The flying HUD's skill button: held from the pointer going down on it until it goes up.

#include "engine/scene/Component.h"

namespace game {

class WingSkillButton final : public engine::Component {
    ENGINE_COMPONENT(WingSkillButton)
  public:
    bool pressed = false;

    void OnPointerDown() { pressed = true; }
    void OnPointerUp() { pressed = false; }
};

}  // namespace game
