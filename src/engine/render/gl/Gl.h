#pragma once
/// The GL ES 3.0 entry points, and the few helpers every GL file of the renderer uses.

#include <GLES3/gl3.h>

#include <string>

namespace engine::gl {

/// Throws an `engine::Error` when the current context is not GL ES 3.0 or later.
void RequireGles3();

/// A GL object name that deletes itself.
template <void (*Delete)(GLuint)>
class Handle {
  public:
    Handle() = default;
    explicit Handle(GLuint id) : id_(id) {}
    ~Handle() { Reset(); }
    Handle(Handle&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_) Delete(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

inline void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
inline void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

using Buffer = Handle<DeleteBuffer>;
using Texture = Handle<DeleteTexture>;
using VertexArray = Handle<DeleteVertexArray>;
using Framebuffer = Handle<DeleteFramebuffer>;
using Renderbuffer = Handle<DeleteRenderbuffer>;
using ProgramHandle = Handle<DeleteProgram>;

inline GLuint NewBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
inline GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}

}  // namespace engine::gl
