// The run controller's bodies are written elsewhere; until they are part of the build, these weak ones let
// the flying tests hold its fields. A real definition replaces each of them at link time.

#include <vector>

#include "game/levels/framework/LevelBackend.h"
#include "RunStateStandIn.h"

namespace standin {
std::vector<int> starAnimations;
int finishPanels = 0;
}  // namespace standin

namespace game {
[[gnu::weak]] void LevelBackend::Created() {}
[[gnu::weak]] void LevelBackend::Step() {}
[[gnu::weak]] void LevelBackend::PlayLevelStarAnimation(int starId) {
    standin::starAnimations.push_back(starId);
}
[[gnu::weak]] void LevelBackend::LateShowFinishLevelPanel() {
    ++standin::finishPanels;
}
}  // namespace game

namespace standin {
std::vector<int> panelButtons;
}  // namespace standin

namespace game {
[[gnu::weak]] void LevelBackend::levelBackendButtonEvent(int buttonId) {
    standin::panelButtons.push_back(buttonId);
}
}  // namespace game
