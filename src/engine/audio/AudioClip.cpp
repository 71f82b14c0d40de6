/*
 * Turns sound files into clips and feeds long ones to a device piece by piece. `LoadAudioFile`
 * chooses the decoder by the file's ending: wave files are converted whole on the spot, while Ogg
 * Vorbis files are decoded at once, handed to a worker or left on disk, depending on the length
 * they report. Whichever way is taken, the clip knows its frame count from the start, and
 * `samples()` settles any outstanding decoding under a lock. `ClipStream` opens the file anew for
 * itself, so its reading position is not shared with the clip or with other streams.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/platform/ThreadCore.h"
#include "engine/scene/Error.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// ---- wave files ----

std::uint32_t ReadLE(const std::uint8_t* p, int bytes) {
    // Starts at the highest byte and shifts down: the bytes 34 12 (hex) give 0x12, then 0x1234. At
    // most four bytes fit the result, and the caller must know that they are there.
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The zeros stand for a format chunk that was absent or too short; `FormatSupported` turns them
// down.
struct WaveFormat {
    int tag = 0;  // 1 integer PCM, 3 float, 0xFFFE extensible (the real tag sits in the extension)
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

constexpr int kWavePcm = 1;
constexpr int kWaveFloat = 3;
constexpr int kWaveExtensible = 0xFFFE;

// Bytes 8 to 13 hold the byte rate and block size, which are skipped because the decoder works out
// its own steps. In the extensible form the real tag is the first two bytes of the sub-format at
// offset 24, hence the need for 26 bytes.
WaveFormat ReadWaveFormat(const std::uint8_t* chunk, std::uint32_t size) {
    WaveFormat f;
    if (size < 16) return f;
    f.tag = int(ReadLE(chunk, 2));
    f.channels = int(ReadLE(chunk + 2, 2));
    f.sampleRate = int(ReadLE(chunk + 4, 4));
    f.bits = int(ReadLE(chunk + 14, 2));
    if (f.tag == kWaveExtensible && size >= 26) f.tag = int(ReadLE(chunk + 24, 2));
    return f;
}

// Relies on `FormatSupported` having passed: a float is taken to be 32 bits wide, and a width not
// listed in the switch is read as 32-bit.
std::int16_t ConvertSample(const std::uint8_t* p, const WaveFormat& f) {
    if (f.tag == kWaveFloat) {
        float v;
        // Copied rather than cast, since a sample in the byte array need not be aligned for a
        // float.
        std::memcpy(&v, p, sizeof v);
        return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    switch (f.bits) {
        case 8:
            // 128 is silence: 0 becomes −32768, 128 becomes 0 and 255 becomes 32512.
            return std::int16_t((int(p[0]) - 128) * 256);  // 8-bit wave samples are unsigned
        case 16:
            return std::int16_t(ReadLE(p, 2));
        case 24:
            return std::int16_t(ReadLE(p + 1, 2));  // keep the upper two bytes
        default:
            return std::int16_t(ReadLE(p + 2, 2));  // 32-bit
    }
}

bool FormatSupported(const WaveFormat& f) {
    if (f.channels < 1 || f.sampleRate < 1) return false;
    if (f.tag == kWaveFloat) return f.bits == 32;
    return f.tag == kWavePcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
}

// All chunks are walked before a sample is converted, so the format and the data may come in
// either order; if one is repeated, the last counts. `fail` always throws, so the code after a
// check can rely on it.
std::shared_ptr<AudioClip> DecodeWave(const std::vector<std::uint8_t>& bytes, const std::string& file) {
    auto fail = [&](const char* why) { throw Error("cannot read sound '" + file + "': " + why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0)
        fail("not a wave file");

    WaveFormat format;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    // Chunks are padded to even sizes; unknown ones (lists, cue points) are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadLE(&bytes[at + 4], 4);
        const std::size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to what is there, so a recording
        // broken off early still yields its beginning.
        const std::uint32_t avail = std::uint32_t(std::min<std::size_t>(size, bytes.size() - body));
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) format = ReadWaveFormat(&bytes[body], avail);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = &bytes[body];
            dataSize = avail;
        }
        // Steps by the declared size plus the padding byte of an odd one: a chunk at 12 with size
        // 5 has its body at 20, and the next chunk starts at 26.
        at = body + size + (size & 1u);
    }
    if (!FormatSupported(format)) fail("unsupported sample format");
    if (!data) fail("no sample data");

    const int bytesPerSample = format.bits / 8;
    // Dividing and multiplying back drops an incomplete last frame: 11 bytes of 16-bit stereo make
    // 5 samples, 2 whole frames, and so 4 samples.
    const std::size_t count = std::size_t{dataSize} / bytesPerSample / format.channels * format.channels;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = ConvertSample(data + i * bytesPerSample, format);
    return AudioClip::Make(file, format.sampleRate, format.channels, std::move(samples));
}

// ---- Ogg Vorbis files ----

/// Opens `vf` on `file`; throws an `Error` naming the file when it is not one.
void OpenVorbis(const std::string& file, OggVorbis_File& vf) {
    if (ov_fopen(file.c_str(), &vf) != 0)
        throw Error("cannot read sound '" + file + "': not an Ogg Vorbis file");
}

/// Reads the samples of an opened file to its end, and closes it.
std::vector<std::int16_t> ReadVorbis(OggVorbis_File& vf, std::size_t reserve, const std::string& file) {
    std::vector<std::int16_t> samples;
    samples.reserve(reserve);
    // Little-endian output is requested on every machine because `ReadLE` puts the samples
    // together below.
    constexpr int kLittleEndian = 0, kSixteenBit = 2, kSigned = 1;
    char buffer[16384];
    int section = 0;
    for (;;) {
        const long got = ov_read(&vf, buffer, sizeof buffer, kLittleEndian, kSixteenBit, kSigned, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: carry on with what follows
        if (got < 0) {
            // The caller leaves closing to this function, so the file is cleared on the damaged
            // path as well as at the end.
            ov_clear(&vf);
            throw Error("cannot read sound '" + file + "': damaged Ogg Vorbis data");
        }
        if (got == 0) break;
        for (long i = 0; i + 1 < got; i += 2)
            samples.push_back(std::int16_t(ReadLE(reinterpret_cast<const std::uint8_t*>(buffer + i), 2)));
    }
    ov_clear(&vf);
    return samples;
}

std::shared_ptr<AudioClip> DecodeVorbis(const std::string& file) {
    // Held on the heap so that the worker can take over the open decoder without the structure
    // itself being moved.
    auto vf = std::make_unique<OggVorbis_File>();
    OpenVorbis(file, *vf);
    const vorbis_info* info = ov_info(vf.get(), -1);
    const int channels = info->channels;
    const int rate = int(info->rate);
    const ogg_int64_t total = ov_pcm_total(vf.get(), -1);
    if (total <= 0) {
        // No length in the header: the samples must be counted now.
        return AudioClip::Make(file, rate, channels, ReadVorbis(*vf, 0, file));
    }
    // At 44100 Hz the limit is 441000 frames; a clip of exactly that many is already streamed.
    if (double(total) >= kStreamedClipSeconds * rate) {
        ov_clear(vf.get());
        return AudioClip::Streamed(file, rate, channels, std::size_t(total), file);
    }
    const std::size_t reserve = std::size_t(total) * std::size_t(channels);
    // The worker owns the decoder and its own copy of the name, so it needs nothing from this call
    // once it returns. An `Error` thrown in it is kept in the future and comes out in `samples()`.
    // A future from `std::async` also waits when destroyed, so dropping the clip early blocks
    // until the decoding ends.
    auto decoding = std::async(std::launch::async, [vf = std::move(vf), reserve, file] {
        LetThreadUseEveryCore();
        return ReadVorbis(*vf, reserve, file);
    });
    return AudioClip::Decoding(file, rate, channels, std::size_t(total), std::move(decoding));
}

bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    // Only the name is lowered, so the suffix must be given in lower case: ".ogg" matches
    // "Theme.OGG".
    return std::equal(s.end() - n, s.end(), suffix, [](char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Blank(std::string name, int sampleRate, int channels,
                                            std::size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->frames_ = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, int sampleRate, int channels,
                                           std::vector<std::int16_t> samples) {
    // Counted before the samples are moved away. With no channels the count is 0 instead of a
    // division by zero.
    const std::size_t frames = channels > 0 ? samples.size() / std::size_t(channels) : 0;
    auto clip = Blank(std::move(name), sampleRate, channels, frames);
    clip->samples_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decoding(std::string name, int sampleRate, int channels,
                                               std::size_t frames,
                                               std::future<std::vector<std::int16_t>> decoding) {
    // The frame count comes from the caller, so `frames()` and `length()` answer without waiting
    // for the worker.
    auto clip = Blank(std::move(name), sampleRate, channels, frames);
    clip->decoding_ = std::move(decoding);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, int sampleRate, int channels,
                                               std::size_t frames, std::string file) {
    auto clip = Blank(std::move(name), sampleRate, channels, frames);
    // A non-empty file name is what makes `streamed()` true.
    clip->file_ = std::move(file);
    return clip;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    // Devices and tools may ask from different threads; the lock lets one of them fill the samples
    // while the others wait. Once filled they are not replaced, so the returned reference stays
    // good after the lock is released, as long as the clip lives.
    const std::lock_guard<std::mutex> lock(guard_);
    // A future gives its value once and is no longer valid afterwards, which is how later calls
    // know to skip this.
    if (decoding_.valid()) samples_ = decoding_.get();
    if (streamed() && samples_.empty()) {
        OggVorbis_File vf;
        OpenVorbis(file_, vf);
        samples_ = ReadVorbis(vf, frames_ * std::size_t(channels), file_);
    }
    return samples_;
}

struct ClipStream::File {
    OggVorbis_File vorbis;
};

ClipStream::ClipStream(const AudioClip& clip, bool loop) : file_(std::make_unique<File>()), loop_(loop) {
    OpenVorbis(clip.file(), file_->vorbis);  // a file that failed to open needs no clearing
    const vorbis_info* info = ov_info(&file_->vorbis, -1);
    channels_ = info->channels;
    sampleRate_ = int(info->rate);
}

ClipStream::~ClipStream() {
    ov_clear(&file_->vorbis);
}

std::size_t ClipStream::Read(std::int16_t* out, std::size_t frames) {
    constexpr int kSixteenBit = 2, kSigned = 1;
    // The decoder writes straight into the caller's 16-bit samples, so it must use the machine's
    // own byte order, unlike `ReadVorbis`.
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    const std::size_t frameBytes = std::size_t(channels_) * sizeof(std::int16_t);
    std::size_t done = 0;
    // Two ends with nothing read between them stop the stream. It starts out true because the
    // previous call may have stopped exactly at the end, and the first end met here must still be
    // allowed to loop.
    bool readSinceStart = true;  // a file with no samples at all must not loop for ever
    while (done < frames && !ended_) {
        int section = 0;
        const long got =
            ov_read(&file_->vorbis, reinterpret_cast<char*>(out + done * std::size_t(channels_)),
                    int((frames - done) * frameBytes), bigEndian, kSixteenBit, kSigned, &section);
        if (got == OV_HOLE) continue;
        if (got < 0) {
            ended_ = true;
        } else if (got == 0) {
            // The end: round again from the first sample, which follows the last with no gap.
            ended_ = !loop_ || !readSinceStart || ov_pcm_seek(&file_->vorbis, 0) != 0;
            readSinceStart = false;
        } else {
            // `ov_read` counts bytes and may deliver less than asked, hence the loop: 4096 bytes
            // of stereo are 1024 frames.
            done += std::size_t(got) / frameBytes;
            readSinceStart = true;
        }
    }
    return done;
}

std::shared_ptr<AudioClip> LoadAudioFile(const std::string& file) {
    // Opened here first so that a missing file is reported as missing, whatever its type; the
    // Vorbis decoder then opens it again by name.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("missing sound file '" + file + "'");
    if (EndsWith(file, ".ogg")) return DecodeVorbis(file);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodeWave(bytes, file);
}

void RegisterClipFile(Resources& resources, const std::string& path, const std::string& file) {
    // The loader runs later, on first use, so it keeps its own copies of both strings. The clip is
    // then renamed to its resource path, while errors from decoding still name the file.
    resources.Register<AudioClip>(path, [path, file] {
        auto clip = LoadAudioFile(file);
        clip->name = path;
        return clip;
    });
}

}  // namespace engine
