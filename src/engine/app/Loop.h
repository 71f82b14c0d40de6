#pragma once
/// The application loop: fixed steps from real time, frames at the display's rate.
///
/// Each frame: the window's events become input; the real time since the last frame runs whole 1/30 s
/// steps (a few at most after a stall, the rest dropped); after each step the preferences commit and
/// the picture remembers the poses; then the frame is drawn between the last two steps. In the
/// background the game does not step and is silent, and the time spent there is not made up.

#include <functional>

#include "engine/app/Picture.h"
#include "engine/app/Window.h"
#include "engine/platform/StepClock.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

class Loop {
  public:
    /// `world` must hold an `Input` service; `platform` is the one filed in it.
    Loop(World& world, Window& window, SdlPlatform& platform, Picture& picture);

    /// Runs until the player quits.
    void Run();
    /// Called on going to (true) or coming back from (false) the background; by default sound pauses.
    std::function<void(bool background)> onBackground;
    /// Called once, right after the first frame has been handed to the window.
    std::function<void()> onFirstFrame;

  private:
    void PumpEvents();
    void RunSteps(int count);
    void DrawFrame();
    void SetBackground(bool background);

    World& world_;
    Window& window_;
    SdlPlatform& platform_;
    Picture& picture_;
    Input& input_;
    StepClock clock_;
    bool background_ = false;
    bool shownFirst_ = false;
};

}  // namespace engine
