// The unlock puzzle's reward.

#include "game/levels/behaviours/Reward.h"

#include "engine/scene/Object.h"
#include "game/levels/behaviours/Poses.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game::behaviours {

using namespace support;

// Watches the unlock puzzle and plays out its reward over as many frames as it needs. While she is
// locked and no pattern exists it asks for the figure; once the puzzle is solved and she is free,
// the success is moved into the first puzzle flag, which keeps the reward running. A pad reveal
// finishes in one frame, a plain slide clears the flag on arrival, and the endless kinds leave it
// set.
void RunPuzzleReward(const Frame& frame, const PuzzleReward& reward) {
    if (reward.kind == RewardKind::None || !GateOpen(frame, reward.gate)) return;
    const PuzzleLink& puzzle = frame.puzzle;
    const bool locked = frame.characterLocked && *frame.characterLocked;
    if (puzzle.generatedPattern && !*puzzle.generatedPattern && locked && puzzle.layOutFigure)
        puzzle.layOutFigure(frame.levelId);
    auto& flags = frame.objects.puzzleSwitchBooleanAttributes;
    if (flags.empty()) return;
    // Success waits until she is unlocked, then is consumed so that it starts the reward once.
    if (puzzle.unlockSuccess && *puzzle.unlockSuccess && !locked) {
        flags[0] = true;
        *puzzle.unlockSuccess = false;
    }
    if (!flags[0]) return;
    if (reward.kind == RewardKind::PadReveal) {
        engine::Transform* pad = Entry(frame.objects.teleportTransfrom, reward.group);
        const engine::Transform* toward = Entry(frame.objects.dynamicObjectTransfrom, reward.carrier);
        if (pad && toward) {
            // Moves the pad two units level, in the direction from her to the carrier: an offset
            // of (3, 1, 4) flattens to (3, 0, 4), length 5, and shifts the pad by (1.2, 0, 1.6).
            engine::Vec3 along = toward->localPosition() - frame.character.localPosition();
            along.y = 0;
            // Normalizing a zero vector would divide by zero, so a carrier straight above or below
            // her leaves the pad in place.
            if (glm::length(along) > 0)
                pad->SetLocalPosition(pad->localPosition() + 2.0f * glm::normalize(along));
            pad->object().SetActive(true);
        }
        // The shift adds to the pad's own position, so a second run would push it two units
        // further.
        flags[0] = false;
        return;
    }
    if (reward.kind == RewardKind::EndlessTurn) {
        if (engine::Transform* turning = Entry(frame.objects.dynamicObjectTransfrom, reward.carrier)) {
            const engine::Quat to = engine::FromEuler({reward.turnTo.x, reward.turnTo.y, reward.turnTo.z});
            turning->SetLocalRotation(engine::Nlerp(turning->localRotation(), to, frame.dt * kEase));
        }
        return;
    }
    engine::Transform* group = Entry(frame.objects.lightBridgeGroupTransfrom, reward.group);
    // The flag stays set, so a missing group is looked for again next frame.
    if (!group) return;
    const engine::Vec3 to = V(reward.to);
    const float share = frame.dt * kEase;
    if (reward.kind == RewardKind::EndlessSlide || glm::distance(group->position(), to) > kRewardArrival) {
        EaseSlide(*group, to, share);
        return;
    }
    group->SetPosition(to);
    for (int pad : reward.padsShown) {
        if (engine::Transform* shown = Entry(frame.objects.teleportTransfrom, pad))
            shown->object().SetActive(true);
    }
    if (engine::Transform* opened = Entry(frame.objects.lightBridgeGroupTransfrom, reward.opens))
        SetFence(opened, kBackFence, false);
    // Last step of the slide: from the next frame on the group is no longer driven.
    flags[0] = false;
}

}  // namespace game::behaviours
