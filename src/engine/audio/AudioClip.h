#pragma once
/// A sound in memory: decoded 16-bit samples, interleaved by channel, at the rate it was baked at.
///
/// Clips are shared resources like sprites. Content maps a resource path to a baked file once
/// (`RegisterClipFile`); the file is read on first use and stays loaded for the rest of the run. The
/// simulation only ever asks a clip for its length, so whether a sound is still playing never depends
/// on the sound device. A compressed file's length is in its header: its samples are decoded by a
/// worker thread meanwhile, so that a scene with long music loads without waiting for it.

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Resources;

struct AudioClip {
    std::string name;  // for messages
    int sampleRate = 44100;
    int channels = 2;

    /// frames * channels, interleaved; waits for a worker still decoding them (and throws its `Error`
    /// when the file turned out damaged).
    const std::vector<std::int16_t>& samples() const;
    std::size_t frames() const { return frames_; }
    /// Length in seconds.
    double length() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }

    static std::shared_ptr<AudioClip> Make(std::string name, int sampleRate, int channels,
                                           std::vector<std::int16_t> samples);
    /// A clip of `frames` frames whose samples `decoding` delivers.
    static std::shared_ptr<AudioClip> Decoding(std::string name, int sampleRate, int channels,
                                               std::size_t frames,
                                               std::future<std::vector<std::int16_t>> decoding);

  private:
    std::size_t frames_ = 0;
    mutable std::mutex guard_;
    mutable std::future<std::vector<std::int16_t>> decoding_;
    mutable std::vector<std::int16_t> samples_;
};

/// Reads a baked Ogg Vorbis (.ogg) or RIFF wave (.wav: 8, 16, 24 or 32-bit PCM, or 32-bit float) file.
/// Throws an `Error` naming the file when it is missing or not a sound this reader understands.
std::shared_ptr<AudioClip> LoadAudioFile(const std::string& file);

/// Makes `path` ("Sounds/Bubble") a clip resource read from `file` on first use.
void RegisterClipFile(Resources& resources, const std::string& path, const std::string& file);

}  // namespace engine
