// Bloom, depth of field and edge smoothing. With any of them on, a screen camera draws into an offscreen
// picture just as it would to the screen (multisampled when the window is, then resolved); its bright parts
// (and, for depth of field, all of it) are halved twice and blurred, and one last pass puts it together
// on the screen, smoothing edges on the way when the window has no multisampling of its own. The pictures
// hold display-encoded colour: sRGB stores and fetches cost a software renderer dearly, and edges are
// best judged in perceived brightness anyway.

#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

void Bind(const GpuTarget& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo.get());
    glViewport(0, 0, t.width, t.height);
}

void Ensure(GpuTarget& t, int w, int h) {
    if (t.width != w || t.height != h || !t.fbo) t.Create(std::max(1, w), std::max(1, h), false);
}

}  // namespace

bool Renderer::Impl::BeginPost(int w, int h) {
    PostTargets& p = post;
    const int samples = defaultSamples > 1 && !edgeFilter ? defaultSamples : 0;
    if (p.width != w || p.height != h || p.samples != samples || !p.resolveFbo) {
        p = PostTargets{};
        p.width = w;
        p.height = h;
        p.samples = samples;
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        p.resolveFbo = Framebuffer(id);
        p.resolveColor = Texture(NewTexture());
        p.resolveDepth = Texture(NewTexture());
        glBindTexture(GL_TEXTURE_2D, p.resolveColor.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (GLenum k : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, k, GL_LINEAR);
        for (GLenum k : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, k, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, p.resolveDepth.get());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        for (GLenum k : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, k, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, p.resolveFbo.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.resolveColor.get(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, p.resolveDepth.get(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        if (p.samples > 0) {
            glGenFramebuffers(1, &id);
            p.msaaFbo = Framebuffer(id);
            glGenRenderbuffers(1, &id);
            p.msaaColor = Renderbuffer(id);
            glGenRenderbuffers(1, &id);
            p.msaaDepth = Renderbuffer(id);
            glBindRenderbuffer(GL_RENDERBUFFER, p.msaaColor.get());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, p.samples, GL_RGBA8, w, h);
            glBindRenderbuffer(GL_RENDERBUFFER, p.msaaDepth.get());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, p.samples, GL_DEPTH_COMPONENT24, w, h);
            glBindFramebuffer(GL_FRAMEBUFFER, p.msaaFbo.get());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      p.msaaColor.get());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      p.msaaDepth.get());
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, PostFramebuffer());
    return true;
}

GLuint Renderer::Impl::PostFramebuffer() const {
    return post.samples > 0 ? post.msaaFbo.get() : post.resolveFbo.get();
}

void Renderer::Impl::PreparePostVariants(const PostEffects& effects, const View& view) {
    // A software renderer builds the code for a program with its textures and targets on the first draw
    // that uses them, a dozen milliseconds for the last pass with bloom and depth of field. Those are
    // switched on by a teleport or a glide, in the middle of play, so they are drawn once here, on the
    // first picture, which the real last pass then covers whole. They are no part of that picture, so its
    // figures leave them out.
    if (postVariantsReady) return;
    postVariantsReady = true;
    if (effects.bloom && effects.depthOfField) return;
    PostEffects all = effects;
    all.bloom = true;
    all.depthOfField = true;
    const FrameStats picture = stats;
    FinishPost(all, view);
    stats = picture;
}

void Renderer::Impl::FinishPost(const PostEffects& effects, const View& view) {
    PostTargets& p = post;
    const int w = p.width, h = p.height;
    if (p.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, p.msaaFbo.get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, p.resolveFbo.get());
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (effects.depthOfField) glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    GLuint emptyVao = 0;
    glGenVertexArrays(1, &emptyVao);
    glBindVertexArray(emptyVao);

    Program& down = shaders.Get("PostDown", kLinearOut);  // "linear out": the bytes pass as they come
    Program& blur = shaders.Get("PostBlur", kLinearOut);
    auto focus = [&](Program& program) {
        glUniform4f(program.Location("u_Focus"), effects.focusDistance, std::max(0.01f, effects.focusRange),
                    glm::clamp(effects.maxBlur, 0.0f, 1.0f), 0.0f);
        glUniform2f(program.Location("u_Clip"), view.nearClip, view.farClip);
    };
    auto downsample = [&](GLuint source, GpuTarget& into, float threshold, bool weighByBlur) {
        Bind(into);
        Program& program = weighByBlur ? shaders.Get("PostDown", kLinearOut | kDepthOfField) : down;
        glUseProgram(program.id());
        glUniform1f(program.Location("u_Threshold"), threshold);
        glUniform1i(program.Location("u_Source"), 0);
        glUniform1i(program.Location("u_Depth"), 1);
        focus(program);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, p.resolveDepth.get());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    };
    auto blurPair = [&](GpuTarget& a, GpuTarget& b) {
        glUseProgram(blur.id());
        Bind(b);
        glUniform2f(blur.Location("u_Step"), 1.0f / float(a.width), 0.0f);
        glBindTexture(GL_TEXTURE_2D, a.color.get());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Bind(a);
        glUniform2f(blur.Location("u_Step"), 0.0f, 1.0f / float(b.height));
        glBindTexture(GL_TEXTURE_2D, b.color.get());
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.drawCalls += 2;
    };
    // Bloom: the bright parts, halved three times and blurred at an eighth of the size, so that the glow
    // reaches well beyond what shines.
    if (effects.bloom) {
        Ensure(p.bloomHalf, w / 2, h / 2);
        Ensure(p.bloomQuarter, w / 4, h / 4);
        Ensure(p.bloomA, w / 8, h / 8);
        Ensure(p.bloomB, w / 8, h / 8);
        downsample(p.resolveColor.get(), p.bloomHalf, effects.bloomThreshold, false);
        downsample(p.bloomHalf.color.get(), p.bloomQuarter, 0.0f, false);
        downsample(p.bloomQuarter.color.get(), p.bloomA, 0.0f, false);
        blurPair(p.bloomA, p.bloomB);
    }
    if (effects.depthOfField) {
        Ensure(p.half, w / 2, h / 2);
        Ensure(p.quarterA, w / 4, h / 4);
        Ensure(p.quarterB, w / 4, h / 4);
        downsample(p.resolveColor.get(), p.half, 0.0f, true);
        downsample(p.half.color.get(), p.quarterA, 0.0f, false);
        blurPair(p.quarterA, p.quarterB);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    auto compose = [&](std::uint32_t variant) {
        Program& composite = shaders.Get("PostComposite", kLinearOut | variant);
        glUseProgram(composite.id());
        auto bindUnit = [&](const char* name, int unit, GLuint texture) {
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, texture ? texture : cache.white());
            glUniform1i(composite.Location(name), unit);
        };
        bindUnit("u_Scene", 0, p.resolveColor.get());
        bindUnit("u_Bloom", 1, effects.bloom ? p.bloomA.color.get() : 0);
        bindUnit("u_Blurred", 2, effects.depthOfField ? p.quarterA.color.get() : 0);
        bindUnit("u_Depth", 3, effects.depthOfField ? p.resolveDepth.get() : 0);
        glActiveTexture(GL_TEXTURE0);
        glUniform1f(composite.Location("u_BloomIntensity"), effects.bloomIntensity);
        const Vec3 tint = effects.bloomTint();
        glUniform3f(composite.Location("u_BloomTint"), tint.x, tint.y, tint.z);
        focus(composite);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        stats.triangles += 1;
    };
    const std::uint32_t used = (effects.bloom ? kBloom : 0u) | (effects.depthOfField ? kDepthOfField : 0u);
    if (edgeFilter) {
        // Smoothing edges is most of this pass's work, yet few pixels lie on an edge, and a software
        // renderer runs every branch on every pixel. So the picture is composed whole without it, marking
        // in the screen's depth the pixels on an edge; the smoothing pass then lies behind the mark
        // everywhere else, and the early depth test skips whole blocks of pixels with no edge in them.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        compose(used | kEdgeMask);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_FALSE);
        compose(used | kEdgeSmoothing);
        glDepthFunc(GL_LEQUAL);
    } else {
        compose(used);
    }

    glBindVertexArray(0);
    glDeleteVertexArrays(1, &emptyVao);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
