#pragma once
/// `recover [SECONDS]`: from wherever the game stands, a player's way back. It lets go of every finger,
/// then closes, leaves and backs out (the panels' exits, pause and leave, the lists' exits) until she walks
/// in the hub under the stick, or, in a first play, until the tutorial moves on at its own button. Prints
/// `{"recovered": "hub"|"tutorial", "from": gameState, "seconds": s}`; fails, saying where it stands,
/// when neither comes within SECONDS (120) of game time.

#include "Driver.h"

namespace playtest {

void AddRecoverCommands(Driver& driver);

}  // namespace playtest
