// The run controller's bodies come with its own files. Until they are part of the build, these weak
// bodies keep the game linking: a flight then runs, but nothing opens its panels or lights its stars.
// The run controller's own definitions replace every one of them when it is built in.

#include "game/levels/framework/LevelBackend.h"

namespace game {

[[gnu::weak]] void LevelBackend::Created() {}
[[gnu::weak]] void LevelBackend::Step() {}
[[gnu::weak]] void LevelBackend::PlayLevelStarAnimation(int) {}
[[gnu::weak]] void LevelBackend::LateShowFinishLevelPanel() {}
[[gnu::weak]] void LevelBackend::levelBackendButtonEvent(int) {}

}  // namespace game
