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
        if (!button_) button_ = object().TryGet<engine::Button>();
        if (button_) pressed = button_->pressed();
    }

  private:
    engine::Button* button_ =
        nullptr;  // found once: a search of the object's components every step is not free
};

}  // namespace game
