#pragma once
/// The playtest's look at a light-beam room: `beams` prints every mirror with the way it faces, every beam
/// in flight with its colour and heading, what is left of every door and where every ice cube and switch
/// is, so that a route's mirror turns can be worked out and checked.

#include "Driver.h"

namespace playtest {

void AddBeamCommands(Driver& driver);

}  // namespace playtest
