#include "HalvaneResultCommands.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/levels/framework/LevelBackend.h"

namespace playtest {

namespace {

void StarsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(1, 1, "stars N");
    const int stars = c.Integer(0, "N");
    if (stars < 0 || stars > 3) throw CommandError("stars: N is 0 to 3");
    auto* backend = FindComponent<game::LevelBackend>(driver.world(), "Scripts");
    if (!backend || !backend->levelStarted) throw CommandError("stars: no level is running");
    // She collects one more than the N-th threshold; the level script's live stars then show them.
    const int thresholds[] = {0, backend->oneStarValue, backend->twoStarValue, backend->threeStarValue};
    if (stars > 0) backend->collectedEnergyInThisLevel = thresholds[stars] + 1;
    driver.Step(20 * std::max(stars, 1));
}

}  // namespace

void AddResultCommands(Driver& driver) {
    driver.AddCommand("stars", StarsCommand);
}

}  // namespace playtest
