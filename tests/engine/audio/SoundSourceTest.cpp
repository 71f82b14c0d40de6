/*
 * Plays sounds through SoundSource in a world stepped by hand and checks two things: the state the
 * source reports and the exact orders the device receives. RecordingBackend turns those orders
 * into lines of text in `heard`, which the tests compare whole or by the last line. Time is game
 * time, 30 steps to the second, so a one-second clip lasts 30 steps and nothing waits on a real
 * clock. Voices are numbered from 1 in the order they start, so "stop 2" ends the second sound
 * started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A backend that writes down what it is told, so a test can see what the device would hear.
class RecordingBackend final : public AudioBackend {
  public:
    // The log is borrowed, not owned, and must outlive the backend.
    explicit RecordingBackend(std::vector<std::string>* log) : log_(log) {}
    VoiceId Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain) override {
        Write("start " + clip->name + (loop ? " loop" : "") + " " + Gain(gain));
        // Numbers go up from 1 and are not reused after a stop, so a line in the log points to one
        // sound.
        return ++last_;
    }
    void SetGain(VoiceId v, float gain) override { Write("gain " + std::to_string(v) + " " + Gain(gain)); }
    void Pause(VoiceId v) override { Write("pause " + std::to_string(v)); }
    void Resume(VoiceId v) override { Write("resume " + std::to_string(v)); }
    void Stop(VoiceId v) override { Write("stop " + std::to_string(v)); }
    void SetOutputPaused(bool paused) override { Write(paused ? "output off" : "output on"); }
    bool silent() const override { return false; }

  private:
    // Rounds to whole percents so that expected lines need not match floats exactly: 0.25 gives
    // 25.5, cut to 25.
    static std::string Gain(float g) { return std::to_string(int(g * 100.0f + 0.5f)) + "%"; }
    void Write(std::string line) { log_->push_back(std::move(line)); }
    std::vector<std::string>* log_;
    VoiceId last_ = 0;
};

/// Silence of a given length; 1000 frames a second keeps the clips small.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    constexpr int kRate = 1000;
    // One channel, so samples equal frames: half a second is 500 zeros, or 15 steps of the world.
    return AudioClip::Make(name, kRate, 1, std::vector<std::int16_t>(std::size_t(seconds * kRate)));
}

// Members are built in the order they are declared, and `speaker` and `source` need `world` before
// them. Moving them above it would use a world not yet made.
class SoundSourceTest : public ::testing::Test {
  protected:
    SoundSourceTest() {
        // Runs once the members exist but before a test plays anything, so the first start already
        // reaches the recording backend.
        AudioSystem::Install(world, std::make_unique<RecordingBackend>(&heard));
        source.clip = Clip("chime", 1.0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }

    std::vector<std::string> heard;  // outlives the world, whose system still writes to it when torn down
    World world;
    Object& speaker = world.Create("Speaker");
    SoundSource& source = speaker.Add<SoundSource>();
};

TEST_F(SoundSourceTest, PlayLastsExactlyTheClipLengthInGameTime) {
    source.Play();
    Steps(15);
    EXPECT_TRUE(source.isPlaying());
    // Compared with a tolerance because a thirtieth of a second has no exact binary form.
    EXPECT_NEAR(source.position(), 0.5, 1e-9);
    Steps(14);
    EXPECT_TRUE(source.isPlaying());  // 29 steps of a 30-step clip
    Steps(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(world.Service<AudioSystem>().sourceCount(), 0u);         // let go once it ran out
    EXPECT_EQ(heard, (std::vector<std::string>{"start chime 100%"}));  // the device finishes it alone
}

TEST_F(SoundSourceTest, PauseHoldsTimeAndUnPauseGoesOnFromThere) {
    source.Play();
    Steps(15);
    source.Pause();
    // Three times the clip's length: if time still ran during the pause, the clip would be long
    // over.
    Steps(90);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.paused());
    EXPECT_NEAR(source.position(), 0.5, 1e-9);
    source.UnPause();
    // 15 steps were played before the pause, which leaves 15: still playing after 14, done after
    // one more.
    Steps(14);
    EXPECT_TRUE(source.isPlaying());
    Steps(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"start chime 100%", "pause 1", "resume 1"}));
}

TEST_F(SoundSourceTest, CallsInEachStateGiveTheDocumentedState) {
    // The lambdas below capture nothing, which is what lets them convert to these plain function
    // pointers.
    struct Case {
        const char* name;
        void (*before)(SoundSource&);  // brings the source into a state at 0.5 s into the clip
        void (*call)(SoundSource&);
        bool playing, paused;
        double position;
    };
    const Case cases[] = {
        {"play while playing restarts", [](SoundSource&) {}, [](SoundSource& s) { s.Play(); }, true, false,
         0},
        {"play while paused restarts", [](SoundSource& s) { s.Pause(); }, [](SoundSource& s) { s.Play(); },
         true, false, 0},
        {"stop while paused ends", [](SoundSource& s) { s.Pause(); }, [](SoundSource& s) { s.Stop(); }, false,
         false, 0},
        {"pause twice keeps the first", [](SoundSource& s) { s.Pause(); }, [](SoundSource& s) { s.Pause(); },
         false, true, 0.5},
        {"unpause while playing is nothing", [](SoundSource&) {}, [](SoundSource& s) { s.UnPause(); }, true,
         false, 0.5},
        {"play without a clip stops", [](SoundSource& s) { s.clip = nullptr; },
         [](SoundSource& s) { s.Play(); }, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one source, and the last one takes its clip away. Setting the clip,
        // stopping and playing anew gives each case the same start, 15 steps or 0.5 s in, whatever
        // ran before it.
        source.clip = Clip("chime", 1.0);
        source.Stop();
        source.Play();
        Steps(15);
        c.before(source);
        c.call(source);
        EXPECT_EQ(source.isPlaying(), c.playing);
        EXPECT_EQ(source.paused(), c.paused);
        EXPECT_NEAR(source.position(), c.position, 1e-9);
    }
}

TEST_F(SoundSourceTest, LoopRunsUntilStoppedAndWrapsItsPosition) {
    source.loop = true;
    source.Play();
    // 75 steps are 2.5 s, two whole turns and a half, so the position reads 0.5.
    Steps(75);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.position(), 0.5, 1e-9);
    source.loop = false;  // read when playing starts: this turn keeps looping
    // Two more seconds, well past the half turn that was left, so a source that had stopped
    // looping would have ended by now.
    Steps(60);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // A single start for the whole run: going round the loop sends the device nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"start chime loop 100%", "stop 1"}));
}

TEST_F(SoundSourceTest, MuteAndVolumeReachTheDeviceAtTheNextStepWhilePlayingGoesOn) {
    source.volume = 0.5f;
    source.Play();
    // A one-shot's gain is multiplied by the source's volume: 0.5 * 0.5 is logged as 25%. At two
    // seconds long, it is still sounding in both steps below.
    source.PlayOneShot(Clip("tap", 2.0), 0.5f);
    source.mute = true;
    EXPECT_EQ(heard.size(), 2u);  // nothing yet
    Steps(1);
    EXPECT_TRUE(source.isPlaying());  // muted sources go on silently
    source.mute = false;
    // The limit applies to the volume before the one-shot's own gain, so the chime goes to 100%
    // and the tap to 1 * 0.5, or 50%.
    source.volume = 3.0f;  // heard clamped
    Steps(1);
    // Each step sends one gain per voice, and changes made between steps reach the device
    // together.
    EXPECT_EQ(heard, (std::vector<std::string>{"start chime 50%", "start tap 25%", "gain 1 0%", "gain 2 0%",
                                               "gain 1 100%", "gain 2 50%"}));
}

TEST_F(SoundSourceTest, OneShotEndsAfterItsLengthBesideTheClip) {
    source.PlayOneShot(Clip("tap", 0.5));
    Steps(14);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.position(), 0.0);  // a one-shot is not the source's clip
    source.Play();                      // the clip starts, the one-shot carries on
    Steps(1);
    EXPECT_TRUE(source.isPlaying());
    // The tap ended on its 15th step, which was the chime's first, so 29 more bring the chime to
    // its 30 and the source falls silent.
    Steps(29);
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(Clip("tap", 0.5));
    source.Play();
    source.Stop();  // ends both
    EXPECT_FALSE(source.isPlaying());
    // The voices so far are tap 1, chime 2, tap 3 and chime 4, so the clip's own voice is the last
    // to be stopped.
    EXPECT_EQ(heard.back(), "stop 4");
}

TEST_F(SoundSourceTest, DeactivatedSourceStopsAndPlaysOnlyWhileLive) {
    source.loop = true;
    source.Play();
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(heard.back(), "stop 1");
    source.Play();  // inactive: nothing
    EXPECT_FALSE(source.isPlaying());

    // Set while the speaker is inactive, so it starts nothing yet. Activating the speaker is what
    // plays the clip, from its beginning.
    source.playOnEnable = true;
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.position(), 0.0);
    // Disables the source alone while its object stays active, which must stop the sound just as
    // deactivating the object did.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Two starts only: the Play call made while inactive never reached the device.
    EXPECT_EQ(heard, (std::vector<std::string>{"start chime loop 100%", "stop 1", "start chime loop 100%",
                                               "stop 2"}));
}

TEST_F(SoundSourceTest, DestroyedOrClonedSourcesLeaveNothingPlaying) {
    source.loop = true;
    source.volume = 0.25f;
    source.Play();
    // A clone takes over settings such as volume and loop but not the playing itself, so voice 1
    // stays the only one.
    SoundSource& copy = world.Clone(speaker).Get<SoundSource>();
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.volume, 0.25f);
    EXPECT_TRUE(copy.loop);

    world.Destroy(speaker);
    Steps(1);
    // Zero covers both sources: the destroyed one has been let go, and the idle copy was never
    // counted.
    EXPECT_EQ(world.Service<AudioSystem>().sourceCount(), 0u);
    EXPECT_EQ(heard.back(), "stop 1");
}

TEST_F(SoundSourceTest, BackgroundSilencesTheOutputOnly) {
    source.Play();
    AudioSystem& system = world.Service<AudioSystem>();
    system.SetPaused(true);
    // The repeated call must send nothing, so the log below holds a single "output off". Nor is
    // there a "pause 1": the output is held as a whole while the source goes on playing.
    system.SetPaused(true);
    EXPECT_TRUE(source.isPlaying());
    system.SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"start chime 100%", "output off", "output on"}));
}

// Installs no backend, yet Play works and the system it finds reports itself silent, so code that
// plays sounds need not check for a device.
TEST(AudioSystem, WorldWithoutDevicePlaysSilentlyAndTearsDownWhilePlaying) {
    World world;
    SoundSource& source = world.Create("Speaker").Add<SoundSource>();
    source.clip = Clip("hum", 1.0);
    // Looping keeps the sound from running out, so it is sure to be playing when the world is torn
    // down.
    source.loop = true;
    source.Play();
    EXPECT_TRUE(world.Service<AudioSystem>().backend().silent());
    EXPECT_TRUE(source.isPlaying());
    // The world goes with the source still playing: neither may reach the other once gone.
}

}  // namespace
}  // namespace engine
