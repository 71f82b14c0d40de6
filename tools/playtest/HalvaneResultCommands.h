#pragma once
/// The playtest's shortcut `stars N`: the running level earns stars 1 to N, as its energy count would
/// make its script ask for them (never in a route).

#include "Driver.h"

namespace playtest {

void AddResultCommands(Driver& driver);

}  // namespace playtest
