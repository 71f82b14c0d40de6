#pragma once
/// The shop of the Mirror of Trade, on "Scripts": three offers in the shared panel.
///
/// Item 1 gives 30 energy for a video; item 2 unlocks the Zevora du Vuzovoro for nothing; item 3 unlocks
/// the Zevire di Vuvovaz, for a video in the first edition and for nothing in the others. A purchase runs
/// from the buy button to its result (polled each step), then the panel closes and the reward plays: an
/// energy icon flies to the bar, or the camera shows the newly unlocked mirror for five seconds.
///
/// A video item fails at once, with the exit shown again, when there is no connection or no video to
/// show; `Ads.adsState` is cleared before each request so that no earlier video can pay for it.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/States.h"

namespace game {

class Ads;
class Attributes;
class CharacterCanvas;
class EnergyManager;
class InterfaceSounds;
class Languages;
class PositiveEnergyManager;
class Tween;
class ZevoraDuVuzovoro;
class MirrorOfFreedom;

class Shop final : public engine::Component {
    ENGINE_COMPONENT(Shop)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Tween* tween = nullptr;
    EnergyManager* energyManager = nullptr;
    PositiveEnergyManager* positiveEnergyManager = nullptr;
    Ads* ads = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    Languages* languages = nullptr;
    ZevoraDuVuzovoro* zevoraDuVuzovoro = nullptr;
    MirrorOfFreedom* mirrorOfFreedom = nullptr;

    /// The item being bought (0: none); further buys are ignored meanwhile.
    int purchaseItemId = 0;
    /// From the buy until the reward has played or the purchase has failed.
    bool purchaseProcessing = false;
    bool startCheckingPurchaseStates = false;
    /// 0 waiting, 1 succeeded, 2 failed.
    int purchaseResultId = 0;
    bool playPurchaseAnimation = false;
    bool playPurchaseProcessingAnimation = false;
    bool playPurchaseFailAnimation = false;
    /// The list glides back to its top (set by the panel once it has opened).
    bool startPageNavigation = false;
    CameraMode backupCameraModeId = CameraMode::TopDown;

    void Started() override;
    void Step() override;

    void PurchaseItem(int itemId);
    void UpdateData();
    void LateInitializeAttributes();
    void LateUpdateZevoraDuVuzovoroState();
    void LateUpdateMirrorOfFreedomState();
    void LateResetCameraMode();

  private:
    void PageNavigation();
    void CheckPurchaseStates();
    void PurchaseAnimation();
    void PurchaseStateAnimation();
    bool NeedsVideo(int itemId) const;
    int VideoResult() const;
    void Failed();
    void Succeeded();
    void EnergyIconFlight();
    void FinishUnlock(HubMirror mirror);
    void FinishPurchase();
};

}  // namespace game
