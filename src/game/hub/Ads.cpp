/*
 * Passes the game's requests to the platform's video service: registration waits for a timer, and
 * each step copies the service's showing state onto the card.
 */
#include "game/hub/Ads.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"

namespace game {

namespace {
constexpr float kInitializeDelay = 5.0f;
}

void Ads::Started() {
    attributes = &world().Find("Scripts").Get<Attributes>();
    if (engine::Object* card = world().TryFind(kCardPath)) {
        videoCard = card;
        card->SetActive(false);
    }
    After(kInitializeDelay, &Ads::InitializeAdvertisement);
}

void Ads::Step() {
    // The card is up exactly while the service shows a video.
    const bool showing = world().Service<engine::Platform>().video().showing();
    // Touches the card only when its state differs.
    if (videoCard && videoCard->activeSelf() != showing) videoCard->SetActive(showing);
}

void Ads::InitializeAdvertisement() {
    engine::RewardedVideo& video = world().Service<engine::Platform>().video();
    if (attributes->platformMode == 1 || attributes->platformMode == 2)
        video.Initialize(androidGameId);
    else if (attributes->platformMode == 3)
        video.Initialize(iOSGameId);
}

bool Ads::VideoReady() const {
    return world().Service<engine::Platform>().video().ready(kPlacement);
}

void Ads::ShowAd() {
    // A refused request leaves adsState unchanged, so a consumer waiting for 2 grants nothing.
    if (!VideoReady()) return;
    adsState = 1;
    world().Service<engine::Platform>().video().Show(kPlacement);
    // Raised at once instead of on the next Step, which from then on follows the service and
    // lowers it.
    if (videoCard) videoCard->SetActive(true);
    adsState = 2;
}

}  // namespace game
