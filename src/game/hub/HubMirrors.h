#pragma once
/// The seven mirrors that float in the hub, each a component on its own object ("Mirrors/MirrorOfTrade"...).
///
/// They are one family and share one body, `HubMirrorBehaviour`: each bobs between two heights, turns to
/// face the camera, plays its particles while the character is near, fades its banner in within 8 units,
/// and fires when she walks into the point one unit in front of it in the hub. Firing takes her out of
/// free play and, after a short delay, opens the mirror's panel (language, shop, contact) or starts the
/// walk into its world (purification, Introspection, Dizurevo, Freedom). What tells them apart is one row
/// of `kMirrorRows` each (HubMirrors.cpp).
///
/// A mirror that has fired stays spent until the character has walked more than four units away (five
/// for the Mirror of Language) or chosen a tap-to-go target next to it, tested every 30th frame.

#include <array>
#include <limits>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/States.h"

namespace engine {
class ParticleEmitter;
class Slider;
class TextWidget;
}  // namespace engine

namespace game {

class Attributes;
class Calendar;
class CharacterCanvas;
class Controller;
class GameObjectManager;
class Joystick;
class Magnet;
class Shop;
class Transitions;
class Tween;

/// What must hold before a mirror fires (and, for some, before it floats and shows its particles).
enum class MirrorGate { Open, MainTutorialDone, Available, DizurevoUnlocked, FreedomUnlocked };

/// What a mirror does a moment after it fires.
enum class MirrorAction { WalkIn, LanguagePanel, ShopPanel, ContactPanel };

/// How a mirror dresses its banner once the banner exists.
enum class BannerSetup { LevelProgress, Cooldown, LockedProgress, DropFirstStateBar, DropEveryStateBar };

/// The main tutorial's steps, first to last, in which a mirror may take her during a first play.
struct TutorialSteps {
    int first = 0;
    int last = std::numeric_limits<int>::max();
};

/// One member of the family.
struct MirrorRow {
    HubMirror mirror;
    float lowest, highest;     // the bob's bounds in world y
    const char* particles[2];  // child emitters, started and stopped together (null: none)
    float particleRadius;
    MirrorGate gate;
    bool gateHoldsParticles;  // the gate also keeps the particles (and the bob) off
    GameState state;          // the game state set on firing
    int turnId;               // the character turns toward the mirror (0: she does not)
    MirrorAction action;
    float actionDelay;
    TransitionState walkIn;
    float rearmDistance;
    float bannerDelay;
    BannerSetup banner;
    TutorialSteps firstPlaySteps;  // where a first play's main tutorial lets the mirror take her
};

/// The shared body of the seven mirror components.
class HubMirrorBehaviour : public engine::Component {
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    Joystick* joystick = nullptr;
    Calendar* calendar = nullptr;
    Magnet* magnet = nullptr;
    Shop* shop = nullptr;
    Transitions* transitions = nullptr;
    Tween* tween = nullptr;

    /// Vertical step of the bob per frame; its sign flips at each bound.
    float floatingSpeed = 0.01f;
    /// The character is within 8 units: the banner fades in.
    bool showBanner = false;
    /// The mirror has fired and is not yet re-armed.
    bool panelOpened = false;

    // The banner's parts, kept once the banner exists (empty where the mirror has none).
    engine::Ref<engine::Object> bannerLock;
    engine::Ref<engine::TextWidget> bannerProgressText;
    engine::Ref<engine::Slider> bannerProgressBar;
    /// The banner's authored scale, which it grows from with the camera's distance, and half its width in
    /// canvas units, badge included.
    float bannerScale = 0.0f;
    float bannerHalfWidth = 0.0f;
    /// The badge beside the name's plate, how far it reaches right of the plate, where it stands beside
    /// it, and whether it hangs under the plate's right end instead (on a narrow screen).
    engine::Ref<engine::Object> bannerBadge;
    float bannerBadgeReach = 0.0f;
    engine::Vec2 bannerBadgeBeside{0.0f};
    bool bannerStacked = false;
    /// Where the share or the wait stands in the badge over its bar (its offset down from the top).
    float bannerTextOffsetY = 0.0f;

    const MirrorRow& row() const { return *row_; }

    void Started() override;
    void Step() override;

    void FloatingMovement();
    void CheckDistance();
    void UpdatePositionAndRotation();
    void BannerAnimation();

    void LateInitializeBanner();
    void CentreBannerWithBadge(engine::Object& banner);
    /// Hangs the badge under the name's plate, or puts it back beside it.
    void StackBanner(bool stacked);
    void PlaceBanner(engine::Transform& banner, engine::Quat facing);
    void CentreLoneBadgeText();
    /// Keeps a banner (its middle, and the half of its width at its authored size that reaches right, in
    /// the world) between the screen's side margins: lowers `growth` as far as needed, and returns how far
    /// the banner moves in for what still sticks out.
    engine::Vec3 FitBannerOnScreen(engine::Vec3 centre, engine::Vec3 half, float& growth) const;
    void LatePlayMirrorAnimation();
    void LateOpenLanguageSelectionPanel();
    void LateOpenShopPanel();
    void LateOpenContactPanel();

    /// The gate of the row: may the mirror fire now?
    bool GateOpen() const;
    /// A level mirror's banner shows its share of open levels ("42%" and the bar).
    void ShowProgress(float percent);

  protected:
    explicit HubMirrorBehaviour(const MirrorRow& row) : row_(&row) {}
    HubMirrorBehaviour(const HubMirrorBehaviour&) = default;

  private:
    bool HubBusy() const;
    bool WaitsForTheTutorial() const;
    void Fire();
    void Rearm();
    bool ParticlesAllowed() const;
    void PlayParticles(bool on);

    const MirrorRow* row_;
    std::array<engine::ParticleEmitter*, 2> emitters_{};
};

/// The member rows, by mirror.
const MirrorRow& MirrorRowOf(HubMirror mirror);

class MirrorOfLanguage final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(MirrorOfLanguage)
  public:
    MirrorOfLanguage() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Language)) {}
};

class MirrorOfTrade final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(MirrorOfTrade)
  public:
    MirrorOfTrade() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Trade)) {}
};

class MirrorOfContact final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(MirrorOfContact)
  public:
    MirrorOfContact() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Contact)) {}
};

class VaveroRoZavizadedovoz final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(VaveroRoZavizadedovoz)
  public:
    VaveroRoZavizadedovoz() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Introspection)) {}
};

class ZevoraDuVuzovoro final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(ZevoraDuVuzovoro)
  public:
    ZevoraDuVuzovoro() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Dizurevo)) {}
};

class MirrorOfFreedom final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(MirrorOfFreedom)
  public:
    MirrorOfFreedom() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Freedom)) {}
};

/// The Mirror of Purification also keeps the fountains' cooldown, which the `Timer` counts down.
class MirrorOfPurification final : public HubMirrorBehaviour {
    ENGINE_COMPONENT(MirrorOfPurification)
  public:
    MirrorOfPurification() : HubMirrorBehaviour(MirrorRowOf(HubMirror::Purification)) {}

    /// What the banner says while the fountains can be visited (written by the language tables).
    std::string availableString;
    /// False while the cooldown runs.
    bool available = true;
    /// Seconds of cooldown left, and of a full cooldown.
    float waitingTime = 0.0f;
    float totalWaitingTime = 1.0f;

    void Started() override;
    /// A full cooldown for the edition: 600 s in the first, 300 s in the others.
    void SetWaitingTime();
};

}  // namespace game
