#pragma once
/// What a stored value may be. A store can hold anything: a file edited by hand, an older or foreign
/// build, a disk that returned rubbish. Before anything reads the store, every key the game reads is put
/// right: a value of the wrong kind or one that is not a number is forgotten (its reader's default then
/// applies), and a number outside its range is brought into it, or forgotten where the value names a choice
/// (a language, a month, a level's state), as the nearest choice would be a wrong one.

#include "engine/platform/Platform.h"

namespace game {

/// Puts the game's stored values right; returns how many it changed.
int MendStoredValues(engine::Preferences& store);

}  // namespace game
