/*
 * Opens the SDL window with its GL ES context and carries each frame to the screen. `BeginFrame`
 * picks the drawing target by the letterbox: the window itself while the sizes match, otherwise an
 * off-screen buffer of the game's screen size. `EndFrame` copies that buffer into the window, if
 * one was used, and swaps. The two must get the same box and enclose the drawing, since the buffer
 * bound by the first is the one the second reads. All GL calls here need the context that the
 * constructor made current.
 */
#include "engine/app/Window.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>

namespace engine {

namespace {

constexpr int kGlMajor = 3, kGlMinor = 0;
constexpr int kDepthBits = 24, kStencilBits = 8;

}  // namespace

// The order matters: hints come before SDL's video starts, GL attributes before the window that is
// created from them, and the context last. A constructor that throws gets no destructor call, so
// each failure after the start undoes by hand what has been opened so far.
Window::Window(const WindowOptions& options) {
    // Touches are read as touches; the input layer makes the first one the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // GL ES through EGL, as on a phone
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw StartupError("No display found: run under a desktop session or set SDL_VIDEODRIVER=offscreen.");
    // With no display SDL falls back to drawing nowhere; a player would see nothing and wait for ever.
    // Only someone who asks for that by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool askedFor = SDL_getenv("SDL_VIDEODRIVER") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !askedFor) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw StartupError("No display found: run under a desktop session or set SDL_VIDEODRIVER=offscreen.");
    }

    // SDL reads these attributes while creating the window and the context; set later, they would
    // not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    // A window larger than the screen would lose its edges, and with them the joystick and the buttons:
    // on a small display it is shrunk to fit, keeping its shape.
    int width = options.width, height = options.height;
    SDL_Rect usable;
    if (!options.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        // The smaller ratio fits both sides. With 1366 × 768 wanted and 683 × 700 usable, the
        // ratios are 0.5 and about 0.91, so the window becomes 683 × 384. The lower limit of 1
        // keeps a side from rounding down to nothing.
        const float fit = std::min(float(usable.w) / float(width), float(usable.h) / float(height));
        width = std::max(1, int(float(width) * fit));
        height = std::max(1, int(float(height) * fit));
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw StartupError(std::string("Could not open a window (") + SDL_GetError() +
                           "): run under a desktop session or set SDL_VIDEODRIVER=offscreen.");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied before the cleanup, because further SDL calls may replace the error text.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw StartupError(
            "OpenGL ES 3.0 is not available (" + why +
            "): install Mesa's drivers (libgl1-mesa-dri libegl-mesa0) or update the graphics driver.");
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);  // vsync; where the driver refuses, the loop still keeps its fixed steps
}

// Teardown runs backwards: the GL objects go while their context still exists, then the context,
// the window and SDL's subsystems.
Window::~Window() {
    ReleaseFrameBuffer();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::BeginFrame(const Letterbox& box) {
    if (box.exact()) {
        // Back at the exact size the off-screen buffer is of no use, so its memory is given back
        // at once.
        ReleaseFrameBuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        EnsureFrameBuffer(box.screenWidth, box.screenHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    }
    glViewport(0, 0, box.screenWidth, box.screenHeight);
}

void Window::EndFrame(const Letterbox& box) {
    if (!box.exact() && frameBuffer_ != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glViewport(0, 0, box.windowWidth, box.windowHeight);
        // A scissor left on by the drawing would clip both the clear and the blit, as GL applies
        // it to each.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The bars are whatever part of the black clear the blit leaves uncovered. For a box at y
        // = 100 with height 500 in a window 700 high, rows 0 to 99 and 600 to 699 stay black.
        // Linear filtering smooths the change of size.
        glBlitFramebuffer(0, 0, box.screenWidth, box.screenHeight, box.x, box.y, box.x + box.width,
                          box.y + box.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(window_);
}

void Window::ShowColour(float red, float green, float blue) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
}

void Window::EnsureFrameBuffer(int width, int height) {
    // The handle is tested first because `ReleaseFrameBuffer` leaves the old width and height in
    // place; they mean something only while a buffer exists.
    if (frameBuffer_ != 0 && bufferWidth_ == width && bufferHeight_ == height) return;
    ReleaseFrameBuffer();
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth and stencil share one renderbuffer, with the same 24 and 8 bits that the constructor
    // asks of the window.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bufferWidth_ = width;
    bufferHeight_ = height;
}

void Window::ReleaseFrameBuffer() {
    // Zero stands for no buffer, which makes repeated calls harmless: `BeginFrame` comes here on
    // every exact frame, and the destructor whether or not a buffer was made.
    if (frameBuffer_ == 0) return;
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    frameBuffer_ = colour_ = depth_ = 0;
}

}  // namespace engine
