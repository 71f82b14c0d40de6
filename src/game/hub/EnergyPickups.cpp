// The five pools of world pieces, their hand-out, and the tests of a running level: pickups, hits, the
// protection's push and the transform's conversion of small negatives.

#include <string>
#include <string_view>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldSprite.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Mathematics.h"
#include "game/core/Teleport.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"

namespace game {

namespace {

// One pool's recipe: where its template stands, how many clones to make, and what a pickup or hit
// of that kind sends to the bar.
struct PoolRow {
    const char* group;
    const char* piece;  // the template's name under its group, and the clones' name prefix
    int count;
    EnergyIconKind icon;
    EnergyId id;
    float effectScale;
};
// Indexed by EnergyPoolKind, so the rows must stay in that enum's order; a swapped row would build
// the wrong pieces into a pool and send the wrong icon and id.
constexpr PoolRow kPoolRows[kEnergyPoolKinds] = {
    {"SmallPositiveEnergyGroup", "SmallPositiveEnergy", EnergyManager::smallPositiveEnergyMaxNumber,
     EnergyIconKind::SmallPositive, EnergyId::SmallPositive, 1.0f},
    {"MediumPositiveEnergyGroup", "MediumPositiveEnergy", EnergyManager::mediumPositiveEnergyMaxNumber,
     EnergyIconKind::MediumPositive, EnergyId::MediumPositive, 1.2f},
    {"LargePositiveEnergyGroup", "LargePositiveEnergy", EnergyManager::largePositiveEnergyMaxNumber,
     EnergyIconKind::LargePositive, EnergyId::LargePositive, 1.5f},
    {"SmallNegativeEnergyGroup", "SmallNegativeEnergy", EnergyManager::smallNegativeEnergyMaxNumber,
     EnergyIconKind::SmallNegative, EnergyId::SmallNegative, 1.0f},
    {"LargeNegativeEnergyGroup", "LargeNegativeEnergy", EnergyManager::largeNegativeEnergyMaxNumber,
     EnergyIconKind::LargeNegative, EnergyId::LargeNegative, 1.0f},
};

/// A free entry lies below this height.
constexpr float kFreeBelow = -10.0f;
/// How many entries a hand-out looks at before it gives up and hands out entry 0.
constexpr int kHandOutLooks = 101;
// Squared pickup radii by world: Introspection, Introspection during a pad teleport, Dizurevo, Freedom.
constexpr float kPickupIntrospection = 3.0625f;     // 1.75²
// Applies to small pieces only; medium and large ones keep the 1.75 reach during a teleport.
constexpr float kPickupSmallTeleporting = 5.0625f;  // 2.25²
constexpr float kPickupSmallIllusion = 5.0625f;     // 2.25²
constexpr float kPickupIllusion = 3.61f;            // 1.9²
constexpr float kPickupFreedom = 9.0f;              // 3²
// Plain hit radii of negatives.
constexpr float kHitFreedom = 1.4f;
constexpr float kHitVerticalWall = 1.1f;
constexpr float kHitGround = 1.27f;
// The protection's push: out to twice its range, then down and away.
constexpr float kPushRate = 2.14f;
constexpr float kPushArrived = 0.075f;
constexpr float kFallDepth = 10.0f;
constexpr float kFallArrived = 0.1f;
constexpr float kConversionHalfAngle = 45.0f;
constexpr float kConvertedLift = 0.7f;
// The scale doubles as the push state of a small negative: a negative y means it has been pushed,
// and a negative x as well means it is falling. Code that sets a piece's scale for another reason
// would change that state.
const engine::Vec3 kAtRest{1, 1, 1};
const engine::Vec3 kPushedOut{1, -1, 1};
const engine::Vec3 kFallingAway{-1, -1, 1};
// The wing skills that clear negatives in flight: the peace wings' calm (squared reach), the wyvern's
// tornado (reach across the ground plane) and the phoenix's flame (half angle of its cone).
constexpr float kPeacefulReachSquared = 4225.0f;  // 65²
constexpr float kTornadoReach = 6.0f;
constexpr float kFlameHalfAngle = 30.0f;
constexpr int kButterflyWings = 0, kPigeonWings = 1, kWyvernWings = 3, kPhoenixWings = 4;
// Values of wingSkillState, each meaningful only together with its own wing set, which is why
// MeetNegative checks both.
constexpr int kTornadoBlowing = 3, kFlameBurning = 4;

/// A piece handed out starts at rest: one recycled in mid-push would otherwise keep its pushed scale and
/// glide off from wherever it is placed next.
int Fresh(EnergyManager::PiecePool& p, int i) {
    p.entries[i]->SetLocalScale(kAtRest);
    return i;
}

// Names as views: the test runs for every live piece each step, and a view compares its length first.
constexpr std::string_view kPartition = "Partition";
constexpr std::string_view kCarrier = "EnergyAISubObject";

// Looks at the direct parent only; a piece deeper below an object of that name does not count, and
// one without a parent gives false.
bool UnderParent(const engine::Transform& piece, std::string_view name) {
    const engine::Transform* parent = piece.parent();
    return parent && parent->object().name == name;
}

}  // namespace

// Meant to run once per level scene: it appends to the pools, then destroys the templates it
// cloned from, so a second run would find none. The pieces end up parked and their groups inactive
// until ActivateAllEnergy.
void EnergyManager::GenerateLevelEnergy() {
    for (int k = 0; k < kEnergyPoolKinds; ++k) {
        const PoolRow& row = kPoolRows[k];
        PiecePool& p = piecePools[k];
        engine::Object& group = world().Find(row.group);
        engine::Object& piece = world().Find(std::string(row.group) + "/" + row.piece);
        for (int n = 1; n <= row.count; ++n) {
            // Large negatives get no height of their own, so ReferenceY answers 0 for them unless
            // the pool watches placed heights.
            if (static_cast<EnergyPoolKind>(k) != EnergyPoolKind::LargeNegative)
                p.referenceYValues.push_back(0.0f);
            engine::Object& clone = world().Clone(piece);
            clone.SetParent(&group);
            clone.name = std::string(row.piece) + " " + std::to_string(n);
            p.entries.emplace_back(&clone.transform());
        }
    }
    // Parking marks each clone as free for HandOut, which judges by height alone.
    for (PiecePool& p : piecePools)
        for (auto& entry : p.entries) Park(*entry);
    // The clones carry a number in their names, as in "SmallPositiveEnergy 1", so this path still
    // names the template.
    for (const PoolRow& row : kPoolRows)
        world().Destroy(world().Find(std::string(row.group) + "/" + row.piece));
    DeactivateAllEnergy();
}

// Walks the pool as a ring from where the last hand-out stopped and returns the index of the first
// free entry. The piece is not placed here; that is up to the caller. An empty pool also gives 0,
// so the result is a usable index only when the pool has entries.
int EnergyManager::HandOut(EnergyPoolKind kind) {
    PiecePool& p = pool(kind);
    const int count = static_cast<int>(p.entries.size());
    if (count == 0) return 0;
    for (int look = 0; look < kHandOutLooks; ++look) {
        const int i = p.index;
        // Moves on before the test, so two calls in a row give different entries even if the first
        // piece has not been placed yet. In a pool of 15, index 14 is followed by 0.
        p.index = (p.index + 1) % count;
        if (p.entries[i]->position().y < kFreeBelow) return Fresh(p, i);
    }
    // Nothing was free in 101 looks, which is more than one full round of the largest built pool
    // of 60. Entry 0 is reused even if it is in play, and placing it moves it away from where it
    // stood.
    return Fresh(p, 0);
}

// TryFind lets this run in a scene without the groups, where it does nothing.
void EnergyManager::ActivateAllEnergy() {
    for (const PoolRow& row : kPoolRows)
        if (engine::Object* group = world().TryFind(row.group)) group->SetActive(true);
}

void EnergyManager::DeactivateAllEnergy() {
    for (const PoolRow& row : kPoolRows)
        if (engine::Object* group = world().TryFind(row.group)) group->SetActive(false);
}

// The flag makes repeated calls harmless, but pieces added to a pool after the change keep their
// own order until the next reset and change.
void EnergyManager::ChangeEnergyRenderOrder() {
    if (energyRenderOrderChanged) return;
    energyRenderOrderChanged = true;
    SetRenderOrder(2, 1);
}

void EnergyManager::ResetEnergyRenderOrder() {
    if (!energyRenderOrderChanged) return;
    SetRenderOrder(0, -1);
    energyRenderOrderChanged = false;
}

// Stops at SmallNegative, so large negatives keep their order. The particle emitter is looked for
// on the first child only, and pieces lacking a sprite or emitter are passed over.
void EnergyManager::SetRenderOrder(int spriteOrder, int particleOrder) {
    for (int k = 0; k <= static_cast<int>(EnergyPoolKind::SmallNegative); ++k) {
        for (auto& entry : piecePools[k].entries) {
            engine::Object& piece = entry->object();
            if (auto* sprite = piece.TryGet<engine::WorldSprite>()) sprite->look.sortingOrder = spriteOrder;
            if (!piece.children().empty())
                if (auto* particle = piece.children().front()->TryGet<engine::ParticleEmitter>())
                    particle->look.sortingOrder = particleOrder;
        }
    }
}

// Runs the level's pickup and hit tests for one step. Positives go first, then small negatives,
// and large negatives only in the Freedom level.
void EnergyManager::CheckLevelDistance() {
    const GameState s = attributes->gameState;
    if (s != GameState::IntrospectionLevel && s != GameState::IllusionLevel && s != GameState::FreedomLevel)
        return;
    // The character must exist from here on, because FiguresNow and the conversion dereference her
    // transform without a check.
    if (!LevelRunning() || !gameObjectManager->characterTransform) return;
    // Chosen anew each step, since verticalWallState can change during a level; MeetNegative reads
    // it for both kinds of negative.
    negativeEnergyDetectionDistance = s == GameState::FreedomLevel
                                          ? kHitFreedom
                                          : (attributes->verticalWallState ? kHitVerticalWall : kHitGround);
    const bool teleporting = teleport && teleport->startTeleport;
    // Forgets last step's positions, so the first test that needs them reads them afresh.
    figures_.known = false;
    // Must come before the loops, so that the packed view matches the current entries when
    // StillParked and Piece use the same indices.
    KeepWalkedPools();

    // Positives are tested a few at a time (two small, one medium, one large a frame), except while a
    // pad teleport carries her fast, when every one is.
    const struct {
        EnergyPoolKind kind;
        int perStep;
    } turns[] = {{EnergyPoolKind::SmallPositive, 2},
                 {EnergyPoolKind::MediumPositive, 1},
                 {EnergyPoolKind::LargePositive, 1}};
    for (const auto& turn : turns) {
        PiecePool& p = pool(turn.kind);
        const int count = static_cast<int>(p.entries.size());
        if (count == 0) continue;
        float radius = kPickupFreedom;
        if (s == GameState::IntrospectionLevel)
            radius = turn.kind == EnergyPoolKind::SmallPositive && teleporting ? kPickupSmallTeleporting
                                                                               : kPickupIntrospection;
        else if (s == GameState::IllusionLevel)
            radius = turn.kind == EnergyPoolKind::SmallPositive ? kPickupSmallIllusion : kPickupIllusion;
        // Testing every entry leaves no gap in the round, so the cursor simply starts over
        // afterwards.
        if (teleporting) {
            for (int i = 0; i < count; ++i) TestPositive(turn.kind, i, radius, teleporting);
            p.currentIndex = 0;
            continue;
        }
        for (int n = 0; n < turn.perStep; ++n) {
            // Steps the cursor first and wraps at the end. With 15 small pieces and two tests a
            // step, a full round takes eight steps; a pool of one tests entry 0 each time.
            p.currentIndex = p.currentIndex + 1 < count ? p.currentIndex + 1 : 0;
            TestPositive(turn.kind, p.currentIndex, radius, teleporting);
        }
    }
    // Small negatives rest entirely during a pad teleport: they neither hit nor convert, and a
    // push under way stands still until it ends.
    if (!teleporting) {
        const int count = static_cast<int>(pool(EnergyPoolKind::SmallNegative).entries.size());
        for (int i = 0; i < count; ++i) TestSmallNegative(i);
    }
    // The glide at the peak is checked once for the whole pool here, while TestSmallNegative
    // checks it per piece because its push must still run.
    if (s == GameState::FreedomLevel && !GlidingAtThePeak()) {
        const int count = static_cast<int>(pool(EnergyPoolKind::LargeNegative).entries.size());
        for (int i = 0; i < count; ++i) TestLargeNegative(i);
    }
}

// Reads the positions on first use and keeps them until known is cleared. Code that moves her
// between two tests has to clear it, as MeetNegative does after a wing skill.
const EnergyManager::Figures& EnergyManager::FiguresNow() {
    if (figures_.known) return figures_;
    figures_.character = gameObjectManager->characterTransform->position();
    // The twin counts only in the Illusion level; elsewhere figures_.twin may hold an old
    // position, so read it only when twinShown is true.
    figures_.twinShown =
        attributes->gameState == GameState::IllusionLevel && gameObjectManager->transparentCharacterTransform;
    if (figures_.twinShown) figures_.twin = gameObjectManager->transparentCharacterTransform->position();
    figures_.known = true;
    return figures_;
}

bool EnergyManager::GlidingAtThePeak() const {
    return flyingSystem && flyingSystem->isGliding && flyingSystem->reachedPeak;
}

// Decides without touching the piece itself; parking it and sending the icon are left to the
// caller. The order matters: protective states come first, then the skills that clear by area, and
// only then the plain hit, which the butterfly or pigeon can still turn aside.
EnergyManager::NegativeMeeting EnergyManager::MeetNegative(engine::Vec3 at) {
    const bool flight = attributes->gameState == GameState::FreedomLevel && flyingSystem;
    // Both states return before the hit test. With the calm on, a piece 60 away gives 3600, below
    // 4225, and is removed; one 70 away gives 4900 and is left alone.
    if (flight && (flyingSystem->survivalState || flyingSystem->peacefulState)) {
        // While the butterfly has dodged nothing touches her; the peace wings' calm clears a wide ring.
        if (flyingSystem->peacefulState &&
            Mathematics::SquareDistance(at, FiguresNow().character) < kPeacefulReachSquared)
            return NegativeMeeting::Removed;
        return NegativeMeeting::Nothing;
    }
    const FlyingSystem* f = flyingSystem;
    // While the tornado blows she cannot be hit, whether the piece is in its reach or not, as this
    // branch always returns.
    if (flight && f->wingSetIndex == kWyvernWings && f->wingSkillState == kTornadoBlowing) {
        const engine::Transform* tornado = gameObjectManager->tornadoParticleTransform.get();
        if (!tornado) return NegativeMeeting::Nothing;
        const engine::Vec3 d = at - tornado->position();
        // Height is ignored: a piece 3 off in x and 4 off in z is 5 away and is removed, however
        // far above or below it stands.
        return glm::length(engine::Vec2{d.x, d.z}) < kTornadoReach ? NegativeMeeting::Removed
                                                                   : NegativeMeeting::Nothing;
    }
    if (flight && f->wingSetIndex == kPhoenixWings && f->wingSkillState == kFlameBurning) {
        const engine::Transform* reference = gameObjectManager->characterFlyingReferenceTransform.get();
        if (!reference) return NegativeMeeting::Nothing;
        const engine::Vec3 ahead = at - reference->position();
        // Both the cone and the reach must hold. flameDetectionDistance is compared with a squared
        // distance, so it has to be given as a square.
        const bool inFlame =
            engine::AngleBetween(ahead, reference->forward()) < kFlameHalfAngle &&
            Mathematics::SquareDistance(at, reference->position()) < f->flameDetectionDistance;
        return inFlame ? NegativeMeeting::Removed : NegativeMeeting::Nothing;
    }
    const float hit = negativeEnergyDetectionDistance;
    const Figures& figures = FiguresNow();
    // In the Illusion level touching either figure is enough, and both use the same hit radius.
    bool reached = glm::distance(at, figures.character) < hit;
    if (figures.twinShown) reached = reached || glm::distance(at, figures.twin) < hit;
    if (!reached) return NegativeMeeting::Nothing;
    // Once skillUsedTimes is down to 0 the butterfly gets no dodge and the piece falls through to
    // a plain hit.
    if (flight && f->wingSetIndex == kButterflyWings && f->skillUsedTimes > 0) {
        // The butterfly slips away instead of being hit; the piece stays where it is.
        flyingSystem->UseWingSkill();
        // The wing skill may have moved her, so the next piece tested in this step must not use
        // the old position.
        figures_.known = false;
        return NegativeMeeting::Nothing;
    }
    if (flight && f->wingSetIndex == kPigeonWings) {
        // The pigeon's grace may dissolve it; if not, it is tried again next step.
        const int draw = world().Service<engine::Platform>().random().Range(0, 101);
        // With a probability of 30, a draw of 29 removes the piece and a draw of 30 leaves it.
        // Either way a pigeon flyer never gets as far as Hit.
        if (draw >= f->negativeEnergyEliminationProbability) return NegativeMeeting::Nothing;
        flyingSystem->PlayNegativeEnergyEliminationAnimation();
        figures_.known = false;
        return NegativeMeeting::Removed;
    }
    return NegativeMeeting::Hit;
}

// Skips entries remembered as parked before looking up the piece, which keeps the walk cheap when
// most of the pool is unused.
void EnergyManager::TestLargeNegative(int i) {
    const auto entry = static_cast<std::size_t>(i);
    if (StillParked(EnergyPoolKind::LargeNegative, entry)) return;
    engine::Transform& piece = Piece(EnergyPoolKind::LargeNegative, entry);
    const engine::Vec3 at = piece.position();
    // Anything at or below −10 is out of play, but only a height of −100 or lower is remembered as
    // parked, so a piece in between is read again next step.
    if (at.y <= kFreeBelow) return NoteHeight(EnergyPoolKind::LargeNegative, entry, at.y);
    switch (MeetNegative(at)) {
        case NegativeMeeting::Nothing:
            return;
        case NegativeMeeting::Removed:
            Park(piece);
            return;
        case NegativeMeeting::Hit:
            // The icon starts from the piece's place, so it must be sent before Park moves the
            // piece away.
            SendIcon(EnergyIconKind::LargeNegative, piece.position(), EnergyId::LargeNegative);
            Park(piece);
            return;
    }
}

void EnergyManager::TestPositive(EnergyPoolKind kind, int i, float squaredRadius, bool) {
    const auto entry = static_cast<std::size_t>(i);
    if (StillParked(kind, entry)) return;
    engine::Transform& piece = Piece(kind, entry);
    // Small positives already drop out of the test at height 0, the others only at −10.
    const float lowest = kind == EnergyPoolKind::SmallPositive ? 0.0f : kFreeBelow;
    const engine::Vec3 at = piece.position();
    if (at.y <= lowest) return NoteHeight(kind, entry, at.y);
    positiveEnergyDetectionDistance = squaredRadius;
    const Figures& figures = FiguresNow();
    bool reached = Mathematics::SquareDistance(at, figures.character) < squaredRadius;
    if (figures.twinShown) reached = reached || Mathematics::SquareDistance(at, figures.twin) < squaredRadius;
    if (!reached) return;
    const PoolRow& row = kPoolRows[static_cast<int>(kind)];
    // Uses the position read before the test, and the row supplies the matching icon, id and glow
    // size: a large piece sends its own icon with a glow of 1.5.
    SendIcon(row.icon, at, row.id, row.effectScale);
    interfaceSounds->PlaySound(1);
    if (kind == EnergyPoolKind::SmallPositive) piece.SetLocalScale(kAtRest);
    Park(piece);
}

// Handles one small negative in three stages: the push, then the meeting with her, then the
// conversion. A stage that parks the piece or rules out the rest ends the test early.
void EnergyManager::TestSmallNegative(int i) {
    PiecePool& p = pool(EnergyPoolKind::SmallNegative);
    const int last = static_cast<int>(p.entries.size()) - 1;
    // The push has to see the whole pool once, so its flag is lowered only after the last entry.
    // Each way out goes through finish; a plain return at the last entry would leave the push on
    // for another step.
    auto finish = [&] {
        if (skills->forcePushing && i == last) skills->forcePushing = false;
    };
    const auto entry = static_cast<std::size_t>(i);
    if (StillParked(EnergyPoolKind::SmallNegative, entry)) return finish();
    engine::Transform& piece = Piece(EnergyPoolKind::SmallNegative, entry);
    // Read once; read again only after the push below has had a chance to move it.
    engine::Vec3 at = piece.position();
    // The limit here is −100 and not −10, so a pushed piece that sinks below −10 keeps falling
    // until it arrives and is parked.
    if (at.y <= kParkedBelow) {
        NoteHeight(EnergyPoolKind::SmallNegative, entry, at.y);
        return finish();
    }

    // The protection's push marks pieces within range in one pass; marked pieces glide out, then fall.
    // Only a push under way or a piece already pushed has anything to do here.
    if ((skills->forcePushing || piece.localScale().y < 0.0f) &&
        (UnderParent(piece, kPartition) || UnderParent(piece, kCarrier))) {
        const float range = attributes->mysteriousProtectionRange;
        const engine::Vec3 scale = piece.localScale();
        // Only a piece not yet pushed can be marked, so a new push does not restart one that is
        // already gliding or falling.
        if (scale.y > 0.0f && skills->forcePushing &&
            glm::distance(piece.position(), skills->forcePosition) < range) {
            piece.SetLocalScale(kPushedOut);
        }
        if (piece.localScale().y < 0.0f) {
            // The direction is worked out anew each step from where the piece now stands. With a
            // range of 5, a piece 3 away along x heads for the point 10 away along x.
            const engine::Vec3 away = engine::SafeNormalize(piece.position() - skills->forcePosition);
            engine::Vec3 target = skills->forcePosition + 2.0f * range * away;
            const bool falling = piece.localScale().x < 0.0f;
            // A falling piece aims 10 lower than the outward point: from 10 out along x, its first
            // target is 10 out and 10 down.
            if (falling) target += engine::Vec3{0, -kFallDepth, 0};
            const float done = falling ? kFallArrived : kPushArrived;
            if (glm::distance(piece.position(), target) < done) {
                if (falling) {
                    // The scale must be restored along with the parking, or the piece would still
                    // count as pushed when it is used again.
                    piece.SetLocalScale(kAtRest);
                    Park(piece);
                } else {
                    // Arriving at the outer point only changes the stage; the fall itself starts
                    // with the next step.
                    piece.SetLocalScale(kFallingAway);
                }
            } else {
                // The share of the way is capped at 1, so a very long step, above about 0.47 s,
                // cannot carry the piece past its target.
                piece.SetPosition(
                    engine::EaseToward(piece.position(), target, glm::min(1.0f, world().dt() * kPushRate)));
            }
        }
        at = piece.position();
    }

    // A pushed piece has a negative y scale, so it can neither hit nor be converted. Immunity and
    // the peak glide end the test here too, which also rules out conversion while they last.
    if (skills->negativeEnergyImmunity || GlidingAtThePeak() || piece.localScale().y <= 0.0f) return finish();
    switch (MeetNegative(at)) {
        // Only a piece on the ground may still be converted below; flights convert nothing.
        case NegativeMeeting::Nothing:
            break;
        case NegativeMeeting::Removed:
            Park(piece);
            return finish();
        case NegativeMeeting::Hit:
            SendIcon(EnergyIconKind::SmallNegative, piece.position(), EnergyId::SmallNegative);
            Park(piece);
            return finish();
    }

    // The transform turns small negatives ahead of her, within its range, into collectible energy.
    if (attributes->gameState == GameState::FreedomLevel || !skills->energyConverting) return finish();
    const engine::Transform& character = *gameObjectManager->characterTransform;
    const engine::Vec3 toPiece = piece.position() - character.position();
    // The range, the parent and the angle must all fit. The half angle of 45 makes a cone 90 wide
    // around her forward direction, and pieces under "EnergyAISubObject" can be pushed but not
    // converted.
    if (glm::length(toPiece) < attributes->energyTransformRange && UnderParent(piece, kPartition) &&
        engine::AngleBetween(toPiece, character.forward()) < kConversionHalfAngle) {
        engine::Object& converted =
            world().Clone(world().resources().Template("Particles/ConvertedSmallPositiveEnergy"));
        converted.SetParent(&world().Find("SpawnedObjectRoot"));
        // Takes the height from the stored reference and not from the bobbing piece, so the result
        // does not depend on the moment: a reference of 0.5 puts it at 1.2.
        converted.transform().SetPosition({piece.position().x,
                                           p.ReferenceY(static_cast<std::size_t>(i)) + kConvertedLift,
                                           piece.position().z});
        // Parked only after its x and z have been read for the new piece; the pool entry is then
        // free for another hand-out.
        Park(piece);
    }
    finish();
}

}  // namespace game
