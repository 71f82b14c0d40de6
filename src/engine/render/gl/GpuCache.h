#pragma once
/// The GPU copies of meshes, images and render textures, made on first use and refreshed when the
/// source's version changes. Copies of sources that no longer exist are let go by `Sweep`.

#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct GpuMesh {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    std::uint64_t version = 0;
    GLsizei indexCount = 0;
    /// Counts the meshes in the order they were first drawn: draws sort by it, never by an address.
    std::uint32_t serial = 0;
};

/// Points the bound vertex array at the mesh's copy: every attribute and the indices, or with `posed` all
/// but the positions and normals, which a skinned mesh posed on the CPU brings from a buffer of its own.
void PointMeshAttributes(const GpuMesh& mesh, bool posed);

/// A picture one can draw into and then sample, with depth. An sRGB one stores linear light as sRGB and
/// gives it back linear; a plain one keeps the bytes it is given.
struct GpuTarget {
    Framebuffer fbo;
    Texture color;
    Renderbuffer depth;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;

    void Create(int w, int h, bool srgb = true);
};

class GpuCache {
  public:
    GpuCache();
    GpuMesh& Mesh(const std::shared_ptr<engine::Mesh>& mesh);
    /// `colour`: decode sRGB when sampled (material pictures); else the bytes as they are (interface, data).
    GLuint Image(const std::shared_ptr<engine::Image>& image, bool colour);
    GpuTarget& Target(const std::shared_ptr<RenderTexture>& target);
    /// Whether the target has a GPU picture of its current size already.
    bool HasTarget(const std::shared_ptr<RenderTexture>& target) const;
    GLuint white() const { return white_.get(); }
    /// Drops copies whose sources are gone.
    void Sweep();

  private:
    template <class Source, class Gpu>
    struct Entry {
        std::weak_ptr<Source> source;
        Gpu gpu;
    };
    struct GpuImage {
        Texture texture;
        std::uint64_t version = 0;
    };
    std::unordered_map<const engine::Mesh*, Entry<engine::Mesh, GpuMesh>> meshes_;
    std::unordered_map<const engine::Image*, Entry<engine::Image, GpuImage>> colourImages_;
    std::unordered_map<const engine::Image*, Entry<engine::Image, GpuImage>> rawImages_;
    std::unordered_map<const RenderTexture*, Entry<RenderTexture, GpuTarget>> targets_;
    Texture white_;
    std::uint32_t meshSerials_ = 0;
};

}  // namespace engine::gl
