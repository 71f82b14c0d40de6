/*
 * Binds levels 21 to 30 to the shared RunLaterLevel: Created finds the components, and Step passes
 * them on each frame with the level range, the camera state and a way to build partitions.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicThree.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/CameraRig.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/scripts/ScriptSupport.h"

namespace game {

namespace {
constexpr int kFirstLevel = 21;
constexpr int kLastLevel = 30;
}  // namespace

void VaveroRoZavizadedovozGameLogicThree::Created() {
    scripts::FindScriptComponents(*this, world());
    cameraRig = world().Find("Scripts").TryGet<CameraRig>();
    vaveroRoZavizadedovozLevelDataThree =
        world().Find("LevelScripts").TryGet<VaveroRoZavizadedovozLevelDataThree>();
}

void VaveroRoZavizadedovozGameLogicThree::Step() {
    // The camera state goes by pointer, so the callee works on the rig's own value; without a rig
    // it gets null.
    scripts::RunLaterLevel(scripts::LinksOf(*this), world(), kFirstLevel, kLastLevel,
                           cameraRig ? &cameraRig->cameraTransitionState : nullptr,
                           [this](int p) { vaveroRoZavizadedovozLevelDataThree->BuildPartition(p); });
}

}  // namespace game
