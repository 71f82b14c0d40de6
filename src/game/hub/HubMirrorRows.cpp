// The row that sets each of the hub's seven mirrors apart: how it floats, its particles and gate, the
// state it starts, what it does when she walks in and its banner.

#include "game/hub/HubMirrors.h"

namespace game {

namespace {

using G = GameState;
using T = TransitionState;

// A first play's fountains and shop belong to the lessons that send her there through the path-finding list,
// from the step after she has chosen the mirror to the one that hands her the stick or the unlock back.
// Walked into at any other time, the fountains would hold her with no stick and the shop with no exit. The
// tutorial holds the screen over the contact and language panels too, their answers out of reach: those two
// mirrors wait for the first play to end.
constexpr TutorialSteps kFountainsLesson{.first = 64, .last = 69};
constexpr TutorialSteps kShopLesson{.first = 75, .last = 78};
constexpr TutorialSteps kNotInAFirstPlay{.first = 1, .last = 0};

// In the order of `HubMirror`.
constexpr MirrorRow kMirrorRows[kHubMirrorCount] = {
    {.mirror = HubMirror::Introspection,
     .lowest = 1.7f,
     .highest = 2.0f,
     .particles = {"FlowParticle", "VaveroRoZavizadedovozExpansionParticle"},
     .particleRadius = 27,
     .gate = MirrorGate::MainTutorialDone,
     .gateHoldsParticles = false,
     .state = G::EnteringIntrospection,
     .turnId = 1,
     .action = MirrorAction::WalkIn,
     .actionDelay = 1.0f,
     .walkIn = T::WalkIntoIntrospection,
     .rearmDistance = 4,
     .bannerDelay = 0.5f,
     .banner = BannerSetup::LevelProgress},
    {.mirror = HubMirror::Dizurevo,
     .lowest = 1.75f,
     .highest = 2.05f,
     .particles = {"SwirlParticle", nullptr},
     .particleRadius = 25,
     .gate = MirrorGate::DizurevoUnlocked,
     .gateHoldsParticles = true,
     .state = G::EnteringIllusion,
     .turnId = 3,
     .action = MirrorAction::WalkIn,
     .actionDelay = 1.0f,
     .walkIn = T::WalkIntoIllusion,
     .rearmDistance = 4,
     .bannerDelay = 0.5f,
     .banner = BannerSetup::LockedProgress},
    {.mirror = HubMirror::Purification,
     .lowest = 1.9f,
     .highest = 2.2f,
     .particles = {"SmallPositiveEnergyFountainParticle", nullptr},
     .particleRadius = 28,
     .gate = MirrorGate::Available,
     .gateHoldsParticles = true,
     .state = G::EnteringPurification,
     .turnId = 2,
     .action = MirrorAction::WalkIn,
     .actionDelay = 1.0f,
     .walkIn = T::WalkIntoPurification,
     .rearmDistance = 4,
     .bannerDelay = 0.3f,
     .banner = BannerSetup::Cooldown,
     .firstPlaySteps = kFountainsLesson},
    {.mirror = HubMirror::Trade,
     .lowest = 1.7f,
     .highest = 2.0f,
     .particles = {nullptr, nullptr},
     .particleRadius = 0,
     .gate = MirrorGate::Open,
     .gateHoldsParticles = false,
     .state = G::ShopPanel,
     .turnId = 0,
     .action = MirrorAction::ShopPanel,
     .actionDelay = 1.25f,
     .walkIn = T::NoTransition,
     .rearmDistance = 4,
     .bannerDelay = 0.5f,
     .banner = BannerSetup::DropEveryStateBar,
     .firstPlaySteps = kShopLesson},
    {.mirror = HubMirror::Freedom,
     .lowest = 1.7f,
     .highest = 2.0f,
     .particles = {"FeatherParticle", "WingParticle"},
     .particleRadius = 27,
     .gate = MirrorGate::FreedomUnlocked,
     .gateHoldsParticles = true,
     .state = G::EnteringFreedom,
     .turnId = 4,
     .action = MirrorAction::WalkIn,
     .actionDelay = 1.0f,
     .walkIn = T::WalkIntoFreedom,
     .rearmDistance = 4,
     .bannerDelay = 0.5f,
     .banner = BannerSetup::LockedProgress},
    {.mirror = HubMirror::Contact,
     .lowest = 1.7f,
     .highest = 2.0f,
     .particles = {"EmailParticle", nullptr},
     .particleRadius = 27,
     .gate = MirrorGate::Open,
     .gateHoldsParticles = false,
     .state = G::ContactPanel,
     .turnId = 0,
     .action = MirrorAction::ContactPanel,
     .actionDelay = 1.25f,
     .walkIn = T::NoTransition,
     .rearmDistance = 4,
     .bannerDelay = 0.5f,
     .banner = BannerSetup::DropFirstStateBar,
     .firstPlaySteps = kNotInAFirstPlay},
    {.mirror = HubMirror::Language,
     .lowest = 1.7f,
     .highest = 2.0f,
     .particles = {"LanguageParticle", nullptr},
     .particleRadius = 25,
     .gate = MirrorGate::Open,
     .gateHoldsParticles = false,
     .state = G::LanguagePanel,
     .turnId = 0,
     .action = MirrorAction::LanguagePanel,
     .actionDelay = 1.25f,
     .walkIn = T::NoTransition,
     .rearmDistance = 5,
     .bannerDelay = 0.5f,
     .banner = BannerSetup::DropFirstStateBar,
     .firstPlaySteps = kNotInAFirstPlay},
};

}  // namespace

const MirrorRow& MirrorRowOf(HubMirror mirror) {
    return kMirrorRows[static_cast<int>(mirror)];
}

}  // namespace game
