/*
 * Carries one purchase at a time through flags that Step reads each frame. PurchaseItem stores the
 * item and starts the check, CheckPurchaseStates settles it, and Succeeded records the reward and
 * has the panel closed. PurchaseAnimation waits for the panel to shrink, then plays the reward,
 * and FinishPurchase frees the shop for the next buy. purchaseItemId ties the stages together: it
 * blocks a second buy and selects the branch in UpdateData and PurchaseAnimation, so it must stay
 * set until Failed or FinishPurchase clears it.
 */
#include "game/hub/Shop.h"

#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Tween.h"
#include "game/hub/Ads.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

constexpr float kInitializeDelay = 2.5f;
constexpr float kUnlockDelay = 2.0f;
constexpr float kCameraReturnDelay = 3.0f;
// The scale and distance limits accept a value close to its goal, so no stage has to wait for an
// exact floating-point match.
constexpr float kPanelClosed = 0.01f;
constexpr float kIconGrown = 0.99f;
constexpr float kIconGrowShare = 0.075f;
constexpr float kIconFlyShare = 0.15f;
constexpr float kIconArrived = 5.0f;
constexpr float kMessageFadePerFrame = 0.035f;
constexpr float kListShare = 0.1f;
constexpr float kListArrived = 3.0f;
constexpr float kBoughtOpacity = 0.4f;
constexpr int kRewardSound = 2;
const engine::Vec3 kIconAway{-5000, 0, 0};

enum : int { kWaiting = 0, kSucceeded = 1, kFailed = 2 };

void GreyOut(engine::Ref<engine::Group>& item, engine::Ref<engine::Button>& buy,
             engine::Ref<engine::TextWidget>& price) {
    if (item) item->SetOpacity(kBoughtOpacity);
    if (buy) buy->object().SetActive(false);
    if (price) price->object().SetActive(false);
}

// Counts only touches that start in this frame; a finger already resting on the screen gives
// false.
bool TouchBegan(const engine::Input& input) {
    for (const engine::Touch& t : input.touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

void ScaleTo(engine::Ref<engine::Transform>& node, float scale) {
    if (node) node->SetLocalScale(engine::Vec3{scale});
}

}  // namespace

void Shop::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    tween = &scripts.Get<Tween>();
    // Members fetched with TryGet can be null and are tested before each use.
    energyManager = scripts.TryGet<EnergyManager>();
    positiveEnergyManager = scripts.TryGet<PositiveEnergyManager>();
    ads = &scripts.Get<Ads>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    languages = &scripts.Get<Languages>();
    if (engine::Object* mirror = world().TryFind("Mirrors/ZevoraDuVuzovoro"))
        zevoraDuVuzovoro = mirror->TryGet<ZevoraDuVuzovoro>();
    if (engine::Object* mirror = world().TryFind("Mirrors/MirrorOfFreedom"))
        mirrorOfFreedom = mirror->TryGet<MirrorOfFreedom>();
    // The buy button's picture depends on platformMode and mirrorOfFreedomState as they stand 2.5
    // seconds after the start, not on their values now.
    After(kInitializeDelay, &Shop::LateInitializeAttributes);
}

// The check runs before the reward animation, so a success found in this step is already visible
// to PurchaseAnimation in the same step.
void Shop::Step() {
    PageNavigation();
    CheckPurchaseStates();
    PurchaseAnimation();
    PurchaseStateAnimation();
}

// For platformMode 1 and above this is the counterpart of the granted test in CheckPurchaseStates;
// a change to which items are free has to be made in both.
bool Shop::NeedsVideo(int itemId) const {
    return itemId == static_cast<int>(ShopItem::PositiveEnergy30) ||
           (itemId == static_cast<int>(ShopItem::MirrorOfFreedom) && attributes->platformMode == 1);
}

void Shop::PurchaseItem(int itemId) {
    if (purchaseItemId != 0) return;
    if (NeedsVideo(itemId)) {
        // No earlier video pays for this one, and none is shown without a connection (it would be left
        // counted as watched for whoever looks next).
        ads->adsState = 0;
        if (world().Service<engine::Platform>().internetReachable()) ads->ShowAd();
    }
    attributes->characterActionLocked = true;
    purchaseItemId = itemId;
    purchaseResultId = kWaiting;
    // Taken before an unlock moves the camera; LateResetCameraMode puts this mode back.
    backupCameraModeId = attributes->cameraMode;
    purchaseProcessing = true;
    startCheckingPurchaseStates = true;

    CharacterCanvas& c = *characterCanvas;
    playPurchaseProcessingAnimation = true;
    playPurchaseFailAnimation = false;
    // Starting values of the cross-fade in PurchaseStateAnimation: the list goes down from 1 while
    // the message comes up from 0. At 0.035 a frame that takes 29 frames.
    if (c.shopScrollBarCanvasGroup) c.shopScrollBarCanvasGroup->SetOpacity(1.0f);
    if (c.purchaseInformationTextCanvasGroup) c.purchaseInformationTextCanvasGroup->SetOpacity(0.0f);
    // Scaled to zero, the exit is out of reach while the purchase is undecided; both Failed and
    // Succeeded bring it back.
    if (c.exitContactButton) c.exitContactButton->transform().SetLocalScale(engine::Vec3{0});
}

// Never returns kWaiting, so the first check after a buy settles it. The connection is tested
// first: without one the result is a failure even if adsState is 2.
int Shop::VideoResult() const {
    if (!world().Service<engine::Platform>().internetReachable()) return kFailed;
    if (ads->adsState == 2) return kSucceeded;
    // The request was made when the buy was: a video that was not shown then will never be.
    return kFailed;
}

void Shop::CheckPurchaseStates() {
    if (!startCheckingPurchaseStates) return;
    // Free items succeed without a look at the connection or adsState.
    const bool granted =
        purchaseItemId == static_cast<int>(ShopItem::ZevoraDuVuzovoro) ||
        (purchaseItemId == static_cast<int>(ShopItem::MirrorOfFreedom) && attributes->platformMode >= 2);
    purchaseResultId = granted ? kSucceeded : VideoResult();
    // Failed sets the result back to kWaiting, so the second test cannot also fire in the same
    // step.
    if (purchaseResultId == kFailed) Failed();
    if (purchaseResultId == kSucceeded) Succeeded();
}

// Clearing the item id lets the player try again at once. The fail flag stays set, which keeps the
// message up until the next PurchaseItem clears it.
void Shop::Failed() {
    attributes->characterActionLocked = false;
    purchaseItemId = 0;
    purchaseProcessing = startCheckingPurchaseStates = playPurchaseAnimation = false;
    purchaseResultId = kWaiting;
    playPurchaseProcessingAnimation = false;
    playPurchaseFailAnimation = true;
    if (characterCanvas->exitContactButton)
        characterCanvas->exitContactButton->transform().SetLocalScale(engine::Vec3{1});
}

void Shop::Succeeded() {
    // Needs purchaseItemId, which is deliberately not cleared in this method: PurchaseAnimation
    // still has to choose the reward by it.
    UpdateData();
    ads->adsState = 0;
    CharacterCanvas& c = *characterCanvas;
    if (c.purchasePositiveEnergyUITransform) {
        c.purchasePositiveEnergyUITransform->SetLocalScale(engine::Vec3{0});
        // The icon waits at the centre of the screen at zero size, for example at (540, 960) on a
        // 1080 by 1920 screen, until the panel has closed.
        c.purchasePositiveEnergyUITransform->SetPosition(
            {attributes->screenWidth * 0.5f, attributes->screenHeight * 0.5f, 0.0f});
    }
    playPurchaseProcessingAnimation = playPurchaseFailAnimation = false;
    playPurchaseAnimation = true;
    purchaseResultId = kWaiting;
    startCheckingPurchaseStates = false;
    if (c.exitContactButton) c.exitContactButton->transform().SetLocalScale(engine::Vec3{1});
    tween->WrapMultiContentPanel();
}

// Unlocks are written before the camera shows them. The two LateUpdate methods read the same keys
// back, so the key strings must match there.
void Shop::UpdateData() {
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    switch (static_cast<ShopItem>(purchaseItemId)) {
        case ShopItem::PositiveEnergy30:
            // The energy is only queued here; EnergyIconFlight calls AddEnergy once the icon has
            // reached the bar.
            if (positiveEnergyManager) positiveEnergyManager->AddEnergyToQueue(EnergyId::AdReward);
            break;
        case ShopItem::ZevoraDuVuzovoro:
            store.SetInt("ZevoraDuVuzovoroState", 1);
            break;
        case ShopItem::MirrorOfFreedom:
            store.SetInt("MirrorOfFreedomState", 1);
            break;
    }
}

void Shop::PurchaseAnimation() {
    // Succeeded has only started the closing; the reward holds until the panel's x scale is below
    // 0.01.
    if (!playPurchaseAnimation || characterCanvas->multiContentPanelTransform->localScale().x >= kPanelClosed)
        return;
    if (purchaseItemId == static_cast<int>(ShopItem::PositiveEnergy30)) {
        EnergyIconFlight();
        return;
    }
    // An unlock: the camera shows the mirror; the unlock itself follows two seconds later, once.
    if (Pending(&Shop::LateUpdateZevoraDuVuzovoroState) || Pending(&Shop::LateUpdateMirrorOfFreedomState))
        return;
    characterCanvas->noneOpeningLayerTransform->object().SetActive(false);
    if (purchaseItemId == static_cast<int>(ShopItem::ZevoraDuVuzovoro)) {
        attributes->cameraMode = CameraMode::ShowZevoraDuVuzovoro;
        After(kUnlockDelay, &Shop::LateUpdateZevoraDuVuzovoroState);
    } else {
        attributes->cameraMode = CameraMode::ShowMirrorOfFreedom;
        After(kUnlockDelay, &Shop::LateUpdateMirrorOfFreedomState);
    }
}

// Does one stage per frame: grow in place to 0.99, then fly until within 5 units of the bar, then
// pay out. The scale is left alone after growing, so the first stage is not entered again during
// the flight.
void Shop::EnergyIconFlight() {
    CharacterCanvas& c = *characterCanvas;
    engine::Ref<engine::Transform>& icon = c.purchasePositiveEnergyUITransform;
    if (!icon) return;
    if (icon->localScale().x < kIconGrown) {
        icon->SetLocalScale(engine::EaseToward(icon->localScale(), engine::Vec3{1}, kIconGrowShare));
        return;
    }
    // Read anew each frame, so the icon follows a bar that moves. Without an EnergyManager the
    // goal is the origin.
    const engine::Vec3 bar = energyManager ? energyManager->energyBarPosition : engine::Vec3{0};
    if (glm::distance(icon->position(), bar) > kIconArrived) {
        icon->SetPosition(engine::EaseToward(icon->position(), bar, kIconFlyShare));
        return;
    }
    if (interfaceSounds) interfaceSounds->PlaySound(kRewardSound);
    ScaleTo(c.energyPercentageTextTransform, 1);
    ScaleTo(c.energyLevelTextTransform, 1);
    if (positiveEnergyManager) {
        positiveEnergyManager->AddEnergy();
        positiveEnergyManager->playTween = true;
    }
    if (energyManager) energyManager->energyEffectMode = 1;
    GreyOut(c.positiveEnergy30ItemCanvasGroup, c.positiveEnergy30BuyButton, c.positiveEnergy30ItemPriceText);
    // Clears playPurchaseAnimation, which keeps the payout above from running again in the next
    // frame.
    FinishPurchase();
}

// Refreshes the attribute from the stored value, with 0 for a missing key, and opens the banner
// only if it reads 1. The camera goes back 3 seconds after this, 5 seconds after it turned to the
// mirror.
void Shop::LateUpdateZevoraDuVuzovoroState() {
    CharacterCanvas& c = *characterCanvas;
    attributes->zevoraDuVuzovoroState =
        world().Service<engine::Platform>().preferences().GetInt("ZevoraDuVuzovoroState", 0);
    if (attributes->zevoraDuVuzovoroState == 1) FinishUnlock(HubMirror::Dizurevo);
    GreyOut(c.zevoraDuVuzovoroItemCanvasGroup, c.zevoraDuVuzovoroBuyButton, c.zevoraDuVuzovoroItemPriceText);
    After(kCameraReturnDelay, &Shop::LateResetCameraMode);
    // Ends the purchase and lifts the character lock now, while the camera return is still
    // pending.
    FinishPurchase();
}

void Shop::LateUpdateMirrorOfFreedomState() {
    CharacterCanvas& c = *characterCanvas;
    attributes->mirrorOfFreedomState =
        world().Service<engine::Platform>().preferences().GetInt("MirrorOfFreedomState", 0);
    if (attributes->mirrorOfFreedomState == 1) FinishUnlock(HubMirror::Freedom);
    GreyOut(c.mirrorOfFreedomItemCanvasGroup, c.mirrorOfFreedomBuyButton, c.mirrorOfFreedomItemPriceText);
    After(kCameraReturnDelay, &Shop::LateResetCameraMode);
    FinishPurchase();
}

void Shop::FinishUnlock(HubMirror mirror) {
    // The two mirror classes are different types, so the casts give the conditional a common base
    // pointer. A null pointer stays null through the cast and is caught below.
    HubMirrorBehaviour* found = mirror == HubMirror::Dizurevo
                                    ? static_cast<HubMirrorBehaviour*>(zevoraDuVuzovoro)
                                    : static_cast<HubMirrorBehaviour*>(mirrorOfFreedom);
    if (!found) return;
    HubMirrorBehaviour& m = *found;
    if (m.bannerLock) m.bannerLock->SetActive(false);
    if (m.bannerProgressText) m.bannerProgressText->object().SetActive(true);
    if (m.bannerProgressBar) m.bannerProgressBar->object().SetActive(true);
    m.ShowProgress(mirror == HubMirror::Dizurevo ? attributes->zevoraDuVuzovoroProgress
                                                 : attributes->mirrorOfFreedomProgress);
}

// Shared end of all three rewards. The icon is both shrunk and moved away, and the next success
// places it at the centre again.
void Shop::FinishPurchase() {
    attributes->characterActionLocked = false;
    engine::Ref<engine::Transform>& icon = characterCanvas->purchasePositiveEnergyUITransform;
    if (icon) {
        icon->SetLocalScale(engine::Vec3{0});
        icon->SetPosition(kIconAway);
    }
    purchaseItemId = 0;
    playPurchaseProcessingAnimation = playPurchaseFailAnimation = false;
    purchaseProcessing = playPurchaseAnimation = false;
}

void Shop::LateResetCameraMode() {
    attributes->cameraMode = backupCameraModeId;
    characterCanvas->noneOpeningLayerTransform->object().SetActive(true);
}

void Shop::PurchaseStateAnimation() {
    CharacterCanvas& c = *characterCanvas;
    // Failure takes precedence over processing. With neither flag set nothing is touched, so the
    // opacities keep their last values until PurchaseItem resets them.
    const std::string* message = playPurchaseFailAnimation         ? &languages->purchaseFailedString
                                 : playPurchaseProcessingAnimation ? &languages->purchaseProcessingString
                                                                   : nullptr;
    if (!message) return;
    if (c.purchaseInformationText) c.purchaseInformationText->SetText(*message);
    if (c.shopScrollBarCanvasGroup)
        c.shopScrollBarCanvasGroup->SetOpacity(c.shopScrollBarCanvasGroup->opacity() - kMessageFadePerFrame);
    if (c.purchaseInformationTextCanvasGroup)
        c.purchaseInformationTextCanvasGroup->SetOpacity(c.purchaseInformationTextCanvasGroup->opacity() +
                                                         kMessageFadePerFrame);
}

void Shop::PageNavigation() {
    // Tested before the list moves, so a new touch stops the glide in that same frame. While
    // firstTimePlay is not 0, touches do not interrupt it.
    if (attributes->firstTimePlay == 0 && TouchBegan(world().Service<engine::Input>()))
        startPageNavigation = false;
    if (!startPageNavigation || !characterCanvas->shopScrollViewContentTransform) return;
    engine::Transform& list = *characterCanvas->shopScrollViewContentTransform;
    const engine::Vec3 top{0, attributes->screenHeight, 0};
    list.SetPosition(engine::EaseToward(list.position(), top, kListShare));
    if (glm::distance(list.position(), top) > kListArrived) return;
    // Closes the last gap of up to 3 units so that the list rests exactly at its top.
    list.SetPosition(top);
    startPageNavigation = false;
}

void Shop::LateInitializeAttributes() {
    // The picture changes only while the mirror is still locked and costs a video.
    if (attributes->platformMode != 1 || attributes->mirrorOfFreedomState != 0) return;
    engine::Ref<engine::Button>& buy = characterCanvas->mirrorOfFreedomBuyButton;
    if (!buy) return;
    if (auto* image = buy->object().TryGet<engine::ImageWidget>())
        image->sprite = world().resources().Has<engine::Sprite>("Sprites/PlayAdButton")
                            ? world().resources().Get<engine::Sprite>("Sprites/PlayAdButton")
                            : image->sprite;
}

}  // namespace game
