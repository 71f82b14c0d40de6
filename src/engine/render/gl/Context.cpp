/*
 * Opens a hidden SDL window to carry a GL ES 3.0 context, makes that context current and checks
 * the version it reports. The order of the constructor's steps matters: the driver hint comes
 * before the video start, and the GL attributes before the window and context that are made from
 * them. The destructor lets go in reverse.
 */
#include "engine/render/gl/Context.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/gl/Gl.h"
#include "engine/scene/Error.h"

namespace engine::gl {

void RequireGles3() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) throw Error("no GL context is current");
    // "OpenGL ES 3.2 Mesa ...": the major number follows the prefix.
    const char* prefix = "OpenGL ES ";
    // In "OpenGL ES 3.2" the character after the ten of the prefix is '3', which passes; "OpenGL
    // ES 2.0" has '2' there and throws, as does a desktop string such as "4.6.0", which lacks the
    // prefix.
    if (std::strncmp(version, prefix, std::strlen(prefix)) != 0 || version[std::strlen(prefix)] < '3')
        throw Error(std::string("GL ES 3.0 is needed, the context offers ") + version);
}

struct OffscreenContext::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

OffscreenContext::OffscreenContext(int w, int h, int samples)
    : impl_(std::make_unique<Impl>()), width_(w), height_(h) {
    // A driver named in the environment is kept. SDL picks its driver when video starts, so a
    // later hint would come too late.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("cannot start the video system: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Samples of 0 and 1 both mean none; 4 asks for one multisample buffer of 4 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    impl_->window = SDL_CreateWindow("offscreen", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!impl_->window) throw Error(std::string("cannot open an offscreen window: ") + SDL_GetError());
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) {
        SDL_DestroyWindow(impl_->window);
        throw Error(std::string("cannot create a GL ES 3.0 context: ") + SDL_GetError());
    }
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    SDL_GL_SetSwapInterval(0);
    RequireGles3();
}

OffscreenContext::~OffscreenContext() {
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::Finish() const {
    glFinish();
}

}  // namespace engine::gl
