#pragma once
/// The energy in the world and on its way to the bar, on "Scripts".
///
/// Pieces: five pools of reusable pieces for the mirror worlds (built once the level scene is there; an
/// entry is free while it lies below y −10), and the hub's bonus pieces, scattered once per launch. Each
/// step tests some of them against the character: a positive piece within reach is collected, a small
/// negative one hits, and the protection's push and the transform's conversion act on small negatives.
///
/// Icons: nothing reaches the bar at once. A pickup or hit sends one of eight screen icons of its kind
/// from the piece's place on the screen to the bar and appends its id to `energyQueue`; the icon's
/// arrival applies the oldest id, plays its sound and tints the bar's liquid, which returns to normal
/// three seconds after the last change while a level runs.
///
/// Each step: the colour's return, the pickup tests, the icon flights and colour change, then the
/// bobbing and facing of the pieces (EnergyManager.cpp, EnergyIcons.cpp, EnergyPickups.cpp,
/// EnergyBonus.cpp).

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/PackedTransforms.h"
#include "game/core/States.h"

namespace game {

class Attributes;
class FlyingSystem;
class LevelBackend;
class CharacterCanvas;
class CharacterSpecialEffects;
class EnergyBar;
class GameObjectManager;
class InterfaceSounds;
class LevelBackend;
class PositiveEnergyManager;
class Skills;
class Teleport;

/// The six kinds of fly-to-bar icon, in the order their pools are built and flown.
enum class EnergyIconKind {
    SmallPositive = 0,
    MediumPositive,
    LargePositive,
    SmallNegative,
    LargeNegative,
    Gift
};
inline constexpr int kEnergyIconKinds = 6;

/// The five pools of world pieces.
enum class EnergyPoolKind { SmallPositive = 0, MediumPositive, LargePositive, SmallNegative, LargeNegative };
inline constexpr int kEnergyPoolKinds = 5;

class EnergyManager final : public engine::Component {
    ENGINE_COMPONENT(EnergyManager)
  public:
    /// Eight icons of one kind, used in turn.
    struct IconPool {
        std::vector<engine::Ref<engine::Transform>> icons;
        std::vector<bool> flying;  // the icon at that index is on its way to the bar
        int index = 0;             // the icon the next producer takes
    };
    /// One pool of reusable world pieces. A list of entries handed over whole goes through `WatchPool`.
    struct PiecePool {
        std::vector<engine::Ref<engine::Transform>> entries;
        /// The height each entry bobs around (and a converted small negative's height); set when placed.
        std::vector<float> referenceYValues;
        /// The heights the level-building interface keeps for the pieces it places, when the pool watches
        /// its pieces; read in place of `referenceYValues`.
        const std::vector<float>* placedReferenceYValues = nullptr;
        int index = 0;         // hand-out cursor
        int currentIndex = 0;  // test cursor

        float ReferenceY(std::size_t i) const {
            const std::vector<float>& heights =
                placedReferenceYValues ? *placedReferenceYValues : referenceYValues;
            return i < heights.size() ? heights[i] : 0.0f;
        }
    };

    // ---- references ----
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    PositiveEnergyManager* positiveEnergyManager = nullptr;
    EnergyBar* energyBar = nullptr;
    Skills* skills = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    CharacterSpecialEffects* characterSpecialEffects = nullptr;
    Teleport* teleport = nullptr;
    LevelBackend* levelBackend = nullptr;
    FlyingSystem* flyingSystem = nullptr;

    /// The ids whose icons are on their way, oldest first.
    std::deque<int> energyQueue;

    // ---- icons and the bar's colour ----
    static constexpr int energyUIMaxNumber = 8;
    std::array<IconPool, kEnergyIconKinds> iconPools;
    /// Where the icons fly to: the bar, in screen pixels, taken at start.
    engine::Vec3 energyBarPosition{0};
    /// 0 none, 1 the positive look is growing in, 2 the negative one.
    int energyEffectMode = 0;
    /// How large the bar's positive glow grows: 1 small, 1.2 medium, 1.5 large.
    engine::Vec3 positiveEffectMaxScale{1, 1, 1};
    /// The three-second return to the normal look is armed.
    bool startCalculatingDuration = false;
    /// When the last colour change or reset happened (seconds).
    float backupEnergyStateTime = 0.0f;
    /// The shared bob height of the pieces and its step per frame.
    float referenceYValue = 0.8f;
    float floatingSpeed = 0.01f;
    /// The flying levels turn their small negatives to the camera while set.
    bool enableEnergyAlignment = false;

    // ---- world pools (built with the level scene) ----
    std::array<PiecePool, kEnergyPoolKinds> piecePools;
    static constexpr int smallPositiveEnergyMaxNumber = 15;
    static constexpr int mediumPositiveEnergyMaxNumber = 4;
    static constexpr int largePositiveEnergyMaxNumber = 3;
    static constexpr int smallNegativeEnergyMaxNumber = 60;
    static constexpr int largeNegativeEnergyMaxNumber = 8;
    /// The squared pickup radius the last positive test used.
    float positiveEnergyDetectionDistance = 2.0f;
    /// The hit radius of negatives, chosen each step.
    float negativeEnergyDetectionDistance = 1.0f;
    bool energyRenderOrderChanged = false;

    // ---- hub bonus pieces ----
    int numberOfBonusSmallPositiveEnergy = 0;
    int numberOfBonusMediumPositiveEnergy = 0;
    std::vector<engine::Ref<engine::Transform>> bonusSmallPositiveEnergyTransform;
    std::vector<engine::Ref<engine::Transform>> bonusMediumPositiveEnergyTransform;
    int bonusSmallPositiveEnergyCurrentIndex = 0;
    int bonusMediumPositiveEnergyCurrentIndex = 0;
    int numberOfChristmasGifts = 0;

    IconPool& icons(EnergyIconKind kind) { return iconPools[static_cast<int>(kind)]; }
    PiecePool& pool(EnergyPoolKind kind) { return piecePools[static_cast<int>(kind)]; }

    void Started() override;
    void Step() override;

    // ---- icons and colour (EnergyIcons.cpp) ----
    void InitializeAttributes();
    void SetPositions();
    void LateSetPositions();
    void ResetCharacterEnergyState(bool completeReset);
    /// Starts one icon of the kind from a world point and queues its id; positives also set the bar's
    /// glow growing to `effectScale`.
    void SendIcon(EnergyIconKind kind, engine::Vec3 worldPoint, EnergyId id, float effectScale = 1.0f);
    /// The same from a point on the screen (pixels from the bottom left).
    void SendIconAt(EnergyIconKind kind, engine::Vec3 screenPoint, EnergyId id, float effectScale = 1.0f);
    void CharacterStates();
    void PlayEnergyTween();
    void EnergyAnimation();

    // ---- world pools and the level tests (EnergyPickups.cpp) ----
    // The game's named hand-outs: kept as one set even where no level asks for that kind yet.
    void GenerateLevelEnergy();
    int GetOneSmallPositiveEnergy() { return HandOut(EnergyPoolKind::SmallPositive); }
    int GetOneMediumPositiveEnergy() { return HandOut(EnergyPoolKind::MediumPositive); }
    int GetOneLargePositiveEnergy() { return HandOut(EnergyPoolKind::LargePositive); }
    int GetOneSmallNegativeEnergy() { return HandOut(EnergyPoolKind::SmallNegative); }
    int GetOneLargeNegativeEnergy() { return HandOut(EnergyPoolKind::LargeNegative); }
    void ActivateAllEnergy();
    void DeactivateAllEnergy();
    void ChangeEnergyRenderOrder();
    void ResetEnergyRenderOrder();
    void CheckDistance();
    /// Watches the pieces the level-building interface keeps, with the heights it places them at.
    void WatchPool(EnergyPoolKind kind, const std::vector<engine::Ref<engine::Transform>>& entries,
                   const std::vector<float>* placedReferenceYValues);

    // ---- hub bonus pieces (EnergyBonus.cpp) ----
    void GenerateBonusEnergy();
    void CheckBonusDistance();

  private:
    /// What the walks of a step read of each pool's pieces.
    std::array<PackedTransforms, kEnergyPoolKinds> walked_;
    /// A piece this far down is parked, out of every test: the walks remember it as such while it stays.
    static constexpr float kParkedBelow = -100.0f;
    /// Whether entry `i` was seen parked and stands as it stood then.
    bool StillParked(EnergyPoolKind kind, std::size_t i) const {
        return walked_[static_cast<int>(kind)].StillParked(i);
    }
    /// Remembers entry `i` as parked if its height, just read, says so.
    void NoteHeight(EnergyPoolKind kind, std::size_t i, float y) {
        if (y <= kParkedBelow) walked_[static_cast<int>(kind)].NoteParked(i);
    }
    void KeepWalkedPools();
    /// The piece at entry `i`, as `*entries[i]` gives it (and throwing as it does for one destroyed).
    engine::Transform& Piece(EnergyPoolKind kind, std::size_t i);
    /// The same, or null where the entry tests absent.
    engine::Transform* LivePiece(EnergyPoolKind kind, std::size_t i);

    int HandOut(EnergyPoolKind kind);
    void SetRenderOrder(int spriteOrder, int particleOrder);
    void CheckLevelDistance();
    void TestPositive(EnergyPoolKind kind, int i, float squaredRadius, bool teleporting);
    void TestSmallNegative(int i);
    void TestLargeNegative(int i);
    /// What a negative standing at `at` does this step, by the flight's rules too: nothing, removed by a
    /// wing skill, or a hit that the caller turns into an icon and a loss.
    enum class NegativeMeeting { Nothing, Removed, Hit };
    NegativeMeeting MeetNegative(engine::Vec3 at);
    /// Where she and, in the mirror world, her twin stand, read once for the tests of a step: the tests
    /// move neither, but a wing skill may, and then they are read again.
    struct Figures {
        engine::Vec3 character{0};
        engine::Vec3 twin{0};
        bool twinShown = false;
        bool known = false;
    };
    Figures figures_;
    const Figures& FiguresNow();
    /// The flyer glides at the top of the eagle's climb, out of reach of every negative.
    bool GlidingAtThePeak() const;
    void ColourChange();
    void ReturnToNormal(bool positive);
    void Park(engine::Transform& piece);
    /// A level of a mirror world runs (its pickups, colour return and bobbing act only then).
    bool LevelRunning() const;
    void BobLevelPieces();
    engine::Vec3 ScreenPoint(engine::Vec3 world) const;
    float Now() const;
};

}  // namespace game
