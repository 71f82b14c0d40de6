#pragma once
/// The flight commands of the playtest tool: `fly SECONDS` steers a flight with the stick.

#include "Driver.h"

namespace playtest {

/// Adds `fly` to the driver's table.
void AddFlightCommands(Driver& driver);

}  // namespace playtest
