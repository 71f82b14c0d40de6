#include "engine/platform/HouseVideoService.h"

namespace engine {

void HouseVideoService::Initialize(const std::string& gameId) {
    gameId_ = gameId;
    initialized_ = true;
}

bool HouseVideoService::ready(const std::string& placement) const {
    return initialized_ && videosOn_ && !placement.empty() && !showing();
}

void HouseVideoService::Show(const std::string& placement) {
    // A show that was not ready does nothing, as a real service would refuse it.
    if (!ready(placement)) return;
    shown.push_back(placement);
    cardEndsAt_ = world_.time() + kCardSeconds;
}

bool HouseVideoService::showing() const {
    return world_.time() < cardEndsAt_;
}

}  // namespace engine
