/*
 * Makes a hidden SDL window only to get a GL context, binds a framebuffer for tests to draw into,
 * and reads it back as rows of bytes. Open has to return true before anything is drawn or read;
 * when it returns false, error says which stage failed. The destructor releases as much as Open
 * managed to make.
 */
#pragma once
// An offscreen GL ES 3.0 context of the effects tests' picture size, drawn into without a renderer.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kWidth = 960;
inline constexpr int kHeight = 540;

/// An offscreen GL ES 3.0 context with a colour and depth target of its own.
class OffscreenGl {
  public:
    bool Open() {
        // The final 0 keeps a driver already set in the environment. This has to precede SDL_Init,
        // which picks the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window_ = SDL_CreateWindow("effects", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return Fail("window");
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail("context");
        // This framebuffer stays bound after Open, and Read takes its pixels from whichever one is
        // bound, so a test that binds another must bind this one again first.
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return Fail("framebuffer");
        glViewport(0, 0, kWidth, kHeight);
        return true;
    }
    // GL objects go while their context still exists, then the context, its window and SDL itself.
    ~OffscreenGl() {
        if (context_) {
            glDeleteRenderbuffers(2, buffers_);
            glDeleteFramebuffers(1, &fbo_);
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    /// RGBA8, top row first.
    std::vector<std::uint8_t> Read() const {
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        std::vector<std::uint8_t> flipped(rows.size());
        const std::size_t stride = static_cast<std::size_t>(kWidth) * 4;
        // GL returns the bottom row first, so row 0 of the result comes from row 539, at byte 539
        // * 3840 = 2,069,760.
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&rows[static_cast<std::size_t>(kHeight - 1 - y) * stride], stride,
                        &flipped[y * stride]);
        return flipped;
    }
    std::string error;

  private:
    bool Fail(const char* what) {
        error = std::string(what) + ": " + SDL_GetError();
        return false;
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint fbo_ = 0;
    GLuint buffers_[2] = {};
};

}  // namespace engine
