// The walk that finds what a frame draws, and the poses each step records of it for drawing between steps.

#include <typeinfo>
#include <unordered_map>

#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

/// What the renderer wants of a component, by its exact class (they are all final): one look-up in a
/// table learned as classes turn up, where a chain of casts per component was most of a step's cost.
enum class Role : std::uint8_t { None, Mesh, Skinned, Camera, Light, Water, Blob, Sky };

Role LookUpRole(const Component& c) {
    static std::unordered_map<const std::type_info*, Role> known;
    const std::type_info* type = &typeid(c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    Role role = Role::None;
    if (dynamic_cast<const MeshRenderer*>(&c))
        role = Role::Mesh;
    else if (dynamic_cast<const SkinnedMeshRenderer*>(&c))
        role = Role::Skinned;
    else if (dynamic_cast<const Camera*>(&c))
        role = Role::Camera;
    else if (dynamic_cast<const Light*>(&c))
        role = Role::Light;
    else if (dynamic_cast<const WaterSurface*>(&c))
        role = Role::Water;
    else if (dynamic_cast<const BlobShadow*>(&c))
        role = Role::Blob;
    else if (dynamic_cast<const Sky*>(&c))
        role = Role::Sky;
    known.emplace(type, role);
    return role;
}

// A component's class never changes, so its role is looked up once and kept on it.
Role RoleOf(const Component& c) {
    if (c.renderRole == 0xFF) c.renderRole = static_cast<std::uint8_t>(LookUpRole(c));
    return static_cast<Role>(c.renderRole);
}

void Walk(const Object& o, SceneContents& s) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (const auto& c : o.components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        switch (RoleOf(*comp)) {
            case Role::None:
                break;
            case Role::Mesh:
                s.meshes.push_back(static_cast<MeshRenderer*>(comp));
                break;
            case Role::Skinned:
                s.skinned.push_back(static_cast<SkinnedMeshRenderer*>(comp));
                break;
            case Role::Camera:
                s.cameras.push_back(static_cast<Camera*>(comp));
                break;
            case Role::Light:
                s.lights.push_back(static_cast<Light*>(comp));
                break;
            case Role::Water:
                s.waters.push_back(static_cast<WaterSurface*>(comp));
                break;
            case Role::Blob:
                s.blobs.push_back(static_cast<BlobShadow*>(comp));
                break;
            case Role::Sky:
                if (!s.sky) s.sky = static_cast<Sky*>(comp);
                break;
        }
    }
    for (const Object* child : o.children()) Walk(*child, s);
}

}  // namespace

void Renderer::Impl::Gather() {
    // The walk touches every object: it is skipped while the scene stands as it was at the last one.
    if (gathered && gatheredVersion == world.sceneVersion()) return;
    gathered = true;
    gatheredVersion = world.sceneVersion();
    scene.Clear();
    for (const Object* root : world.roots()) Walk(*root, scene);

    // Destroying or hiding anything changes the scene's version, so the list holds until the next walk.
    captureTargets.clear();
    auto add = [&](const Object& o) { captureTargets.push_back({o.id(), &o.transform()}); };
    for (auto* m : scene.meshes) add(m->object());
    for (auto* k : scene.skinned) {
        add(k->object());
        for (const Ref<Object>& bone : k->bones)
            if (bone) add(*bone);
        if (k->root) add(*k->root);
    }
    for (auto* c : scene.cameras) add(c->object());
    for (auto* w : scene.waters) add(w->object());
    for (auto* b : scene.blobs) add(b->object());
}

void Renderer::Impl::CaptureStep() {
    Gather();
    // The same list as the last capture's, while the scene keeps its version: the history goes down the
    // captures of that step itself and reads only the transforms written since.
    const bool sameList = captured && capturedList == gatheredVersion;
    if (!sameList || !poses.CaptureAgain(world)) {
        poses.BeginStep();
        for (const CaptureTarget& t : captureTargets) poses.Capture(t.id, *t.transform);
    }
    captured = true;
    capturedList = gatheredVersion;
    for (auto& pass : passes) pass->CaptureStep();
}

Mat4 Renderer::Impl::PoseOf(const Object& o) const {
    return poses.At(o.id(), alpha, o.transform().worldMatrix());
}

}  // namespace engine::gl
