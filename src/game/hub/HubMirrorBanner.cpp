// Where a hub mirror's banner stands: under its mirror, centred with its badge, grown with the camera's
// distance so that the name stays readable, and kept clear of the screen's sides.

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/HubMirrors.h"

namespace game {

namespace {
/// A banner keeps its authored size up to this far from the camera, and grows with the distance beyond it,
/// to at most this much: at the start, from above, the farther name's font stands 26 pixels tall on a
/// 720-pixel screen, where at the authored size it stood 14 (its capitals some 10).
constexpr float kBannerSteadyDistance = 6.0f;
constexpr float kBannerMostGrowth = 2.0f;
/// How far a grown banner stands out in front of its mirror for each unit of growth: as it grows upward
/// from its foot, this keeps it under the glass on the screen instead of over the glass's lower rim.
constexpr float kBannerStandOut = 1.6f;
/// The banner keeps this far from the screen's left and right sides, as a share of the screen's height
/// (the hub's side buttons are sized by it too): clear of the view and path-finding buttons.
constexpr float kBannerSideMargin = 0.16f;
/// How far a banner near a side may move in before it gives up growth, as a share of its half width: its
/// end still hangs under its mirror.
constexpr float kBannerMostShift = 0.9f;
/// A banner moving in stops short of the screen's middle, where she stands, by this share of the screen's
/// height.
constexpr float kBannerClearOfHer = 0.04f;
/// Screens narrower than this (4:3) hang the badge under the plate's right end: beside it, the banner
/// was too wide for the room between her and the side buttons and shrank back to its authored size.
constexpr float kStackBelowAspect = 1.5f;
}  // namespace

/// The badge hangs off the right end of the name's plate, so a banner that keeps it reaches that much
/// further right of its mirror than left, and a mirror near the screen's right edge (the one beside her
/// at the start, on a 4:3 screen) had its badge cut off. The plate, the name and the badge move left by
/// half the badge's reach, and stand centred under the mirror together.
void HubMirrorBehaviour::CentreBannerWithBadge(engine::Object& banner) {
    engine::Object* badge = banner.TryFind("BannerStateBar");
    engine::Rect* badgeRect = badge ? badge->TryGet<engine::Rect>() : nullptr;
    if (!badgeRect) return;
    const float reach = badgeRect->offset().x + 0.5f * badgeRect->size().x;
    for (engine::Object* part : banner.children())
        if (auto* rect = part->TryGet<engine::Rect>())
            rect->SetOffset(rect->offset() - engine::Vec2{0.5f * reach, 0.0f});
    bannerHalfWidth += 0.5f * reach;
    bannerBadge = badge;
    bannerBadgeReach = reach;
    bannerBadgeBeside = badgeRect->offset();
}

void HubMirrorBehaviour::StackBanner(bool stacked) {
    engine::Ref<engine::Transform>& root = gameObjectManager->mirror(row().mirror).bannerTransform;
    if (stacked == bannerStacked || !bannerBadge || !root) return;
    engine::Object& banner = root->object();
    engine::Object& badge = *bannerBadge;
    auto* badgeRect = badge.TryGet<engine::Rect>();
    const auto* plateRect = banner.TryGet<engine::Rect>();
    if (!badgeRect || !plateRect) return;
    // Stacked, the plate and the name stand centred again, and the badge is no longer in the width.
    const float move = (stacked ? 0.5f : -0.5f) * bannerBadgeReach;
    for (engine::Object* part : banner.children())
        if (auto* rect = part->TryGet<engine::Rect>(); rect && part != &badge)
            rect->SetOffset(rect->offset() + engine::Vec2{move, 0.0f});
    bannerHalfWidth -= move;
    bannerStacked = stacked;
    engine::Transform& t = badge.transform();
    if (!stacked) {
        badgeRect->SetOffset(bannerBadgeBeside);
        t.SetLocalPosition({t.localPosition().x, t.localPosition().y, 0.0f});
        return;
    }
    // Over the plate's left end (under it, it would sink under the water, and over the right end it
    // would cover the mirror's rim), edge to edge with it: the pills' own soft margins leave the gap. The
    // parts lean back about their own middles, so the badge is set up the plate's leaning plane to stay in
    // it, where a plain move up would stand it out of that plane.
    engine::Object* plate = banner.TryFind("BannerPlate");
    if (!plate) return;
    const engine::Vec2 badgeSize = badgeRect->size(), plateSize = plateRect->size();
    const float up = 0.5f * (plateSize.y + badgeSize.y);
    const engine::Vec3 at = root->InverseTransformPoint(plate->transform().TransformPoint({0.0f, up, 0.0f}));
    const engine::Vec3 now = t.localPosition();
    badgeRect->SetOffset(
        {0.5f * (badgeSize.x + plateSize.y) - plateSize.x, badgeRect->offset().y + at.y - now.y});
    t.SetLocalPosition({t.localPosition().x, t.localPosition().y, at.z});
}

void HubMirrorBehaviour::PlaceBanner(engine::Transform& banner, engine::Quat facing) {
    if (attributes->screenHeight > 0)
        StackBanner(attributes->screenWidth / attributes->screenHeight < kStackBelowAspect);
    banner.SetRotation(facing);
    const engine::Vec3 foot = gameObjectManager->mirror(row().mirror).position;
    float growth = 1.0f;
    if (gameObjectManager->characterCameraTransform && bannerScale > 0) {
        const float away = glm::distance(gameObjectManager->characterCameraTransform->position(), foot);
        growth = std::clamp(away / kBannerSteadyDistance, 1.0f, kBannerMostGrowth);
    }
    engine::Vec3 stand = foot + facing * engine::Vec3{0, 0, -kBannerStandOut * (growth - 1.0f)};
    stand.y = banner.position().y;
    const engine::Vec3 half = facing * engine::Vec3{bannerHalfWidth * bannerScale, 0, 0};
    const engine::Vec3 shift = FitBannerOnScreen(stand, half, growth);
    if (bannerScale > 0) banner.SetLocalScale(engine::Vec3(bannerScale * growth));
    banner.SetPosition(stand + shift);
    CentreLoneBadgeText();
}

void HubMirrorBehaviour::CentreLoneBadgeText() {
    if (!bannerProgressText || !bannerProgressBar) return;
    engine::Object& text = bannerProgressText->object();
    auto* rect = text.TryGet<engine::Rect>();
    const auto* badge = text.parent() ? text.parent()->TryGet<engine::Rect>() : nullptr;
    if (!rect || !badge) return;
    // The share or the wait stands over its bar; with the bar hidden (the fountains open) the word alone
    // stands in the badge's middle, where over an empty lower half it looked pushed up out of place.
    const float under =
        bannerProgressBar->object().activeSelf() ? bannerTextOffsetY : -0.5f * badge->size().y;
    if (rect->offset().y != under) rect->SetOffset({rect->offset().x, under});
}

engine::Vec3 HubMirrorBehaviour::FitBannerOnScreen(engine::Vec3 centre, engine::Vec3 half,
                                                   float& growth) const {
    const engine::Camera* camera = gameObjectManager->characterCamera;
    const engine::Vec2 screen{attributes->screenWidth, attributes->screenHeight};
    if (!camera || screen.x <= 0 || screen.y <= 0) return engine::Vec3{0};
    const engine::Vec3 mid = camera->WorldToScreen(centre, screen);
    const engine::Vec3 right = camera->WorldToScreen(centre + half * growth, screen);
    const float reach = right.x - mid.x;
    // Behind the camera or turned edge-on: left where it is.
    if (mid.z <= 0 || right.z <= 0 || reach <= 0) return engine::Vec3{0};
    // Near a side the banner moves in, by up to a share of its half width so that it still hangs under its
    // mirror and short of her in the screen's middle, and gives up as much of its growth (down to its
    // authored size) as that leaves sticking out.
    const float margin = kBannerSideMargin * screen.y;
    const float roomRight = screen.x - margin - mid.x, roomLeft = mid.x - margin;
    const bool nearRight = roomRight < roomLeft;
    const float room = nearRight ? roomRight : roomLeft;
    if (reach <= room) return engine::Vec3{0};
    const float clear = kBannerClearOfHer * screen.y;
    const float inward = nearRight ? mid.x - 0.5f * screen.x - clear : 0.5f * screen.x - clear - mid.x;
    const float fits = std::min(room / (1.0f - kBannerMostShift), std::max(room, 0.5f * (room + inward)));
    const float fitted = std::clamp(growth * fits / reach, 1.0f, growth);
    const float kept = reach * fitted / growth;
    const float pixels = std::max(0.0f, kept - room);
    growth = fitted;
    return half * (growth * (nearRight ? -pixels : pixels) / kept);
}

}  // namespace game
