#pragma once
/// Components that put a mesh on the screen.
///
/// A `MeshRenderer` draws its object's mesh with one material per sub-mesh. Materials are shared; call
/// `OwnMaterial` to give this renderer a private copy (a clone of the object then copies it again).
/// A `SkinnedMeshRenderer` bends a mesh that carries bone weights by the world poses of its bone objects,
/// which the skeleton animation moves; `bindPoses[i]` takes a mesh point into bone i's own space.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {

/// What both kinds of renderer share: materials and the blob shadow switch.
class RendererBase : public Component {
  public:
    std::vector<std::shared_ptr<Material>> materials;
    /// Draw a soft dark disc on the ground under this renderer's bounds.
    bool castsShadow = false;

    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    /// This renderer's own copy of material slot `index`, made on first call.
    Material& OwnMaterial(std::size_t index = 0);

  protected:
    RendererBase() = default;
    RendererBase(const RendererBase& other);

  private:
    std::vector<bool> owned_;
};

class MeshRenderer final : public RendererBase {
    ENGINE_COMPONENT(MeshRenderer)
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat);

    std::shared_ptr<Mesh> mesh;

    /// The mesh's bounds in world space, at the current pose.
    Bounds WorldBounds() const;
};

class SkinnedMeshRenderer final : public RendererBase {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
  public:
    /// Bones past this many are not drawn (they keep the renderer's own pose).
    static constexpr std::size_t kMaxBones = 48;

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat);

    std::shared_ptr<Mesh> mesh;
    std::vector<Ref<Object>> bones;
    std::vector<Mat4> bindPoses;
    /// The object whose space the bounds are given in (its own object when unset).
    Ref<Object> root;
    /// How far a pose may bend the mesh out of its resting bounds, in the root's units.
    float boundsPadding = 0.5f;

    /// Bind poses taken from the bones where they stand now, relative to this renderer's object.
    void BindToCurrentPose();
    Bounds WorldBounds() const;
    void Remap(const CloneMap& map) override;
};

}  // namespace engine
