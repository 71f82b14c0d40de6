#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app/Loop.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {
namespace {

// SDL's events as the window system would send them, fed straight into the platform.
class SdlPlatformTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The platform opens its preference file in the user's data folder: keep the tests out of it.
        const auto folder =
            std::filesystem::temp_directory_path() / ("halvane-device-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }

    void SetUp() override {
        try {
            window = std::make_unique<Window>(WindowOptions{.width = 400, .height = 200, .hidden = true});
        } catch (const StartupError& e) {
            GTEST_SKIP() << e.what();
        }
        platform = std::make_unique<SdlPlatform>(world, window->handle(),
                                                 SdlPlatform::StoreFolder{"Halvane", "Orvessa"}, nullptr);
    }

    void Send(SDL_Event e) { platform->HandleEvent(e, input); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.button = {type, 0, 0, which, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, x, y};
        Send(e);
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.key.type = type;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        Send(e);
    }

    World world;
    Input& input = world.AddService<Input>(world);
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, PointersArriveFromTheBottomLeftWithSmallFingerIds) {
    EXPECT_EQ(platform->screenWidth(), 400);
    EXPECT_EQ(platform->screenHeight(), 200);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_TOUCH_MOUSEID);  // a finger's echo as a click: dropped
    Finger(SDL_FINGERDOWN, 987654321, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 1.0f, 1.0f);
    input.BeginStep();
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.FindTouch(Input::kMouseTouchId)->position, (Vec2{10, 180}));
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{200, 150}));
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{400, 0}));

    Finger(SDL_FINGERUP, 987654321, 0.5f, 0.25f);
    input.BeginStep();
    input.BeginStep();
    Finger(SDL_FINGERDOWN, 7, 0.0f, 0.0f);  // the freed small id is taken again
    input.BeginStep();
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{0, 200}));
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Began);
}

TEST_F(SdlPlatformTest, KeysMapToTheGamesKeysAndRepeatsAreIgnored) {
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    KeyEvent(SDL_KEYDOWN, SDLK_d);
    KeyEvent(SDL_KEYDOWN, SDLK_w);
    input.BeginStep();
    EXPECT_TRUE(input.keyDown(Key::Back));
    EXPECT_TRUE(input.keyDown(Key::D));
    KeyEvent(SDL_KEYUP, SDLK_ESCAPE);
    KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK, true);
    input.BeginStep();
    EXPECT_FALSE(input.keyHeld(Key::Back));
    EXPECT_TRUE(input.keyHeld(Key::D));
}

TEST_F(SdlPlatformTest, AHiddenWindowIsTheBackgroundAndLetsGoOfEverything) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    input.BeginStep();
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Send(e);
    EXPECT_TRUE(platform->inBackground());
    input.BeginStep();
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);

    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;  // on a desktop, another window in front is not away
    Send(e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    Send(e);
    EXPECT_FALSE(platform->inBackground());

    e.type = SDL_QUIT;
    Send(e);
    EXPECT_TRUE(platform->quitRequested());
}

/// A picture that draws nothing, for running the loop without a renderer.
class Blank final : public Picture {
  public:
    void CaptureStep() override {}
    gl::FrameStats Draw(int, int, float) override { return {}; }
    std::vector<std::uint8_t> ReadPixels(int, int) const override { return {}; }
};

// Away from the screen the game is silent: the loop holds the world's sound, streamed music and all,
// not only the mixer's channels.
TEST_F(SdlPlatformTest, TheLoopSilencesTheWorldsSoundInTheBackground) {
    AudioSystem& audio = AudioSystem::Install(world, std::make_unique<NullAudioBackend>());
    SdlPlatform& sdl = *platform;
    world.AdoptService<Platform>(std::move(platform));  // where the loop commits the preferences
    Blank picture;
    Loop loop(world, *window, sdl, picture);
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    loop.Run();
    EXPECT_TRUE(audio.paused());
}

}  // namespace
}  // namespace engine
