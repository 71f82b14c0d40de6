#include "engine/app/Loop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/ThreadCore.h"

namespace engine {

namespace {

// While in the background, wake this often to look for the way back; nothing else happens.
constexpr int kBackgroundWaitMs = 100;

}  // namespace

Loop::Loop(World& world, Window& window, SdlPlatform& platform, Picture& picture)
    : onBackground([&world](bool background) {
          // Through the world's sound, which holds the streamed music as well as the mixer's channels.
          if (auto* audio = world.TryService<AudioSystem>()) audio->SetPaused(background);
      }),
      world_(world),
      window_(window),
      platform_(platform),
      picture_(picture),
      input_(world.Service<Input>()) {}

void Loop::Run() {
    KeepThreadOnItsCore();
    picture_.CaptureStep();  // the first frame has the world as it was built
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!platform_.quitRequested()) {
        PumpEvents();
        if (background_) {
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const std::uint64_t now = SDL_GetPerformanceCounter();
        RunSteps(clock_.Advance(static_cast<double>(now - last) / ticksPerSecond));
        last = now;
        DrawFrame();
    }
    world_.Service<Platform>().preferences().Commit();
}

void Loop::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) platform_.HandleEvent(event, input_);
    if (platform_.inBackground() != background_) SetBackground(platform_.inBackground());
}

void Loop::RunSteps(int count) {
    Preferences& preferences = platform_.preferences();
    for (int i = 0; i < count && !platform_.quitRequested(); ++i) {
        world_.Step();
        preferences.Commit();
        picture_.CaptureStep();
    }
}

void Loop::DrawFrame() {
    const Letterbox box = platform_.letterbox();
    window_.BeginFrame(box);
    picture_.Draw(box.screenWidth, box.screenHeight, clock_.alpha());
    window_.EndFrame(box);
    if (!shownFirst_) {
        shownFirst_ = true;
        if (onFirstFrame) onFirstFrame();
    }
}

void Loop::SetBackground(bool background) {
    background_ = background;
    clock_.Reset();
    if (onBackground) onBackground(background);
}

}  // namespace engine
