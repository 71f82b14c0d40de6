#pragma once
/// The game's own rewarded-video service. No ad network is connected: a "video" is a short card of our
/// own that covers the screen for a few seconds.
///
/// It is ready once initialised, as long as videos are switched on and no card is up; `Show` puts the
/// card up for `kCardSeconds` of game time, and `showing()` is true until then. Drawing the card and
/// holding the input while it is up belong to whoever reads `showing()` (the game shows a full-screen
/// widget layer that swallows every touch).

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HouseVideoService final : public RewardedVideo {
  public:
    /// How long a card stays up.
    static constexpr double kCardSeconds = 3.0;

    /// `world` gives the game time the card is measured in; `videosOn` false gives a service that never
    /// has a video ready.
    HouseVideoService(const World& world, bool videosOn) : world_(world), videosOn_(videosOn) {}

    void Initialize(const std::string& gameId) override;
    bool initialized() const override { return initialized_; }
    bool ready(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    bool showing() const override;
    void SetVideosOn(bool on) { videosOn_ = on; }
    const std::string& gameId() const { return gameId_; }

    /// Placements, in the order their cards were put up.
    std::vector<std::string> shown;

  private:
    const World& world_;
    bool videosOn_;
    bool initialized_ = false;
    std::string gameId_;
    double cardEndsAt_ = -1.0;
};

}  // namespace engine
