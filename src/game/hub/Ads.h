#pragma once
/// The game's side of the rewarded videos, on "Scripts": it registers with the platform's video service
/// five seconds after start and shows a video when the shop or the magnet asks.
///
/// A video counts as watched as soon as it has been asked for: `adsState` turns 2 at once, and the
/// consumer that acts on it (the shop, the magnet) puts it back to 0. While the video's card is up, the
/// card layer covers the screen and takes every touch.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class Attributes;

class Ads final : public engine::Component {
    ENGINE_COMPONENT(Ads)
  public:
    static constexpr const char* kPlacement = "video";
    static constexpr const char* kCardPath = "CharacterCanvas/CharacterCanvasTotalLayer/VideoCardLayer";

    Attributes* attributes = nullptr;
    /// The two identifiers the game registers under: the first for editions 1 and 2, the second for 3.
    std::string androidGameId = "halvane-orvessa-1";
    std::string iOSGameId = "halvane-orvessa-2";
    /// 0 idle, 1 a video is being asked for, 2 a video has been shown (counts as watched).
    int adsState = 0;
    /// The full-screen card shown while a video plays (absent in a scene without one).
    engine::Ref<engine::Object> videoCard;

    void Started() override;
    void Step() override;
    void InitializeAdvertisement();
    void ShowAd();
    /// The service has a video to show now.
    bool VideoReady() const;
};

}  // namespace game
