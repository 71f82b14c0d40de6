#pragma once
// The arithmetic of the timing commands, which the game's own timings share.

#include <vector>

namespace playtest {

/// The middle value, or the mean of the middle two; zero for none.
double Median(std::vector<double> values);
/// Milliseconds to the microsecond.
double Rounded(double ms);

}  // namespace playtest
