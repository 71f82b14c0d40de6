/*
 * Gives levels 11 to 30 one shared Step. Each component's Created looks up its own layout and
 * passes it to FindParts, which stores what Step later hands to RunLaterLevel, so FindParts has to
 * run before the first Step.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozLaterGameLogic.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/CameraRig.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/scripts/ScriptSupport.h"

namespace game {

void VaveroRoZavizadedovozLaterGameLogic::FindParts(VaveroRoZavizadedovozLaterLevelData* layout,
                                                    int* cameraState) {
    scripts::FindScriptComponents(*this, world());
    layout_ = layout;
    cameraState_ = cameraState;
}

void VaveroRoZavizadedovozGameLogicTwo::Created() {
    vaveroRoZavizadedovozLevelDataTwo =
        world().Find("LevelScripts").TryGet<VaveroRoZavizadedovozLevelDataTwo>();
    // The layout pointer is copied, so the lookup has to come before this call.
    FindParts(vaveroRoZavizadedovozLevelDataTwo, nullptr);
}

void VaveroRoZavizadedovozGameLogicThree::Created() {
    cameraRig = world().Find("Scripts").TryGet<CameraRig>();
    vaveroRoZavizadedovozLevelDataThree =
        world().Find("LevelScripts").TryGet<VaveroRoZavizadedovozLevelDataThree>();
    // The address is taken once and points into the rig, so the rig must live as long as this
    // component uses it.
    FindParts(vaveroRoZavizadedovozLevelDataThree, cameraRig ? &cameraRig->cameraTransitionState : nullptr);
}

void VaveroRoZavizadedovozLaterGameLogic::Step() {
    scripts::RunLaterLevel(scripts::LinksOf(*this), world(), firstLevel_, lastLevel_, cameraState_,
                           [this](int p) {
                               // Without a layout the request for a partition does nothing.
                               if (layout_) layout_->BuildPartition(p);
                           });
}

}  // namespace game
