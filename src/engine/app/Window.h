#pragma once
/// The game's window and its OpenGL ES 3.0 context.
///
/// Drawing always uses the window's true pixels, so text stays sharp on a dense display. The game's
/// screen size is the drawable size at launch; when the window is resized later, each frame is drawn
/// at the launch size into a picture of its own and scaled into the window with bars (`EndFrame`).

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Letterbox.h"

namespace engine {

/// The machine cannot run the game; the message is one plain line that says what to do.
class StartupError : public std::runtime_error {
  public:
    explicit StartupError(const std::string& line) : std::runtime_error(line) {}
};

struct WindowOptions {
    std::string title;
    int width = 1366;  // window points; a dense display gives more pixels
    int height = 768;
    bool hidden = false;  // for pictures drawn with no one watching
    bool resizable = true;
};

class Window {
  public:
    /// Starts SDL's video, opens the window and makes its GL ES 3.0 context current, with vsync.
    /// Throws `StartupError` when there is no display or no GL ES 3.0.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    /// Readies a frame of the game's screen size: the window itself when it still has that size, else
    /// the picture that `EndFrame` scales into it.
    void BeginFrame(const Letterbox& box);
    /// Scales the frame into the window with bars when needed, and shows it.
    void EndFrame(const Letterbox& box);
    /// Fills the window with one colour (display-encoded, 0..1) and shows it: something to look at while
    /// the first scene loads.
    void ShowColour(float red, float green, float blue);

  private:
    void EnsureFrameBuffer(int width, int height);
    void ReleaseFrameBuffer();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    unsigned frameBuffer_ = 0, colour_ = 0, depth_ = 0;
    int bufferWidth_ = 0, bufferHeight_ = 0;
};

}  // namespace engine
