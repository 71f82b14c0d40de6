#pragma once
/// The playtest's `trace`: one finger through the shown unlock puzzle's figure, point by point in the
/// order it is traced, wherever the figure stands on this screen.

#include "Driver.h"

namespace playtest {

void AddPuzzleCommands(Driver& driver);

}  // namespace playtest
