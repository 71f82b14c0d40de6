#pragma once
/// The playtest's shortcut for the hub: `put X Y Z` moves the character there (never in a route).

#include "Driver.h"

namespace playtest {

void AddHubCommands(Driver& driver);

}  // namespace playtest
