#pragma once
/// The unlock puzzle's reward: what solving the puzzle opens, slides or turns.

#include <span>

#include "game/levels/behaviours/Frame.h"

namespace game::behaviours {

enum class RewardKind {
    None,
    EndlessSlide,  // the group eases toward its place for the rest of the level
    SlideAndOpen,  // ... and on arrival shows pads and opens a fence, once
    PadReveal,     // a hidden pad comes out two steps from her toward a carrier, once
    EndlessTurn,   // a carrier turns toward its pose for the rest of the level
};
inline constexpr float kRewardArrival = 0.05f;

struct PuzzleReward {
    RewardKind kind = RewardKind::None;
    Gate gate;
    int group = 0;  // the sliding entry of lightBridgeGroupTransfrom
    Point to;
    int opens = 0;  // the entry whose back fence goes off on arrival
    std::span<const int> padsShown;
    int carrier = 0;  // PadReveal: the pad comes out toward it; EndlessTurn: the one that turns
    Angles turnTo;    // EndlessTurn, relative to its parent
};

void RunPuzzleReward(const Frame& frame, const PuzzleReward& reward);

}  // namespace game::behaviours
