// The fly-to-bar icons, the bar's colour after a gain or a loss and its return to normal, and the
// bobbing of the pieces.

#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Mathematics.h"
#include "game/hub/EnergyBar.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

struct IconRow {
    const char* templateName;  // under the icon layer
    int arrivalSound;          // interface sound on arrival
    int effectMode;            // 1 positive look, 2 negative look
    bool positive;
};
// Indexed by the value of EnergyIconKind, so the rows must stay in the order of that enum.
constexpr IconRow kIconRows[kEnergyIconKinds] = {
    {"SmallPositiveEnergy", 2, 1, true},  {"MediumPositiveEnergy", 2, 1, true},
    {"LargePositiveEnergy", 2, 1, true},  {"SmallNegativeEnergy", 3, 2, false},
    {"LargeNegativeEnergy", 3, 2, false}, {"ChristmasGift", 2, 1, true},
};
constexpr const char* kIconLayer =
    "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/EnergyUIObjectPoolLayer/";

/// An icon is home once it is within 5 pixels of the bar (squared).
constexpr float kArrivalSquared = 25.0f;
// Rates are per second and become a share of the remaining way through Share. At 60 frames a
// second this one gives about 0.07 a frame and the scale rate below about 0.36, so an icon has its
// size long before it arrives.
constexpr float kFlightRate = 4.29f;
constexpr float kIconShrinkRate = 21.43f;
const engine::Vec3 kIconFlightScale{0.75f, 0.75f, 0.75f};
constexpr float kColourRate = 2.86f;
constexpr float kNegativeLookDone = 0.95f;
/// The coloured look lasts at least this long in a level before it fades back.
constexpr float kColourHold = 3.0f;
constexpr float kReturnStep = 0.02f;  // per frame
constexpr float kTextReturnRate = 4.29f;
constexpr float kIconParkDelay = 1.0f;
// The pieces bob between these heights by a fixed step per frame.
constexpr float kBobTop = 1.5f;
constexpr float kBobBottom = 0.9f;
constexpr float kBobStep = 0.025f;

// The states in which icons fly and the bar changes colour. In any other state both stand still
// and carry on later from where they were.
bool EnergyShown(GameState s) {
    return s == GameState::Hub || s == GameState::IntrospectionLevel || s == GameState::CalendarPanel ||
           s == GameState::PurificationActive || s == GameState::IllusionLevel ||
           s == GameState::FreedomLevel;
}

// The cap at 1 keeps a long frame from overshooting the target: 0.5 s at a rate of 4.29 would give
// 2.145.
float Share(engine::World& w, float rate) {
    return glm::min(1.0f, w.dt() * rate);
}

/// The camera's turn as each parent of the bobbing pieces needs it in its own space, and the parent's
/// world matrix that places them. The pieces stand on a handful of partitions and carriers, so both are
/// worked out once a parent, with exactly the arithmetic a world read or write of the piece would use
/// (the pieces never parent one another, so no write of the bobbing moves a parent).
class CameraFacing {
  public:
    // What one parent contributes. The values hold only while the camera and that parent stand
    // still, so a CameraFacing is built anew for each pass over the pieces.
    struct Turn {
        engine::Quat local{1, 0, 0, 0};
        bool onPartition = false;
        const engine::Transform* parent = nullptr;
        engine::Mat4 parentWorld{1.0f};

        /// The piece's world position, as `Transform::position` gives it.
        engine::Vec3 Place(const engine::Transform& piece) const {
            return parent ? engine::Vec3(parentWorld * engine::Vec4(piece.localPosition(), 1.0f))
                          : piece.localPosition();
        }
    };
    explicit CameraFacing(engine::Quat world) : world_(world) {}

    /// Asked for every piece: the answer for the parent of the piece before comes back at once.
    const Turn& Under(const engine::Transform* parent) {
        // The known_ flag is needed because null is a valid parent. Without it, a first piece that
        // has no parent would match the initial null and get the identity turn instead of the
        // camera's. The returned reference is overwritten when another parent is asked for, so use
        // it before the next call.
        return known_ && parent == turn_.parent ? turn_ : Learn(parent);
    }

  private:
    const Turn& Learn(const engine::Transform* parent) {
        known_ = true;
        turn_.parent = parent;
        turn_.onPartition = parent && parent->object().name == std::string_view{"Partition"};
        // Undoes the parent's rotation first, so that parent rotation times this local one gives
        // the camera's rotation again. Without a parent, the local rotation is the world rotation.
        turn_.local = parent ? glm::normalize(glm::conjugate(parent->rotation()) * world_) : world_;
        // With no parent the old matrix stays in place, which does no harm because Place does not
        // read it then.
        if (parent) turn_.parentWorld = parent->worldMatrix();
        return turn_;
    }

    engine::Quat world_;
    bool known_ = false;
    Turn turn_;
};

}  // namespace

// Fills each kind's pool with energyUIMaxNumber clones of its template. It can run only once,
// because the templates it looks up are destroyed at the end.
void EnergyManager::InitializeAttributes() {
    CharacterCanvas& c = *characterCanvas;
    // Flights steer to this stored point and do not read the bar's transform again.
    energyBarPosition = c.energyBarTransform->position();
    std::array<engine::Object*, kEnergyIconKinds> templates{};
    for (int k = 0; k < kEnergyIconKinds; ++k)
        templates[k] = &world().Find(std::string(kIconLayer) + kIconRows[k].templateName);
    for (int i = 0; i < energyUIMaxNumber; ++i) {
        for (int k = 0; k < kEnergyIconKinds; ++k) {
            engine::Object& icon = world().Clone(*templates[k]);
            icon.SetParent(&c.energyUIObjectPoolLayerTransform->object());
            // The flag and the icon are added together, so one index serves both lists.
            iconPools[k].flying.push_back(false);
            iconPools[k].icons.emplace_back(&icon.transform());
        }
    }
    for (engine::Object* t : templates) world().Destroy(*t);
}

void EnergyManager::SetPositions() {
    After(kIconParkDelay, &EnergyManager::LateSetPositions);
}

// Runs one second after SetPositions: moves the icons out of sight and gives them their flight
// size.
void EnergyManager::LateSetPositions() {
    for (IconPool& pool : iconPools) {
        for (auto& icon : pool.icons) {
            if (!icon) continue;
            icon->SetPosition(attributes->invisiblePosition);
            icon->SetLocalScale(kIconFlightScale);
        }
    }
}

// Pieces lie in the world but icons fly on the canvas, so the start is converted to a screen point
// first. A caller that already has a screen point uses SendIconAt.
void EnergyManager::SendIcon(EnergyIconKind kind, engine::Vec3 worldPoint, EnergyId id, float effectScale) {
    SendIconAt(kind, ScreenPoint(worldPoint), id, effectScale);
}

// Launches the next icon of the kind and queues its energy. The energy is not added here:
// PlayEnergyTween calls AddEnergy when the icon arrives.
void EnergyManager::SendIconAt(EnergyIconKind kind, engine::Vec3 screenPoint, EnergyId id,
                               float effectScale) {
    IconPool& pool = icons(kind);
    CharacterCanvas& c = *characterCanvas;
    engine::Transform& icon = *pool.icons[pool.index];
    // The icon starts at size zero and grows during the flight.
    icon.SetLocalScale(engine::Vec3(0.0f));
    icon.SetPosition(screenPoint);
    if (kIconRows[static_cast<int>(kind)].positive) {
        // The positive effect works by growing, so it is set back to zero size here. ColourChange
        // takes it up to effectScale once the colour change begins.
        c.positiveEffectTransform->SetLocalScale(engine::Vec3(0.0f));
        c.positiveEffectCanvasGroup->SetOpacity(1.0f);
        positiveEffectMaxScale = engine::Vec3(effectScale);
    } else {
        // The negative effect works by opacity instead, so its run has to begin at 0.
        c.negativeEffectCanvasGroup->SetOpacity(0.0f);
    }
    pool.flying[pool.index] = true;
    // Slots are used in a ring, so energyUIMaxNumber is the most icons of one kind that can be in
    // the air together.
    pool.index = (pool.index + 1) % energyUIMaxNumber;
    positiveEnergyManager->AddEnergyToQueue(id);
}

// Moves the flying icons, books those that have arrived and then advances the colour of the bar.
// ColourChange is called last so that an arrival starts its colour in the same frame.
void EnergyManager::PlayEnergyTween() {
    if (!EnergyShown(attributes->gameState)) return;
    CharacterCanvas& c = *characterCanvas;
    for (int i = 0; i < energyUIMaxNumber; ++i) {
        for (int k = 0; k < kEnergyIconKinds; ++k) {
            IconPool& pool = iconPools[k];
            if (!pool.flying[i]) continue;
            engine::Transform& icon = *pool.icons[i];
            // Compares squares to avoid a root. An offset of 3 and 4 pixels gives 25, which
            // already counts as home.
            if (Mathematics::SquareDistance(icon.position(), energyBarPosition) > kArrivalSquared) {
                icon.SetPosition(
                    engine::EaseToward(icon.position(), energyBarPosition, Share(world(), kFlightRate)));
                icon.SetLocalScale(
                    engine::EaseToward(icon.localScale(), kIconFlightScale, Share(world(), kIconShrinkRate)));
                continue;
            }
            const IconRow& row = kIconRows[k];
            interfaceSounds->PlaySound(row.arrivalSound);
            // Arriving positive energy ends the negative particle effect on the character; a gift
            // does not.
            if (row.positive && k != static_cast<int>(EnergyIconKind::Gift))
                characterSpecialEffects->DisableCharacterNegativeEnergyParticle();
            energyBar->startPlayingBubbleAnimation = true;
            c.energyPercentageTextTransform->SetLocalScale(engine::Vec3(1.0f));
            c.energyLevelTextTransform->SetLocalScale(engine::Vec3(1.0f));
            positiveEnergyManager->AddEnergy();
            positiveEnergyManager->playTween = true;
            icon.SetPosition(attributes->invisiblePosition);
            pool.flying[i] = false;
            // There is one mode for the whole bar, so if several icons arrive in the same frame,
            // the last one handled decides the colour.
            energyEffectMode = row.effectMode;
        }
    }
    ColourChange();
}

// Mode 1 runs the positive look and mode 2 the negative one, a step per call. When the look is
// complete, the mode returns to 0, the character's state is set and the hold time starts, which
// CharacterStates then watches.
void EnergyManager::ColourChange() {
    CharacterCanvas& c = *characterCanvas;
    const float share = Share(world(), kColourRate);
    auto fade = [share](engine::Group& g, float target) {
        g.SetOpacity(engine::EaseToward(g.opacity(), target, share));
    };
    if (energyEffectMode == 1) {
        engine::Transform& effect = *c.positiveEffectTransform;
        // The easing slows down near its target, so being within 0.01 counts as finished. This
        // also means the maximum is above 0.01 in this branch, so the division below cannot be by
        // zero.
        if (effect.localScale().x < positiveEffectMaxScale.x - 0.01f) {
            effect.SetLocalScale(engine::EaseToward(effect.localScale(), positiveEffectMaxScale, share));
            // Fades the effect as it grows: with a maximum of 1.2, a size of 0.6 gives 1 - 0.9 *
            // 0.5 = 0.55.
            c.positiveEffectCanvasGroup->SetOpacity(
                1.0f - 0.9f * (effect.localScale().x / positiveEffectMaxScale.x));
            fade(*c.positiveLiquidCanvasGroup, 1.0f);
            fade(*c.normalLiquidCanvasGroup, 0.0f);
            fade(*c.negativeLiquidCanvasGroup, 0.0f);
            c.negativeEffectCanvasGroup->SetOpacity(0.0f);
            // Stops the hold clock while a colour is coming in, so CharacterStates cannot fade it
            // out at the same time.
            startCalculatingDuration = false;
        } else {
            attributes->characterEnergyState = CharacterEnergyState::Positive;
            // Zero size hides the effect, so its opacity can go back to 1 for the next run.
            effect.SetLocalScale(engine::Vec3(0.0f));
            c.positiveEffectCanvasGroup->SetOpacity(1.0f);
            c.positiveLiquidCanvasGroup->SetOpacity(1.0f);
            c.normalLiquidCanvasGroup->SetOpacity(0.0f);
            c.negativeLiquidCanvasGroup->SetOpacity(0.0f);
            startCalculatingDuration = true;
            backupEnergyStateTime = Now();
            energyEffectMode = 0;
        }
    } else if (energyEffectMode == 2) {
        engine::Group& effect = *c.negativeEffectCanvasGroup;
        if (effect.opacity() < kNegativeLookDone) {
            fade(effect, 1.0f);
            fade(*c.negativeLiquidCanvasGroup, 1.0f);
            fade(*c.normalLiquidCanvasGroup, 0.0f);
            fade(*c.positiveLiquidCanvasGroup, 0.0f);
            c.positiveEffectCanvasGroup->SetOpacity(0.0f);
            startCalculatingDuration = false;
        } else {
            // The slow-down belongs to the worlds: in the hub a loss only tints the bar.
            if (attributes->gameState != GameState::Hub)
                characterSpecialEffects->ShowCharacterNegativeEnergyParticle();
            attributes->characterEnergyState = CharacterEnergyState::Negative;
            // The flash over the bar goes, but the tinted liquid stays until the return to normal.
            effect.SetOpacity(0.0f);
            c.negativeLiquidCanvasGroup->SetOpacity(1.0f);
            c.normalLiquidCanvasGroup->SetOpacity(0.0f);
            c.positiveLiquidCanvasGroup->SetOpacity(0.0f);
            startCalculatingDuration = true;
            backupEnergyStateTime = Now();
            energyEffectMode = 0;
        }
    }
}

// Starts the way back once the coloured look has been held long enough. The clock is not restarted
// during the return, so ReturnToNormal is called again frame after frame until it clears
// startCalculatingDuration.
void EnergyManager::CharacterStates() {
    // The return belongs to a running level: in the hub and the fountain area the coloured look stays.
    if (!LevelRunning() || !EnergyShown(attributes->gameState) || !startCalculatingDuration) return;
    if (Now() - backupEnergyStateTime <= kColourHold) return;
    switch (attributes->characterEnergyState) {
        case CharacterEnergyState::Positive:
            ReturnToNormal(true);
            break;
        case CharacterEnergyState::Negative:
            ReturnToNormal(false);
            break;
        default:
            // With neither colour set there is nothing to fade, so the layers are put straight to
            // normal. That call also restarts the clock, so the next one is again more than 3
            // seconds away.
            ResetCharacterEnergyState(false);
            break;
    }
}

// Does one frame of the fade per call, and the clean-up in the call that finds the fade complete.
// From 0, the normal liquid needs 50 steps of 0.02 to pass 0.99, so the clean-up comes with the
// 51st call.
void EnergyManager::ReturnToNormal(bool positive) {
    CharacterCanvas& c = *characterCanvas;
    engine::Group& coloured = positive ? *c.positiveLiquidCanvasGroup : *c.negativeLiquidCanvasGroup;
    engine::Group& normal = *c.normalLiquidCanvasGroup;
    if (normal.opacity() <= 0.99f) {
        coloured.SetOpacity(coloured.opacity() - kReturnStep);
        normal.SetOpacity(normal.opacity() + kReturnStep);
        if (positive)
            c.negativeEffectCanvasGroup->SetOpacity(0.0f);
        else
            c.positiveEffectCanvasGroup->SetOpacity(0.0f);
        const float share = Share(world(), kTextReturnRate);
        for (engine::Transform* t : {c.energyPercentageTextTransform.get(), c.energyLevelTextTransform.get()})
            t->SetLocalScale(engine::EaseToward(t->localScale(), engine::Vec3(1.0f), share));
        return;
    }
    // Sets exact end values, since the stepped fades stop only near them, and lowers the flag that
    // kept this method being called.
    characterSpecialEffects->DisableCharacterNegativeEnergyParticle();
    energyBar->DisableBubbleAnimation();
    c.positiveEffectCanvasGroup->SetOpacity(0.0f);
    c.negativeEffectCanvasGroup->SetOpacity(0.0f);
    c.positiveLiquidCanvasGroup->SetOpacity(0.0f);
    c.negativeLiquidCanvasGroup->SetOpacity(0.0f);
    normal.SetOpacity(1.0f);
    attributes->characterEnergyState = CharacterEnergyState::Normal;
    c.energyPercentageTextTransform->SetLocalScale(engine::Vec3(1.0f));
    c.energyLevelTextTransform->SetLocalScale(engine::Vec3(1.0f));
    startCalculatingDuration = false;
}

// Shows the normal liquid at once, without a fade. A complete reset also calls back the energy
// icons in flight and stops the particles and bubbles.
void EnergyManager::ResetCharacterEnergyState(bool completeReset) {
    CharacterCanvas& c = *characterCanvas;
    backupEnergyStateTime = Now();
    if (completeReset) {
        c.energyUIObjectPoolLayerTransform->SetLocalScale(engine::Vec3(1.0f));
        // The gift icons are left to finish their flights.
        for (int k = 0; k < static_cast<int>(EnergyIconKind::Gift); ++k) {
            for (int i = 0; i < energyUIMaxNumber; ++i) {
                iconPools[k].flying[i] = false;
                iconPools[k].icons[i]->SetPosition(attributes->invisiblePosition);
            }
        }
        // The recalled icons will not arrive any more, so the energy queued for them is dropped
        // too.
        energyQueue.clear();
        characterSpecialEffects->DisableCharacterNegativeEnergyParticle();
        energyBar->DisableBubbleAnimation();
    }
    c.positiveEffectCanvasGroup->SetOpacity(0.0f);
    c.negativeEffectCanvasGroup->SetOpacity(0.0f);
    c.normalLiquidCanvasGroup->SetOpacity(1.0f);
    c.positiveLiquidCanvasGroup->SetOpacity(0.0f);
    c.negativeLiquidCanvasGroup->SetOpacity(0.0f);
}

// Chooses the motion by game state: in the walking levels pieces bob and turn, in the freedom
// level small negative ones only turn, and in the hub pieces hold one height and turn.
void EnergyManager::EnergyAnimation() {
    const GameState s = attributes->gameState;
    if (!gameObjectManager->characterCameraTransform) return;
    const engine::Quat camera = gameObjectManager->characterCameraTransform->rotation();
    const bool walking = s == GameState::IntrospectionLevel || s == GameState::LeavingIntrospection ||
                         s == GameState::IllusionLevel || s == GameState::LeavingIllusion;
    if (LevelRunning() && walking) {
        BobLevelPieces();
    } else if (LevelRunning() && s == GameState::FreedomLevel && enableEnergyAlignment) {
        CameraFacing facing(camera);
        KeepWalkedPools();
        const std::size_t count = pool(EnergyPoolKind::SmallNegative).entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            engine::Transform* piece = LivePiece(EnergyPoolKind::SmallNegative, i);
            if (!piece) continue;
            // Pieces at height 0 or below are out of play and are not turned.
            if (piece->position().y > 0.0f) piece->SetLocalRotation(facing.Under(piece->parent()).local);
        }
    }
    // The hub's pieces stand at the last bob height (the bob only moves in a level) and face the camera.
    if (s != GameState::Hub) return;
    CameraFacing facing(camera);
    for (auto* list : {&bonusSmallPositiveEnergyTransform, &bonusMediumPositiveEnergyTransform}) {
        for (auto& entry : *list) {
            if (!entry) continue;
            engine::Transform* piece = entry.raw();
            const engine::Vec3 p = piece->position();
            if (p.y <= 0.0f) continue;
            piece->SetPosition({p.x, referenceYValue, p.z});
            piece->SetLocalRotation(facing.Under(piece->parent()).local);
        }
    }
}

// Moves one shared height up and down and applies it to the pieces of the level, so they all bob
// in step.
void EnergyManager::BobLevelPieces() {
    // The direction changes only after a limit has been passed, and the new speed counts from the
    // next call. The way from 0.9 to 1.5 takes about 24 frames.
    referenceYValue += floatingSpeed;
    if (referenceYValue > kBobTop)
        floatingSpeed = -kBobStep;
    else if (referenceYValue < kBobBottom)
        floatingSpeed = kBobStep;
    // The shared height has already moved on by now, so the rhythm continues even while the
    // level's objects are not loaded.
    if (!attributes->loadedLevelObjects) return;
    CameraFacing facing(gameObjectManager->characterCameraTransform->rotation());
    KeepWalkedPools();
    // Pieces straight on a partition bob around their own height; one on a carrier rides with it and only
    // turns to the camera. A pushed small negative (scale y below 0) glides on its own path.
    for (int k = 0; k <= static_cast<int>(EnergyPoolKind::SmallNegative); ++k) {
        // The loop relies on the enum order: every kind up to SmallNegative is handled here, while
        // LargeNegative has its own loop below.
        PiecePool& p = piecePools[k];
        const bool negative = k == static_cast<int>(EnergyPoolKind::SmallNegative);
        const auto kind = static_cast<EnergyPoolKind>(k);
        for (std::size_t i = 0; i < p.entries.size(); ++i) {
            // Asked before the position is worked out, so a piece known to be parked costs no
            // matrix work.
            if (StillParked(kind, i)) continue;
            engine::Transform* piece = &Piece(kind, i);
            const CameraFacing::Turn& turn = facing.Under(piece->parent());
            const engine::Vec3 at = turn.Place(*piece);
            // A piece at or below height 0 is reported to NoteHeight and left unmoved; otherwise
            // the bob would lift it back into view.
            if (at.y <= 0.0f) {
                NoteHeight(kind, i, at.y);
                continue;
            }
            if (turn.onPartition && (!negative || piece->localScale().y > 0.0f))
                piece->SetPosition({at.x, p.ReferenceY(i) + referenceYValue, at.z});
            piece->SetLocalRotation(turn.local);
        }
    }
    // Large negative pieces take the shared height directly, without a height of their own added
    // and whatever their parent is.
    const std::size_t largeCount = pool(EnergyPoolKind::LargeNegative).entries.size();
    for (std::size_t i = 0; i < largeCount; ++i) {
        if (StillParked(EnergyPoolKind::LargeNegative, i)) continue;
        engine::Transform* piece = LivePiece(EnergyPoolKind::LargeNegative, i);
        if (!piece) continue;
        const engine::Vec3 at = piece->position();
        if (at.y <= 0.0f) {
            NoteHeight(EnergyPoolKind::LargeNegative, i, at.y);
            continue;
        }
        piece->SetPosition({at.x, referenceYValue, at.z});
        piece->SetLocalRotation(facing.Under(piece->parent()).local);
    }
}

}  // namespace game
