/*
 * Binds levels 11 to 20 to the shared RunLaterLevel, which receives the components found in
 * Created, the level range and a callback that builds partitions.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicTwo.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/scripts/ScriptSupport.h"

namespace game {

namespace {
constexpr int kFirstLevel = 11;
constexpr int kLastLevel = 20;
}  // namespace

void VaveroRoZavizadedovozGameLogicTwo::Created() {
    scripts::FindScriptComponents(*this, world());
    vaveroRoZavizadedovozLevelDataTwo =
        world().Find("LevelScripts").TryGet<VaveroRoZavizadedovozLevelDataTwo>();
}

void VaveroRoZavizadedovozGameLogicTwo::Step() {
    // The null stands where a camera transition state would go; this component has no camera rig.
    scripts::RunLaterLevel(scripts::LinksOf(*this), world(), kFirstLevel, kLastLevel, nullptr,
                           [this](int p) { vaveroRoZavizadedovozLevelDataTwo->BuildPartition(p); });
}

}  // namespace game
