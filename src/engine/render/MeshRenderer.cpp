/*
 * Handles the materials, world bounds and bone bindings of mesh renderers. Materials start shared;
 * `OwnMaterial` clones a slot on first request and flags it in `owned_`, which the copy
 * constructor reads to clone just those slots again. Bounds are worked out afresh on each call
 * from the mesh's own box and a world matrix. `BindToCurrentPose` fills `bindPoses` in the order
 * of `bones`, so it has to run again when that list changes.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

RendererBase::RendererBase(const RendererBase& other)
    : Component(other), materials(other.materials), castsShadow(other.castsShadow), owned_(other.owned_) {
    // A copied object gets copies of the private materials, or tinting one would tint both.
    for (std::size_t i = 0; i < materials.size() && i < owned_.size(); ++i)
        if (owned_[i] && materials[i]) materials[i] = materials[i]->Clone();
}

Material& RendererBase::OwnMaterial(std::size_t index) {
    if (index >= materials.size() || !materials[index])
        throw Error("renderer on '" + object().path() + "' has no material " + std::to_string(index));
    // A slot past the end of `owned_` counts as shared, so the flags grow only when a slot is
    // first asked for.
    if (owned_.size() <= index) owned_.resize(index + 1, false);
    if (!owned_[index]) {
        materials[index] = materials[index]->Clone();
        owned_[index] = true;
    }
    return *materials[index];
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) {
    materials.push_back(std::move(mat));
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    return mesh->bounds.Transformed(transform().worldMatrix());
}

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)) {
    materials.push_back(std::move(mat));
}

void SkinnedMeshRenderer::BindToCurrentPose() {
    bindPoses.clear();
    const Mat4 meshToWorld = transform().worldMatrix();
    // The bone's world matrix times this gives `meshToWorld` back, so the pose bound here leaves
    // the mesh unbent.
    for (const Ref<Object>& bone : bones)
        bindPoses.push_back(bone->transform().inverseWorldMatrix() * meshToWorld);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const Object& space = root ? *root : object();
    Bounds b = mesh->bounds;
    // The padding goes on before the transform: 0.5 under a root scaled by 2 becomes 1 world unit.
    b.min -= Vec3(boundsPadding);
    b.max += Vec3(boundsPadding);
    return b.Transformed(space.transform().worldMatrix());
}

void SkinnedMeshRenderer::Remap(const CloneMap& map) {
    for (Ref<Object>& bone : bones)
        if (bone) bone = Ref<Object>(map.Map(bone.get()));
    if (root) root = Ref<Object>(map.Map(root.get()));
}

}  // namespace engine
