#pragma once
/// The HUD stars of a level run: which to show or hide for the count collected so far.

#include <array>

namespace game {
class CharacterCanvas;
class LevelBackend;
}  // namespace game

namespace game::behaviours {

/// The star requests for a count against the three thresholds, given the HUD stars' scales: ids 1-3
/// show star 1-3, 4-6 hide it, in the order they are made. Stars need strictly more than a threshold.
struct StarRequests {
    std::array<int, 6> ids{};
    int count = 0;
};
/// Landing exactly on the second or third threshold: the walking world shows the stars below it, as a +3 or
/// +10 may jump over a threshold; the mirror world changes nothing at an equal count.
enum class StarsOnEqual { ShowPassed, Keep };
StarRequests EvaluateStars(int collected, int one, int two, int three, std::array<float, 3> starScales,
                           StarsOnEqual onEqual = StarsOnEqual::ShowPassed);

/// Asks the run controller to show or hide the HUD stars for the count collected so far.
void EvaluateLiveStars(LevelBackend& backend, const CharacterCanvas& canvas,
                       StarsOnEqual onEqual = StarsOnEqual::ShowPassed);

}  // namespace game::behaviours
