#pragma once
/// A score as a Standard MIDI File (format 1): a conductor track with tempo, meter and key, then one
/// track per score track on a channel of its own (the percussion channel is skipped).

#include <cstdint>
#include <vector>

#include "Score.h"

namespace bake {

/// Every track ends `tailTicks` after the last note, so that a renderer lets the sound ring out.
std::vector<std::uint8_t> WriteMidi(const Score& score, int tailTicks);

}  // namespace bake
