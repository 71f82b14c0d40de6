// Which meshes a view draws, in what order, and with how few draw calls: culled by the view's frustum
// and layers, opaque ones sorted by program, material and mesh so that identical ones become one
// instanced draw, transparent ones from far to near.

#include <algorithm>

#include "engine/render/Frustum.h"
#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

// A longer run of alike items is split: 2500 become draws of 1024, 1024 and 452.
constexpr std::size_t kMaxInstancesPerDraw = 1024;

// Two items may share an instanced draw only if nothing but their model matrix differs, since
// uniforms, textures and index range are set once per draw. Meshes are compared by the object
// pointed to, not by which shared_ptr the item refers to. A skinned item matches nothing, so it is
// drawn alone.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.program == b.program && a.material == b.material && a.mesh->get() == b.mesh->get() &&
           a.range.firstIndex == b.range.firstIndex && a.range.indexCount == b.range.indexCount && !a.skin &&
           !b.skin;
}

void SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that cover builds up in the target: 0.5 laid over 0.5
            // gives 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
}

// A matrix attribute takes four consecutive vec4 slots, each advancing once per instance. The
// offset is in bytes and selects the batch's first matrix: for the fourth item it is 192, with
// columns at 192, 208, 224 and 240. The mesh's vertex array and the instance buffer must both be
// bound, because the pointer call records the buffer in the array.
void PointInstances(GLintptr offset) {
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kInstanceMatrix + i);
        glVertexAttribPointer(kInstanceMatrix + i, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(offset + GLintptr(i * sizeof(Vec4))));
        glVertexAttribDivisor(kInstanceMatrix + i, 1);
    }
}

}  // namespace

// Rebuilds both lists for one view, one item per submesh that has a material. Items point at the
// renderers' mesh pointers and at MaterialState entries, so the lists hold only while those stay
// in place; sorting and drawing must follow before they change.
void Renderer::Impl::CollectItems(const View& view) {
    opaque.clear();
    transparent.clear();
    Frustum frustum(view.viewProjection);
    if (view.variant & kClipPlane) frustum.AddPlane(view.clipPlane);  // wholly clipped away: never drawn
    const bool small = view.reflection || view.drawingInto;
    auto add = [&](RendererBase& r, const std::shared_ptr<Mesh>& full, const Mat4& model,
                   const Bounds& bounds, const SkinnedMeshRenderer* skin) {
        // Culling still uses the full mesh's bounds, and material i is paired with submesh i of
        // whichever mesh is chosen, so a coarse mesh must keep the same submesh order. This stays
        // a reference because the item stores its address.
        const std::shared_ptr<Mesh>& mesh = small && full->coarse ? full->coarse : full;
        if (mesh->indices.empty() || !view.camera->Sees(r.object().layer)) return;
        if (!frustum.Intersects(bounds)) return;
        const float distance = glm::length(bounds.center() - view.eye);
        // Distance runs to the centre of the bounds, so a large object goes as a whole once its
        // centre is too far, even if its near side is within reach.
        if (view.reflection && distance > view.maxDistance) return;
        for (std::size_t i = 0; i < r.materials.size(); ++i) {
            Material* m = r.materials[i].get();
            if (!m) continue;
            MaterialState& state = StateOf(r.materials[i]);
            // Water is left out of its own mirror picture.
            if (view.reflection && state.water) continue;
            std::uint32_t variant = view.variant & (kLinearOut | kClipPlane);
            // Without a reflection picture for this view, water gets the program variant that does
            // without one.
            if (state.water) variant |= view.reflectionTexture ? 0u : kNoReflection;
            DrawItem item{&ProgramFor(state, variant),
                          m,
                          &state,
                          &mesh,
                          &cache.Mesh(mesh),
                          mesh->subMesh(i),
                          model,
                          distance,
                          skin,
                          Vec4(0),
                          state.water};
            if (m->blend == BlendMode::Opaque) {
                // The program fills the high 32 bits and the material's serial the low ones, so
                // sorting groups by program first and by material within it. Program 3 with serial
                // 7 comes before program 4 with serial 1.
                item.order = std::uint64_t(item.program->id()) << 32 | state.serial;
                item.meshOrder = item.gpu->serial;
                opaque.push_back(item);
            } else {
                item.area = ScreenArea(bounds, view.viewProjection);
                transparent.push_back(item);
            }
        }
    };
    for (MeshRenderer* r : scene.meshes) {
        if (!r->mesh) continue;
        const Mat4 model = PoseOf(r->object());
        add(*r, r->mesh, model, r->mesh->bounds.Transformed(model), nullptr);
    }
    for (SkinnedMeshRenderer* r : scene.skinned) {
        if (!r->mesh) continue;
        // The bounds follow the root when there is one, while the model matrix still comes from
        // the renderer's own object.
        const Object& space = r->root ? *r->root : r->object();
        Bounds b = r->mesh->bounds;
        // Bones can carry vertices outside the mesh's stored bounds. The padding is added before
        // the transform, so it is in the root's local units and scales with it.
        b.min -= Vec3(r->boundsPadding);
        b.max += Vec3(r->boundsPadding);
        add(*r, r->mesh, PoseOf(r->object()), b.Transformed(PoseOf(space)), r);
    }
}

// Returns the index of the first late item, or the list's size if there is none, so the two parts
// can be passed to DrawSolid separately.
std::size_t Renderer::Impl::SortOpaque() {
    // The water lies under everything else and fills most of the picture with the dearest shader of
    // all: drawn last, it is shaded only where nothing stands in front of it.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.late != b.late) return b.late;
        // Not by address: surfaces that meet at one depth show whichever is drawn last, and an order by
        // address would change the picture from run to run.
        if (a.order != b.order) return a.order < b.order;
        if (a.meshOrder != b.meshOrder) return a.meshOrder < b.meshOrder;
        return a.distance < b.distance;  // near first within a batch: fewer hidden pixels shaded
    });
    return std::size_t(
        std::find_if(opaque.begin(), opaque.end(), [](const DrawItem& item) { return item.late; }) -
        opaque.begin());
}

void Renderer::Impl::DrawSolid(const View& view, std::size_t first, std::size_t count) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so the later of two coinciding surfaces shows; the order made by
    // SortOpaque therefore decides the picture.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    DrawItems(view, opaque, first, count);
}

void Renderer::Impl::DrawTransparent(const View& view) {
    // The water's reflection is small and the ripples smear it, so there its glows are laid over all its
    // see-through things instead of among them. Nobody sees a glow there a little brighter for a pane it
    // no longer lies behind, and glows of a kind then go in one call: a door and its rim, a bridge's deck
    // and its edges, no longer take turns.
    const bool glowsLast = view.reflection;
    // The queue outranks everything, so even in a reflection glows come last only within their own
    // queue. The sort is stable: items at equal distance keep the order in which they were
    // collected.
    const auto drawnBefore = [glowsLast](const DrawItem& a, const DrawItem& b) {
        if (a.material->queue != b.material->queue) return a.material->queue < b.material->queue;
        const bool aAdds = a.material->blend == BlendMode::Additive;
        const bool bAdds = b.material->blend == BlendMode::Additive;
        if (glowsLast && aAdds != bAdds) return bAdds;
        return a.distance > b.distance;
    };
    std::stable_sort(transparent.begin(), transparent.end(), drawnBefore);
    // Far to near, but alike ones that the draws between them leave alone go together.
    blended.clear();
    firstOfKind.clear();
    for (std::size_t i = 0; i < transparent.size(); ++i) {
        const DrawItem& item = transparent[i];
        // Items that could share a draw get the same number, and -1 marks a skinned one that can
        // join nobody. For A, B, A the kinds are 0, 1, 0 and firstOfKind holds 0 and 1, the places
        // to compare later items with.
        int kind = -1;
        if (!item.skin) {
            for (std::size_t k = 0; k < firstOfKind.size() && kind < 0; ++k)
                if (SameBatch(transparent[firstOfKind[k]], item)) kind = int(k);
            if (kind < 0) {
                kind = int(firstOfKind.size());
                firstOfKind.push_back(i);
            }
        }
        blended.push_back({kind, item.area, item.material->blend == BlendMode::Additive});
    }
    reordered.clear();
    // The indices refer to blended, which runs parallel to transparent, so transparent must stay
    // untouched until the copy is complete. The swap lets both vectors keep their storage for
    // later calls.
    for (std::size_t i : grouping.Order(blended, kMaxInstancesPerDraw)) reordered.push_back(transparent[i]);
    transparent.swap(reordered);
    glEnable(GL_DEPTH_TEST);
    // Solid things still hide see-through ones, but see-through ones leave no depth and so cannot
    // cut each other out.
    glDepthMask(GL_FALSE);
    DrawItems(view, transparent, 0, transparent.size());
    // Depth clears obey this mask too, so leaving it off would keep a later clear from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws a range of either list in the order given, changing GL state only where neighbouring items
// differ. Only neighbours are merged, so how few calls result depends on the sorting done before.
void Renderer::Impl::DrawItems(const View& view, std::vector<DrawItem>& items, std::size_t first,
                               std::size_t count) {
    if (count == 0) return;
    // All instance matrices of the list go up in one buffer; batches then point into it.
    instanceData.clear();
    // Skinned items put their matrix in as well, so that item i is found at place i - first
    // whatever comes before it.
    for (std::size_t i = first; i < first + count; ++i) instanceData.push_back(items[i].model);
    glBindBuffer(GL_ARRAY_BUFFER, instances.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData.size() * sizeof(Mat4)), instanceData.data(),
                 GL_STREAM_DRAW);

    const Program* boundProgram = nullptr;
    const Material* boundMaterial = nullptr;
    for (std::size_t i = first; i < first + count;) {
        const DrawItem& item = items[i];
        std::size_t n = 1;
        while (i + n < first + count && n < kMaxInstancesPerDraw && SameBatch(item, items[i + n])) ++n;
        if (item.program != boundProgram) {
            glUseProgram(item.program->id());
            boundProgram = item.program;
            // Uniform values belong to a program, so the same material has to be bound again after
            // a switch.
            boundMaterial = nullptr;
        }
        if (item.material != boundMaterial) {
            BindMaterial(*item.program, *item.state, *item.material, view);
            SetBlend(item.material->blend);
            if (item.material->doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            boundMaterial = item.material;
        }
        glBindVertexArray(item.gpu->vao.get());
        if (item.skin) {
            DrawSkinned(item);
        } else {
            // The array buffer binding is not part of a vertex array, so binding the mesh's array
            // does not bring this buffer back.
            glBindBuffer(GL_ARRAY_BUFFER, instances.get());
            PointInstances(GLintptr((i - first) * sizeof(Mat4)));
            // The index offset is in bytes, 4 per index: a range starting at index 300 begins at
            // byte 1200.
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(item.range.indexCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(std::size_t(item.range.firstIndex) * 4),
                                    GLsizei(n));
        }
        ++stats.drawCalls;
        stats.triangles += int(item.range.indexCount / 3 * n);
        i += n;
    }
    // Leaves no mesh's array bound, so that later attribute or index buffer calls cannot alter it.
    glBindVertexArray(0);
}

// States are keyed by address, and a new material may get the address of a destroyed one.
// Comparing ownership rather than the pointer detects this, and also a freshly made entry; without
// it the new material could inherit the old one's programs and values. The owner reference is
// weak, so this cache keeps no material alive.
MaterialState& Renderer::Impl::StateOf(const std::shared_ptr<Material>& material) {
    MaterialState& state = materials[material.get()];
    const bool same = !state.owner.owner_before(material) && !material.owner_before(state.owner);
    // The shader is a plain field: a material may be given another one at any time.
    if (!same || state.shader != material->shader) {
        state.owner = material;
        state.shader = material->shader;
        state.water = state.shader == "Water";
        state.programs.clear();
        state.bindings.clear();
        // Serials rise in the order materials are first met, or met again with another shader,
        // which gives SortOpaque a key that does not depend on addresses.
        state.serial = ++materialSerials;
    }
    return state;
}

// The program's address is kept, so the shader store must not move or drop it while the state
// lives. StateOf empties the list when the shader changes.
Program& Renderer::Impl::ProgramFor(MaterialState& state, std::uint32_t variant) {
    for (const MaterialState::Variant& v : state.programs)
        if (v.variant == variant) return *v.program;
    Program& program = shaders.Get(state.shader, variant);
    state.programs.push_back({variant, &program});
    return program;
}

namespace {

// Resolves names into plain lists in the order of the program's uniforms and samplers;
// ApplyBinding matches them by position, so each uniform and sampler needs an entry even when the
// material has none. A value comes from the material, else from the program's default, else it is
// zero.
void ReadBinding(const Program& program, const Material& material, MaterialState::Binding& binding) {
    binding.program = &program;
    binding.version = material.version();
    binding.values.clear();
    for (const Program::Uniform& u : program.properties()) {
        auto it = material.properties().find(u.name);
        const Material::Property* p =
            it != material.properties().end() ? &it->second : program.Default(u.name);
        Vec4 v = p ? p->value : Vec4(0);
        // Colours become linear here, once per reading; alpha is not a colour and stays as it is.
        if (p && p->kind == Material::Kind::Color) v = Vec4(SrgbToLinear(Vec3(v)), v.w);
        binding.values.push_back(v);
    }
    binding.pictures.clear();
    for (const Program::Sampler& s : program.samplers()) {
        const TextureSource* source = material.Picture(s.name);
        binding.pictures.push_back(source ? *source : TextureSource{});
    }
}

}  // namespace

// For a material without a MaterialState: everything is read again on each call, into one scratch
// binding that the next call overwrites.
void Renderer::Impl::BindMaterial(Program& program, const Material& material, const View& view) {
    ReadBinding(program, material, looseBinding);
    ApplyBinding(program, looseBinding, view);
}

void Renderer::Impl::BindMaterial(const Program& program, MaterialState& state, const Material& material,
                                  const View& view) {
    MaterialState::Binding* binding = nullptr;
    // One material can be drawn with several program variants, for instance clipped in the mirror
    // and plain in the main view, so each program has its own binding.
    for (MaterialState::Binding& b : state.bindings)
        if (b.program == &program) binding = &b;
    if (!binding) binding = &state.bindings.emplace_back();
    // The lookups by name are repeated only for a new binding or after the material's version has
    // changed.
    if (binding->program != &program || binding->version != material.version())
        ReadBinding(program, material, *binding);
    ApplyBinding(program, *binding, view);
}

// The program must already be in use, because the uniform calls write to the current one.
void Renderer::Impl::ApplyBinding(const Program& program, const MaterialState::Binding& binding,
                                  const View& view) {
    const std::vector<Program::Uniform>& uniforms = program.properties();
    for (std::size_t i = 0; i < uniforms.size(); ++i) {
        const Program::Uniform& u = uniforms[i];
        const Vec4 v = binding.values[i];
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            default:
                break;
        }
    }
    const std::vector<Program::Sampler>& samplers = program.samplers();
    for (std::size_t i = 0; i < samplers.size(); ++i) {
        glActiveTexture(GLenum(GL_TEXTURE0 + samplers[i].unit));
        glBindTexture(GL_TEXTURE_2D, TextureFor(binding.pictures[i], samplers[i].name, view));
    }
    // Later code that binds a texture without choosing a unit then works on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

// Looks first at the material's own picture, then at the textures the frame supplies by name, and
// falls back to white, so a sampler is never left with texture 0 by a missing picture.
GLuint Renderer::Impl::TextureFor(const TextureSource& source, const std::string& name, const View& view) {
    if (auto* image = std::get_if<std::shared_ptr<Image>>(&source); image && *image)
        return cache.Image(*image, true);
    if (auto* target = std::get_if<std::shared_ptr<RenderTexture>>(&source); target && *target) {
        // A camera never samples the picture it is drawing (a mirror seeing itself): show white.
        if (target->get() == view.drawingInto) return cache.white();
        return cache.Target(*target).color.get();
    }
    const GLuint frameTexture = FrameTexture(*this, name, view);
    return frameTexture ? frameTexture : cache.white();
}

// Erasing destroys states that collected draw items may still point to, so this must not run
// between CollectItems and the drawing of its lists.
void Renderer::Impl::ForgetMaterials() {
    std::erase_if(materials, [](const auto& entry) { return entry.second.owner.expired(); });
}

// Returns 0 for an unknown name, for a sky name without a sky, and for a view without a
// reflection.
GLuint FrameTexture(Renderer::Impl& r, const std::string& name, const View& view) {
    if (name == "_ReflectionTexture") return view.reflectionTexture;
    if (name == "_CrustTexture") return r.cache.Image(SharedWaterTextures().crust, false);
    if (name == "_NormalTexture") return r.cache.Image(SharedWaterTextures().normals, false);
    if (r.scene.sky && (name == "_SkyTexture" || name == "_CloudTexture")) {
        // The sun's direction matters only when this call triggers the bake; afterwards the same
        // pictures come back even if the sun has turned.
        const SkyTextures& sky = r.scene.sky->Textures(r.towardSun);
        return r.cache.Image(name == "_SkyTexture" ? sky.base : sky.clouds, true);
    }
    return 0;
}

}  // namespace engine::gl
