#pragma once
/// The flying HUD's skill button: held from the pointer going down on it until it goes up, as its button
/// reports it each step.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Controls.h"

namespace game {

class WingSkillButton final : public engine::Component {
    ENGINE_COMPONENT(WingSkillButton)
  public:
    bool pressed = false;

    void Step() override {
        if (auto* button = object().TryGet<engine::Button>()) pressed = button->pressed();
    }
};

}  // namespace game
