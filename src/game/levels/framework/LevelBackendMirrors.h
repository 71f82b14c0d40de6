#pragma once
// What the level backend's files share about the three level mirrors: the row of each mirror (stored
// keys, level count, where its open-level count and progress live) and which mirror a game state serves.
// Only the level backend's and the boss levels' sources include this.

#include <string>

#include "game/core/States.h"

namespace game {

class LevelBackend;

namespace level_mirrors {

/// The mirror whose world the game state belongs to: 1 Introspection (3-6), 2 Dizurevo (16-19),
/// 3 Freedom (20-23), 0 for any other state.
int MirrorOfState(GameState state);

/// A level of one of the three mirrors is being played (not its list).
inline bool IsLevelState(GameState s) {
    return s == GameState::IntrospectionLevel || s == GameState::IllusionLevel ||
           s == GameState::FreedomLevel;
}

/// The stored-state key of a level: "IntrospectionLevel7", "IllusionLevel12", "FreedomLevel3".
std::string LevelKey(int mirrorId, int levelId);

/// Number of levels of a mirror (30, 30, 10); 0 for another id.
int LevelCount(int mirrorId);

/// Whole minutes and seconds, two digits each: 65 s reads "01:05".
std::string MinutesAndSeconds(float seconds);

/// The mirror's count of levels that are not locked; null for another id.
int* AvailableCount(LevelBackend& backend, int mirrorId);

}  // namespace level_mirrors
}  // namespace game
