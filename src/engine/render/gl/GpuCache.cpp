/*
 * Copies meshes, images and render textures to the GL when a draw first asks for them, and again
 * when the version stored with a copy differs from the source's. Entries are found by the source's
 * address and then checked against a weak pointer, because a new object may be allocated where a
 * dead one lay. The upload helpers change the bound buffers, textures and framebuffer, so a caller
 * binds what it draws with after asking for a copy. Everything here, the sweep included, needs the
 * GL context to be current.
 */
#include "engine/render/gl/GpuCache.h"

#include <cstring>
#include <vector>

#include "engine/render/gl/Shaders.h"
#include "engine/scene/Error.h"

namespace engine::gl {

namespace {

// One interleaved vertex. Skinned meshes keep their bones on this side: they are posed before drawing.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    // Bytes keep the vertex at 36 in all: 12 for the position, 12 for the normal, 8 for the uv and
    // 4 here.
    std::uint8_t color[4];
};

// Packs the mesh's separate arrays into one buffer. The loop indexes each optional array by the
// position's index, so each must be empty or at least as long as the positions. The version is
// stored last, so a mesh that throws in validation is not taken for uploaded.
void Upload(const engine::Mesh& m, GpuMesh& g) {
    m.Validate();
    std::vector<PackedVertex> packed(m.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        PackedVertex& v = packed[i];
        std::memcpy(v.position, &m.positions[i], sizeof v.position);
        const Vec3 n = m.normals.empty() ? kUp : m.normals[i];
        std::memcpy(v.normal, &n, sizeof v.normal);
        const Vec2 uv = m.uvs.empty() ? Vec2{0} : m.uvs[i];
        std::memcpy(v.uv, &uv, sizeof v.uv);
        const Vec4 c = m.colors.empty() ? Vec4(1.0f) : m.colors[i];
        for (int k = 0; k < 4; ++k) v.color[k] = UnitByte(c[k]);
    }
    // The GL names are made once; a later version of the mesh only replaces the storage behind
    // them.
    if (!g.vao) {
        GLuint id = 0;
        glGenVertexArrays(1, &id);
        g.vao = VertexArray(id);
        g.vertices = Buffer(NewBuffer());
        g.indices = Buffer(NewBuffer());
    }
    // The index buffer binding belongs to the bound vertex array, so the array is bound first, and
    // unbound at the end so that later index bindings cannot change this mesh.
    glBindVertexArray(g.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    PointMeshAttributes(g, false);
    glBindVertexArray(0);
    g.indexCount = GLsizei(m.indices.size());
    g.version = m.version;
}

// Fills level 0 of the texture and sets its sampling. A 64 by 32 picture needs 8192 bytes as RGBA
// and 2048 as coverage; fewer throws before the texture is touched.
void UploadImage(engine::Image& img, bool colour, GLuint texture) {
    img.EnsurePixels();
    const std::size_t channels = img.coverage ? 1 : 4;
    if (img.width <= 0 || img.height <= 0 ||
        img.pixels.size() < std::size_t(img.width) * std::size_t(img.height) * channels)
        throw Error("image '" + img.name + "' has no pixels to upload");
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. With the GL's default alignment of 4, a coverage row 5 pixels wide
    // would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (img.coverage) {
        // One channel, read back as white with it for alpha: what the same picture in RGBA would give.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, img.width, img.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     img.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        // With the sRGB format the GL decodes the colour channels at sampling and leaves alpha as
        // it is; linear data must not go through that.
        const GLenum format = colour && !img.linearData ? GL_SRGB8_ALPHA8 : GL_RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.pixels.data());
    }
    const GLint wrap = img.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = img.linearFiltering ? GL_LINEAR : GL_NEAREST;
    // The nearest mip level, blended within it: trilinear costs a software renderer dearly for little.
    const GLint min =
        img.mipmaps ? (img.linearFiltering ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST) : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    // A mipmap filter on a texture without a full chain makes it incomplete, so pictures without
    // mipmaps use the magnifying filter here too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    if (img.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    img.ReleasePixels();  // the driver holds its own copy now
}

}  // namespace

// Needs the target vertex array bound already: it records the index buffer, and for each attribute
// the array buffer bound at that moment. With `posed`, the position and normal slots are left
// untouched for the caller to point elsewhere.
void PointMeshAttributes(const GpuMesh& mesh, bool posed) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.get());
    const auto stride = GLsizei(sizeof(PackedVertex));
    auto attribute = [&](GLuint loc, GLint n, GLenum type, GLboolean norm, std::size_t offset) {
        glEnableVertexAttribArray(loc);
        // The pointer argument is a byte offset into the bound buffer: 12 for the normal, 24 for
        // the uv, 32 for the colour.
        glVertexAttribPointer(loc, n, type, norm, stride, reinterpret_cast<const void*>(offset));
    };
    if (!posed) {
        attribute(kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position));
        attribute(kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, normal));
    }
    attribute(kUv, 2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv));
    attribute(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, color));
}

// Makes the GL names on the first call and only new storage on later ones, so the names stay the
// same through a resize. The new framebuffer is left bound, and the pixels are undefined until
// something clears or draws them.
void GpuTarget::Create(int w, int h, bool srgb) {
    width = w;
    height = h;
    if (!fbo) {
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        fbo = Framebuffer(id);
        color = Texture(NewTexture());
        glGenRenderbuffers(1, &id);
        depth = Renderbuffer(id);
    }
    glBindTexture(GL_TEXTURE_2D, color.get());
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The GL's default minifying filter expects mipmaps, which this texture has none of, so it
    // must be replaced before the texture can be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("cannot draw into a texture of " + std::to_string(w) + "×" + std::to_string(h));
}

// One white pixel, bound where a draw has no picture of its own: multiplying by it changes
// nothing.
GpuCache::GpuCache() {
    white_ = Texture(NewTexture());
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The reference stays valid while other meshes are added, until a sweep erases the entry.
GpuMesh& GpuCache::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
    auto& entry = meshes_[mesh.get()];
    // The entry holds the control block of the mesh it was made for, so only that mesh shares it.
    if (entry.source.owner_before(mesh) || mesh.owner_before(entry.source)) {
        entry = {mesh, GpuMesh{}};
        // A new version of the same mesh keeps its serial, so its place in the sorting does not
        // jump when it is edited.
        entry.gpu.serial = ++meshSerials_;
    }
    if (entry.gpu.version != mesh->version) Upload(*mesh, entry.gpu);
    return entry.gpu;
}

// The same image may be wanted both decoded and raw, and the texture format differs, so each use
// has its own map and copy. Replacing an entry deletes the old texture through its handle.
GLuint GpuCache::Image(const std::shared_ptr<engine::Image>& image, bool colour) {
    auto& entry = (colour ? colourImages_ : rawImages_)[image.get()];
    if (entry.source.lock() != image) entry = {image, GpuImage{Texture(NewTexture()), 0}};
    if (entry.gpu.version != image->version) {
        UploadImage(*image, colour, entry.gpu.texture.get());
        entry.gpu.version = image->version;
    }
    return entry.gpu.texture.get();
}

GpuTarget& GpuCache::Target(const std::shared_ptr<RenderTexture>& target) {
    auto& entry = targets_[target.get()];
    if (entry.source.lock() != target) entry = {target, GpuTarget{}};
    if (entry.gpu.version != target->version || !entry.gpu.fbo) {
        // A size of zero or less becomes 1, since a framebuffer with an empty attachment is never
        // complete.
        entry.gpu.Create(std::max(1, target->width), std::max(1, target->height));
        entry.gpu.version = target->version;
    }
    return entry.gpu;
}

// Looks up with `find`, so that asking does not create an entry.
bool GpuCache::HasTarget(const std::shared_ptr<RenderTexture>& target) const {
    auto it = targets_.find(target.get());
    return it != targets_.end() && it->second.source.lock() == target && it->second.gpu.fbo &&
           it->second.gpu.version == target->version;
}

// Erasing an entry deletes its GL objects and ends any reference handed out for it, so this runs
// between frames and not while drawing.
void GpuCache::Sweep() {
    auto sweep = [](auto& map) {
        for (auto it = map.begin(); it != map.end();)
            it = it->second.source.expired() ? map.erase(it) : std::next(it);
    };
    sweep(meshes_);
    sweep(colourImages_);
    sweep(rawImages_);
    sweep(targets_);
}

}  // namespace engine::gl
