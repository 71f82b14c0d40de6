// The device side of streamed music: what the mixer adds to the device's buffer as the game starts,
// holds, changes and stops its sounds.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/StreamMixer.h"

namespace engine {
namespace {

// A buffer of 1024 frames lasts about 23 ms at this rate, longer than the 12 ms stop fade, so one
// mix holds a whole fade and the silence after it.
constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 1024;

/// A steady stereo sound of one sample value, `length` frames long (or endless), that counts what is read.
struct Steady {
    std::int16_t value = 10000;
    std::size_t length = ~std::size_t(0);
    std::size_t read = 0;
    // The callback captures `this`, so the Steady must stay in place while the mixer may still
    // call it. In return, a test can change `value` or check `read` after Add.
    StreamMixer::Source Source() {
        return [this](std::int16_t* out, std::size_t frames) {
            // `read` never passes `length`, so the subtraction cannot underflow. With a length of
            // 100, the first request for 1024 frames gets 100 and later ones get 0.
            const std::size_t got = std::min(frames, length - read);
            std::fill(out, out + got * 2, value);
            read += got;
            return got;
        };
    }
};

std::vector<std::int16_t> Mix(StreamMixer& mixer, std::size_t frames = kBuffer) {
    // MixInto adds to what is there, so the buffer starts as silence.
    std::vector<std::int16_t> out(frames * 2, 0);
    mixer.MixInto(out.data(), frames);
    return out;
}

TEST(StreamMixer, AddsEachSoundAtItsGainAndClipsTheSum) {
    StreamMixer mixer(2, kRate);
    Steady a, b;
    mixer.Add(1, a.Source(), 0.5f);
    EXPECT_EQ(Mix(mixer)[7], 5000);
    mixer.SetGain(1, 1.0f);
    mixer.Add(2, b.Source(), 1.0f);
    // At full gain the sum is 60000, which would wrap to -5536 in 16 bits.
    a.value = b.value = 30000;
    EXPECT_EQ(Mix(mixer)[0], 32767) << "clipped, not wrapped round";
}

TEST(StreamMixer, HeldSoundsAndAPausedOutputKeepTheirPlace) {
    StreamMixer mixer(2, kRate);
    Steady a;
    mixer.Add(1, a.Source(), 1.0f);
    Mix(mixer);
    mixer.Hold(1, true);
    EXPECT_EQ(Mix(mixer)[0], 0);
    EXPECT_EQ(a.read, kBuffer) << "held: not read on";
    mixer.Hold(1, false);
    mixer.SetOutputPaused(true);
    EXPECT_EQ(Mix(mixer)[0], 0);
    EXPECT_EQ(a.read, kBuffer);
    mixer.SetOutputPaused(false);
    EXPECT_EQ(Mix(mixer)[0], 10000);
    EXPECT_EQ(a.read, 2 * kBuffer);
    EXPECT_TRUE(mixer.Has(1));
}

TEST(StreamMixer, AStoppedSoundFadesOutWithinTwelveMillisecondsAndAnEndedOneGoes) {
    StreamMixer mixer(2, kRate);
    Steady a, shortOne;
    shortOne.length = 100;
    mixer.Add(1, a.Source(), 1.0f);
    mixer.Add(2, shortOne.Source(), 1.0f);
    Mix(mixer);
    EXPECT_FALSE(mixer.Has(2)) << "ran out on its own";
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Has(1)) << "the game sees it stopped at once";
    const auto out = Mix(mixer);
    EXPECT_GT(out[0], 9900) << "the fade starts where the sound was: no click";
    // Only left samples are compared. The fade may stay level but must not rise.
    for (std::size_t f = 1; f < kBuffer; ++f) ASSERT_LE(out[f * 2], out[(f - 1) * 2]) << "frame " << f;
    // 44100 * 12 / 1000 is 529 in whole frames.
    const std::size_t fade = kRate * 12 / 1000;
    EXPECT_EQ(out[fade * 2], 0);
    // The count is taken after the fading mix, because how far the source is read during the fade
    // is not fixed here.
    const std::size_t readAfterFade = a.read;
    EXPECT_EQ(Mix(mixer)[0], 0);
    EXPECT_EQ(a.read, readAfterFade) << "let go after its fade";

    Steady held;
    mixer.Add(3, held.Source(), 1.0f);
    mixer.Hold(3, true);
    mixer.Stop(3);
    mixer.Hold(3, false);
    EXPECT_EQ(Mix(mixer)[0], 0) << "a held sound stopped is gone, not resumed";
}

}  // namespace
}  // namespace engine
