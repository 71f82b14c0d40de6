#pragma once
/// The playtest's timing shortcut `build introspection|illusion N [RUNS]`: how long a walking level and
/// its partitions take to build.

#include "Driver.h"

namespace playtest {

void AddBenchCommands(Driver& driver);

}  // namespace playtest
