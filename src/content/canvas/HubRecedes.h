#pragma once
/// While a panel covers the hub (the shared panel, the path-finding panel, the language glass or the level
/// list), the hub's own controls fade back and let touches through, so that the panel never sits over the
/// energy bar, the joystick or the round buttons. On a 4:3 screen there is no room for a panel between them.
///
/// The panels' own tweens drive it: each panel counts by its scale and by how much of it is on the screen,
/// so the controls come back as the panel shrinks or slides away.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Widgets.h"

namespace content::canvas {

class HubRecedes final : public engine::Component {
    ENGINE_COMPONENT(HubRecedes)
  public:
    /// The panels watched, and the controls that step back.
    std::vector<engine::Ref<engine::Rect>> panels;
    std::vector<engine::Ref<engine::Group>> controls;

    void Step() override;

    /// How much of the screen's attention the panels hold: 0 with none shown, 1 with one fully open.
    float Cover() const;
};

}  // namespace content::canvas
