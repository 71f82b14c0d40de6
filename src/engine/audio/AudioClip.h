#pragma once
/// A sound in memory: decoded 16-bit samples, interleaved by channel, at the rate it was baked at.
///
/// Clips are shared resources like sprites. Content maps a resource path to a baked file once
/// (`RegisterClipFile`); the file is read on first use and stays loaded for the rest of the run. The
/// simulation only ever asks a clip for its length, so whether a sound is still playing never depends
/// on the sound device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Resources;

struct AudioClip {
    std::string name;  // for messages
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;  // frames * channels, interleaved

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    /// Length in seconds.
    double length() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }

    static std::shared_ptr<AudioClip> Make(std::string name, int sampleRate, int channels,
                                           std::vector<std::int16_t> samples);
};

/// Reads a baked Ogg Vorbis (.ogg) or RIFF wave (.wav: 8, 16, 24 or 32-bit PCM, or 32-bit float) file.
/// Throws an `Error` naming the file when it is missing or not a sound this reader understands.
std::shared_ptr<AudioClip> LoadAudioFile(const std::string& file);

/// Makes `path` ("Sounds/Bubble") a clip resource read from `file` on first use.
void RegisterClipFile(Resources& resources, const std::string& path, const std::string& file);

}  // namespace engine
