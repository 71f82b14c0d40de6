/*
 * Writes small wave files byte by byte into the temporary folder, loads them with LoadAudioFile
 * and compares the samples with values worked out by hand. PutLE and PutChunk lay down the pieces,
 * Wave joins them into a whole file, and WriteTemp puts that on disk and returns the path the
 * loader is given. An Ogg tone from the source tree tests compressed sound, and its fully decoded
 * samples are then the reference for reading the same file as a stream.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Error.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, as wave files store numbers: 0x1234 in two bytes becomes 34 12. Bits above
// the asked width are dropped.
void PutLE(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// The id must have four characters. The size field holds the body's own length, while an odd body
// gets a zero byte after it that the size leaves out: three bytes are written as size 3 but take
// up four. A reader that forgets the pad looks for the next chunk one byte too early.
void PutChunk(Bytes& out, const char* id, const Bytes& body) {
    out.insert(out.end(), id, id + 4);
    PutLE(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1) out.push_back(0);
}

/// A wave file with an odd-sized chunk before the format, as some editors write.
Bytes Wave(int tag, int channels, int rate, int bits, const Bytes& data) {
    Bytes fmt;
    PutLE(fmt, std::uint32_t(tag), 2);
    PutLE(fmt, std::uint32_t(channels), 2);
    PutLE(fmt, std::uint32_t(rate), 4);
    // Bytes per second, then bytes per frame: 8000 Hz stereo at 16 bits gives 32000 and 4.
    PutLE(fmt, std::uint32_t(rate * channels * bits / 8), 4);
    PutLE(fmt, std::uint32_t(channels * bits / 8), 2);
    PutLE(fmt, std::uint32_t(bits), 2);
    Bytes body = {'W', 'A', 'V', 'E'};
    PutChunk(body, "LIST", Bytes{'a', 'b', 'c'});
    PutChunk(body, "fmt ", fmt);
    PutChunk(body, "data", data);
    Bytes file = {'R', 'I', 'F', 'F'};
    // This size counts from "WAVE" onwards, so it leaves out the eight bytes of "RIFF" and the
    // size itself.
    PutLE(file, std::uint32_t(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    // The process id keeps test runs side by side from overwriting each other's files. Within one
    // run the same name gives the same path.
    const auto path =
        std::filesystem::temp_directory_path() / ("halvane_" + std::to_string(::getpid()) + "_" + name);
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path.string();
}

Bytes FloatBytes(std::initializer_list<float> values) {
    Bytes out;
    for (float v : values) {
        std::uint32_t u;
        // Copies the float's bit pattern rather than its value: 1.0f is 0x3F800000 and goes out as
        // 00 00 80 3F.
        std::memcpy(&u, &v, 4);
        PutLE(out, u, 4);
    }
    return out;
}

TEST(AudioClip, WaveSampleFormatsBecomeSixteenBit) {
    struct Case {
        const char* name;
        int tag, bits;
        Bytes data;  // two frames of stereo
        std::vector<std::int16_t> expected;
    };
    // Eight-bit samples are unsigned around 0x80, so 0xFF gives (255 - 128) * 256. Of 24 bits the
    // upper 16 stay: AA 34 12 becomes 0x1234. Floats are held to -1..1 and scaled by 32767, so -2
    // gives -32767, and 0.5 gives 16383.5, rounded to 16384.
    const Case cases[] = {
        {"pcm8", 1, 8, {0x80, 0xFF, 0x00, 0x81}, {0, 127 * 256, -32768, 256}},
        {"pcm16", 1, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}, {1, -1, -32768, 32767}},
        {"pcm24",
         1,
         24,
         {0xAA, 0x34, 0x12, 0xAA, 0xFF, 0xFF, 0, 0, 0x80, 0, 0, 0x7F},
         {0x1234, -1, -32768, 0x7F00}},
        {"float", 3, 32, FloatBytes({0.0f, 1.0f, -2.0f, 0.5f}), {0, 32767, -32767, 16384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip =
            LoadAudioFile(WriteTemp(std::string(c.name) + ".wav", Wave(c.tag, 2, 8000, c.bits, c.data)));
        EXPECT_EQ(clip->channels, 2);
        EXPECT_EQ(clip->sampleRate, 8000);
        EXPECT_EQ(clip->frames(), 2u);
        EXPECT_EQ(clip->samples(), c.expected);
    }
}

TEST(AudioClip, OggVorbisDecodesToItsExactLength) {
    const auto clip =
        LoadAudioFile(std::string(HALVANE_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone.ogg");
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->frames(), 5512u);  // a quarter second, known from the header before decoding ends
    EXPECT_EQ(clip->samples().size(), clip->frames());
    std::int16_t peak = 0;
    for (std::int16_t s : clip->samples()) peak = std::max<std::int16_t>(peak, std::int16_t(std::abs(s)));
    EXPECT_GT(peak, 16000);  // a real tone, not silence
}

TEST(AudioClip, UnreadableFilesAreErrorsThatNameThem) {
    const std::string missing = "/nonexistent/Bubble.ogg";
    const std::string notOgg = WriteTemp("not.ogg", Bytes(64, 7));
    const std::string noData = WriteTemp("nodata.wav", [] {
        Bytes w = Wave(1, 1, 8000, 16, {});
        // An empty chunk is just its four-byte id and four-byte size, so cutting eight bytes
        // removes it and leaves the format chunk whole.
        w.resize(w.size() - 8);  // drop the empty data chunk
        return w;
    }());
    // Well formed apart from its format tag, 7, where the sample format test loads tags 1 and 3.
    const std::string mulaw = WriteTemp("mulaw.wav", Wave(7, 1, 8000, 8, {0, 0}));
    for (const std::string& file : {missing, notOgg, noData, mulaw}) {
        try {
            LoadAudioFile(file);
            // Records the failure without leaving the test, so the remaining files are still
            // tried.
            ADD_FAILURE() << file << " loaded";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClip, RegisteredFileLoadsOnFirstUseUnderItsPath) {
    World world;
    // 200 bytes are 100 mono frames of 16 bits, which at 1000 Hz last the 0.1 s checked below.
    const std::string file = WriteTemp("tick.wav", Wave(1, 1, 1000, 16, Bytes(200, 0)));
    RegisterClipFile(world.resources(), "Sounds/Tick", file);
    std::filesystem::remove(file);
    EXPECT_THROW(world.resources().Get<AudioClip>("Sounds/Tick"), Error);  // read when first asked for

    // Puts the file back at the same path. The Get that failed above must not keep a later one
    // from succeeding.
    RegisterClipFile(world.resources(), "Sounds/Tick",
                     WriteTemp("tick.wav", Wave(1, 1, 1000, 16, Bytes(200, 0))));
    const auto clip = world.resources().Get<AudioClip>("Sounds/Tick");
    EXPECT_EQ(clip->name, "Sounds/Tick");
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    // Compares pointers: a second request shares the clip already loaded.
    EXPECT_EQ(world.resources().Get<AudioClip>("Sounds/Tick"), clip);
}

// Music is read from its file as it plays. Looping, the sample after the last is the first, with none
// lost or repeated at the seam, whatever the device's buffer size; without looping it ends at its length.
TEST(ClipStream, ReadsTheFileInPiecesAndLoopsWithoutASeam) {
    const std::string file = std::string(HALVANE_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone.ogg";
    const auto whole = LoadAudioFile(file);
    const auto streamed =
        AudioClip::Streamed("tone", whole->sampleRate, whole->channels, whole->frames(), file);
    ASSERT_TRUE(streamed->streamed());
    EXPECT_EQ(streamed->samples(), whole->samples()) << "a tool may still study a streamed clip whole";

    const std::vector<std::int16_t>& expected = whole->samples();
    // Of the 5512 samples, pieces of 441, 1024 and 5000 do not divide the length, so the seam
    // falls inside a buffer. With 5000, the second read takes the last 512 samples and then 4488
    // from the start.
    for (std::size_t piece : {std::size_t(1), std::size_t(441), std::size_t(1024), std::size_t(5000)}) {
        SCOPED_TRACE(piece);
        ClipStream looping(*streamed, true);
        std::vector<std::int16_t> heard;
        std::vector<std::int16_t> buffer(piece);
        // Two full turns and 300 samples more, so the seam is crossed twice.
        while (heard.size() < expected.size() * 2 + 300) {
            // The tone is mono, so frames and samples count alike and a buffer of `piece` values
            // holds a full read.
            ASSERT_EQ(looping.Read(buffer.data(), piece), piece) << "a loop never runs short";
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
        for (std::size_t i = 0; i < heard.size(); ++i)
            ASSERT_EQ(heard[i], expected[i % expected.size()]) << "sample " << i;

        ClipStream once(*streamed, false);
        std::size_t total = 0;
        // The last read may come back short, so only the sum is checked. Zero marks the end, and
        // reading again must still give zero.
        for (std::size_t got; (got = once.Read(buffer.data(), piece)) > 0;) total += got;
        EXPECT_EQ(total, whole->frames());
        EXPECT_EQ(once.Read(buffer.data(), piece), 0u);
    }
    EXPECT_THROW(ClipStream(*AudioClip::Streamed("gone", 22050, 1, 10, "/nonexistent/gone.ogg"), true),
                 Error);
}

}  // namespace
}  // namespace engine
