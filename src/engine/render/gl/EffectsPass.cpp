/*
 * Draws the world's effects over the picture as blended triangles, once for each view it is called
 * with. Each draw has the geometry rebuilt on the CPU, which finds every picture's texture and
 * layer through the texture banks, then uploads the vertices and indices whole and issues one draw
 * call per batch. The GL objects are made on the first draw, or earlier through `Initialize`, and
 * need a current context from then until the pass is destroyed. The layout of `EffectVertex`, the
 * attribute setup and the shader inputs describe the same data and must change together.
 */
#include "engine/render/gl/EffectsPass.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

#include "engine/particles/EffectTextures.h"
#include "engine/particles/EffectsRegistry.h"
#include "engine/render/gl/EffectsGeometry.h"
#include "engine/render/gl/TextureBanks.h"
#include "engine/scene/Error.h"

namespace engine::gl {

namespace {

// Positions arrive in world space, so there is no model matrix; they are also handed on as they
// are, because the fragment shader tests them against a clip plane given in world space.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aLook;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vLook;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLook = aLook;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Output is premultiplied; the additive share drops the alpha, so the same blend (one, one minus source
// alpha) adds light for additive effects and covers for alpha-blended ones.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray uTexture;
uniform vec4 uClipPlane;
uniform float uClip;
in vec2 vUv;
in vec4 vColor;
in vec4 vLook;
in vec3 vWorld;
out vec4 fragColor;
// Biased this far down, any picture reads its top level, as one without mipmaps of its own does.
const float kTopLevelOnly = -32.0;
void main() {
    if (uClip > 0.5 && dot(vec4(vWorld, 1.0), uClipPlane) < 0.0) discard;
    vec4 tex = texture(uTexture, vec3(vUv, vLook.z), vLook.w * kTopLevelOnly);
    vec4 c = vColor * tex;
    // Where the picture is densest, bright light burns toward white: the hot core of a glow.
    float core = clamp(vLook.y * tex.a * tex.a * vColor.a, 0.0, 1.0);
    c.rgb = mix(c.rgb, vec3(1.0), core);
    float a = clamp(c.a, 0.0, 1.0);
    fragColor = vec4(c.rgb * a, a * (1.0 - vLook.x));
}
)";

// Returns a shader the caller must delete, or throws with the compiler's log. The log is read
// before the shader is deleted, since it goes with it; text beyond 1023 characters is cut off.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw Error(std::string("effects shader does not compile: ") + log);
    }
    return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is merely marked for deletion here and lives on until its program is
    // deleted, so the program is the one object left to free.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw Error(std::string("effects shader does not link: ") + log);
    }
    return program;
}

/// The GL state this pass changes, put back afterwards so the renderer's next pass finds what it left.
struct SavedState {
    // Filled by the constructor, so an instance must be made before the pass changes anything.
    // Nothing is put back by a destructor: `Restore` has to be called on the way out.
    GLboolean blend, cull, depthTest, depthMask;
    // Colour and alpha factors are kept apart because another pass may have set them differently;
    // a single pair would lose one of them.
    GLint srcRgb, dstRgb, srcAlpha, dstAlpha;
    SavedState() {
        blend = glIsEnabled(GL_BLEND);
        cull = glIsEnabled(GL_CULL_FACE);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        glGetIntegerv(GL_BLEND_SRC_RGB, &srcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &dstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &dstAlpha);
    }
    static void Set(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
    void Restore() const {
        Set(GL_BLEND, blend);
        Set(GL_CULL_FACE, cull);
        Set(GL_DEPTH_TEST, depthTest);
        glDepthMask(depthMask);
        glBlendFuncSeparate(static_cast<GLenum>(srcRgb), static_cast<GLenum>(dstRgb),
                            static_cast<GLenum>(srcAlpha), static_cast<GLenum>(dstAlpha));
    }
};

}  // namespace

struct EffectsPass::Impl {
    World& world;
    // Set as the last step of `Initialize`: it makes later calls return at once and tells the
    // destructor that there are GL objects to free.
    bool ready = false;
    GLuint program = 0;
    GLint viewProjection = -1, clipPlane = -1, clip = -1, sampler = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::unique_ptr<TextureBanks> banks;  // made with the context, freed before it
    PlaceTexture place;
    EffectDefaults defaults;
    EffectsGeometry geometry;

    explicit Impl(World& w) : world(w) {}
    ~Impl();
    void Initialize();
    void Upload();
};

EffectsPass::Impl::~Impl() {
    // Without a context (torn down first) there is nothing to free; with one, free what we made.
    if (!ready) return;
    // All these calls act on the current context, so a pass that has been initialized must be
    // destroyed while its own context is current.
    banks.reset();
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
}

void EffectsPass::Impl::Initialize() {
    if (ready) return;
    program = Link(kVertexShader, kFragmentShader);
    viewProjection = glGetUniformLocation(program, "uViewProjection");
    clipPlane = glGetUniformLocation(program, "uClipPlane");
    clip = glGetUniformLocation(program, "uClip");
    sampler = glGetUniformLocation(program, "uTexture");

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    // The vertex array records what follows: each attribute's layout together with the vertex
    // buffer bound at that moment, and the index buffer binding. Drawing then needs no more than
    // this one bind.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // With a buffer bound, GL takes the pointer argument as a byte offset into that buffer,
        // hence the cast from a number.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(EffectVertex, position));
    attribute(1, 2, offsetof(EffectVertex, uv));
    attribute(2, 4, offsetof(EffectVertex, color));
    attribute(3, 4, offsetof(EffectVertex, look));
    glBindVertexArray(0);

    defaults.particle = EffectSprite(EffectTexture::SoftGlow)->image;
    defaults.ribbon = EffectSprite(EffectTexture::Ribbon)->image;
    defaults.white = Image::Make(1, 1, "Effects/White");
    // One pixel of four full channels: multiplying by it leaves the vertex colour as it is, so a
    // sprite without a picture needs no shader of its own.
    defaults.white->pixels.assign(4, 255);
    banks = std::make_unique<TextureBanks>();
    // The function keeps `this`, which stays valid because the Impl is held by pointer and never
    // moves. It turns the banks' slot into the geometry's own type, which keeps GL out of the
    // geometry code.
    place = [this](const std::shared_ptr<Image>& image) {
        const BankSlot slot = banks->Place(image);
        return PlacedPicture{slot.texture, slot.layer, slot.sharp};
    };
    EffectsRegistry::Of(world);
    ready = true;
}

// Replaces both buffers whole, so sizes may change from view to view and draws already queued keep
// their old data. The pass's vertex array must be bound first: the index buffer binding belongs to
// whichever vertex array is current.
void EffectsPass::Impl::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices().size() * sizeof(EffectVertex)),
                 geometry.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices().size() * sizeof(std::uint32_t)),
                 geometry.indices().data(), GL_STREAM_DRAW);
}

// Makes no GL objects itself; that waits for `Initialize` or the first draw.
EffectsPass::EffectsPass(World& world) : impl_(std::make_unique<Impl>(world)) {
    EffectsRegistry::Of(world);
}

EffectsPass::~EffectsPass() = default;

void EffectsPass::Initialize() {
    impl_->Initialize();
}

void EffectsPass::DrawTransparent(const Context& context) {
    Impl& d = *impl_;
    d.Initialize();
    // Must come after `Initialize`, which creates the banks, and before `Build`, which places
    // pictures in them.
    d.banks->ForgetLost();

    // The view's rows are the world directions of the screen's axes, mirrored view or not.
    const Mat4& v = context.view;
    // What lies wholly off the picture, or under the mirrored picture's clip plane, adds nothing.
    Frustum frustum(context.projection * context.view);
    // This drops whole quads and ribbon pieces; those that straddle the plane are still cut pixel
    // by pixel in the fragment shader.
    if (context.reflection) frustum.AddPlane(context.clipPlane);
    // Matrices are indexed by column first, so v[0][0], v[1][0], v[2][0] runs along the first row.
    const EffectsView view{context.cameraPosition,
                           SafeNormalize(Vec3{v[0][0], v[1][0], v[2][0]}),
                           SafeNormalize(Vec3{v[0][1], v[1][1], v[2][1]}),
                           context.alpha,
                           &frustum,
                           context.frame};
    // The geometry keeps the addresses of the frustum and of `place`, but reads them during this
    // call alone, so a local frustum is enough.
    d.geometry.Build(EffectsRegistry::Of(d.world), view, d.defaults, d.place);
    if (d.geometry.batches().empty()) return;

    const SavedState saved;
    glEnable(GL_BLEND);
    // With colour 0.8, alpha 0.5 and no glow the shader puts out 0.4. An alpha-blended effect also
    // puts out alpha 0.5, so half of what lies behind remains; an additive one puts out alpha 0,
    // so all of it remains and 0.4 is added.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Solid things still hide effects through the depth test, but effects must not hide one
    // another: a near see-through quad that wrote depth would block whatever is drawn behind it
    // later.
    glDepthMask(GL_FALSE);
    // Sprites and ribbons can be seen from either side, and a mirrored view turns the winding
    // round, so both faces have to be drawn.
    glDisable(GL_CULL_FACE);

    glUseProgram(d.program);
    const Mat4 viewProjection = context.projection * context.view;
    glUniformMatrix4fv(d.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform4fv(d.clipPlane, 1, &context.clipPlane[0]);
    glUniform1f(d.clip, context.reflection ? 1.0f : 0.0f);
    // Unit 0, matching the active texture unit that the loop below binds to. Uniforms go to the
    // program in use, so `glUseProgram` has to come first.
    glUniform1i(d.sampler, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(d.vao);
    d.Upload();
    // Batches are in drawing order, far before near within a sorting order, and blending depends
    // on it; grouping them further by texture would change the picture.
    for (const EffectBatch& batch : d.geometry.batches()) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, batch.texture);
        // The offset is in bytes: a batch that starts at index 6 begins at byte 24. The indices
        // already count from the start of the whole vertex buffer, so no base vertex is needed.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) *
                                                     sizeof(std::uint32_t)));
        if (context.stats) {
            context.stats->drawCalls += 1;
            // Three indices make a triangle, so a batch of two quads has 12 indices and counts as
            // 4.
            context.stats->triangles += static_cast<int>(batch.indexCount / 3);
        }
    }
    glBindVertexArray(0);
    glUseProgram(0);
    saved.Restore();
}

std::unique_ptr<RenderPass> MakeEffectsPass(World& world) {
    return std::make_unique<EffectsPass>(world);
}

}  // namespace engine::gl
