#pragma once
/// The movement commands of the playtest tool: `stick X Y`, `stick off` and `walk X Z`.
///
/// Both go through the real touch path: a finger goes down on the joystick's base and moves to where the
/// stick should point, so the game sees exactly what a player's thumb would give it.

#include "Driver.h"

namespace playtest {

/// Holds the stick toward `direction` (screen x right, y up, length up to 1) and runs a step.
void HoldStick(Driver& driver, engine::Vec2 direction);
/// Lets go of the stick (a step) if it is held; false, with no step, if it was not.
bool LetStick(Driver& driver);

/// Adds `stick` and `walk` to the driver's table.
void AddMovementCommands(Driver& driver);

}  // namespace playtest
