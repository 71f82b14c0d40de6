#pragma once
/// The playtest's level commands: `enter introspection N` (from the hub by touch, until she may move) and
/// the shortcut `partition N`; and the level run's fields of `state`.

#include "Driver.h"

namespace playtest {

void AddLevelCommands(Driver& driver);
/// `selectedLevelId`, `collectedEnergyInThisLevel`, `starValue`, `timeLeft` and `outcome`.
void AddLevelState(engine::World& world, Json& state);

}  // namespace playtest
