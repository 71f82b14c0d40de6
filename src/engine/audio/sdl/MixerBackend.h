#pragma once
/// Sound output through SDL2_mixer: each playing voice has a mixer channel of its own, and every clip,
/// however long (music too), is handed to the mixer as one chunk already in the device's format.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Opens the sound device. With no device, or no way to open one, the game plays silently: a silent
/// backend comes back and nothing is raised. Keep one open at a time (the mixer is one per process).
std::unique_ptr<AudioBackend> OpenMixerBackend();

}  // namespace engine
