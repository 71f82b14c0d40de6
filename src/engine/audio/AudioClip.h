#pragma once
/// A sound in memory: decoded 16-bit samples, interleaved by channel, at the rate it was baked at.
///
/// Clips are shared resources like sprites. Content maps a resource path to a baked file once
/// (`RegisterClipFile`); the file is read on first use and stays loaded for the rest of the run. The
/// simulation only ever asks a clip for its length, so whether a sound is still playing never depends
/// on the sound device. A compressed file's length is in its header: a short one's samples are decoded
/// by a worker thread meanwhile, and a long one (music) is never held whole: a device plays it from the
/// file a piece at a time (`ClipStream`), which keeps a minute of music at a few hundred KiB instead of 11
/// MiB.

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
    /// when the file turned out damaged). A streamed clip is decoded whole on this first call, for the
    /// tools that study a sound; the game's devices read it through a `ClipStream` instead.
    const std::vector<std::int16_t>& samples() const;
    /// Played from its file as it sounds rather than held in memory.
    bool streamed() const { return !file_.empty(); }
    /// The file a streamed clip is read from.
    const std::string& file() const { return file_; }
    std::size_t frames() const { return frames_; }
    /// Length in seconds.
    double length() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }

    static std::shared_ptr<AudioClip> Make(std::string name, int sampleRate, int channels,
                                           std::vector<std::int16_t> samples);
    /// A clip of `frames` frames whose samples `decoding` delivers.
    static std::shared_ptr<AudioClip> Decoding(std::string name, int sampleRate, int channels,
                                               std::size_t frames,
                                               std::future<std::vector<std::int16_t>> decoding);
    /// A clip of `frames` frames read from the Ogg Vorbis `file` as it plays.
    static std::shared_ptr<AudioClip> Streamed(std::string name, int sampleRate, int channels,
                                               std::size_t frames, std::string file);

  private:
    /// A clip of `frames` frames with no samples yet: what the three makers above start from.
    static std::shared_ptr<AudioClip> Blank(std::string name, int sampleRate, int channels,
                                            std::size_t frames);

    std::size_t frames_ = 0;
    std::string file_;  // set on a streamed clip
    mutable std::mutex guard_;
    mutable std::future<std::vector<std::int16_t>> decoding_;
    mutable std::vector<std::int16_t> samples_;
};

/// Reads a clip's samples from its Ogg Vorbis file in pieces, from the start and, when looping, round
/// again without a gap: the sample after the last is the first. Used by sound devices on their own thread.
class ClipStream {
  public:
    /// Throws an `Error` naming the file when it cannot be opened.
    ClipStream(const AudioClip& clip, bool loop);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// Up to `frames` frames into `out` (interleaved); fewer only at the end of a clip that does not
    /// loop, and 0 after it (or when the file turns out damaged: the sound just ends).
    std::size_t Read(std::int16_t* out, std::size_t frames);

  private:
    struct File;
    std::unique_ptr<File> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    bool loop_ = false;
    bool ended_ = false;
};

/// Clips at least this long are streamed rather than decoded into memory.
inline constexpr double kStreamedClipSeconds = 10.0;

/// Reads a baked Ogg Vorbis (.ogg) or RIFF wave (.wav: 8, 16, 24 or 32-bit PCM, or 32-bit float) file.
/// Throws an `Error` naming the file when it is missing or not a sound this reader understands.
std::shared_ptr<AudioClip> LoadAudioFile(const std::string& file);

/// Makes `path` ("Sounds/Bubble") a clip resource read from `file` on first use.
void RegisterClipFile(Resources& resources, const std::string& path, const std::string& file);

}  // namespace engine
