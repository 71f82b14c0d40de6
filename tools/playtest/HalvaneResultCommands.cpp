#include "HalvaneResultCommands.h"

#include "engine/scene/World.h"
#include "game/levels/framework/LevelBackend.h"

namespace playtest {

namespace {

void StarsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "stars N");
    const int stars = c.Integer(0, "N");
    if (stars < 0 || stars > 3) throw CommandError("stars: N is 0 to 3");
    engine::Object* scripts = driver.world().TryFind("Scripts");
    auto* backend = scripts ? scripts->TryGet<game::LevelBackend>() : nullptr;
    if (!backend || !backend->levelStarted) throw CommandError("stars: no level is running");
    // The calls a level script makes as its count passes each threshold, one star at a time.
    for (int star = 1; star <= stars; ++star) {
        backend->PlayLevelStarAnimation(star);
        driver.Step(20);
    }
}

}  // namespace

void AddResultCommands(Driver& driver) { driver.AddCommand("stars", StarsCommand); }

}  // namespace playtest
