#pragma once
/// The playtest's slider input: `slide SHARE OBJECT` presses a slider's track where it reads SHARE (0 to 1)
/// and lets go, through the real touch path, as a player sets the fine-tuning slider.

#include "Driver.h"

namespace playtest {

void AddSliderCommands(Driver& driver);

}  // namespace playtest
