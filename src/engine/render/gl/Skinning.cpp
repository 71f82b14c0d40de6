// Skinned meshes are posed here, on the game's thread, once a frame, and drawn as plain meshes by every
// view that shows them. A software renderer runs vertex stages on this thread as well, and a vertex stage
// that picks four bones' matrices out of an array gathers them value by value: the girl cost about 1.6 ms
// a view that way, where posing her here takes a small part of that for all views together.

#include <algorithm>

#include "engine/render/gl/RendererImpl.h"

namespace engine::gl {

namespace {

// A skinned vertex in world space: the bones' blend of matrices, with the normal kept square to the
// surface under a stretch (divided by the squared axis lengths, as the plain meshes' vertex stage does).
void PoseVertices(const Mesh& mesh, const Mat4* bones, std::size_t boneCount, std::vector<PosedVertex>& out) {
    const std::size_t count = mesh.positions.size();
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Mat4 m(0.0f);
        for (int k = 0; k < 4; ++k) {
            const float w = mesh.boneWeights[i][k];
            const int b = mesh.boneIndices[i][k];
            if (w != 0.0f && b >= 0 && std::size_t(b) < boneCount) m += bones[b] * w;
        }
        const Vec3 stretch{glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                           glm::dot(Vec3(m[2]), Vec3(m[2]))};
        const Vec3 n = mesh.normals.empty() ? kUp : mesh.normals[i];
        out[i].position = Vec3(m * Vec4(mesh.positions[i], 1.0f));
        out[i].normal = glm::mat3(m) * (n / glm::max(stretch, Vec3(1e-12f)));
    }
}

}  // namespace

PosedMesh& Renderer::Impl::Posed(const DrawItem& item) {
    const SkinnedMeshRenderer& skin = *item.skin;
    const std::shared_ptr<Mesh>& mesh = *item.mesh;
    auto found = std::find_if(posedMeshes.begin(), posedMeshes.end(), [&](const PosedMesh& p) {
        return p.renderer == &skin && !p.mesh.owner_before(mesh) && !mesh.owner_before(p.mesh);
    });
    if (found == posedMeshes.end()) {
        found = posedMeshes.emplace(posedMeshes.end());
        found->renderer = &skin;
        found->mesh = mesh;
    }
    PosedMesh& posed = *found;
    // The mesh's copy gives the texture coordinates, colours and indices; a new copy needs new pointers.
    if (!posed.vao || posed.pointedAt != item.gpu->vertices.get() || posed.meshVersion != item.gpu->version) {
        if (!posed.vao) {
            GLuint id = 0;
            glGenVertexArrays(1, &id);
            posed.vao = VertexArray(id);
            posed.vertices = Buffer(NewBuffer());
        }
        glBindVertexArray(posed.vao.get());
        PointMeshAttributes(*item.gpu, true);
        glBindBuffer(GL_ARRAY_BUFFER, posed.vertices.get());
        for (GLuint loc : {kPosition, kNormal}) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(
                loc, 3, GL_FLOAT, GL_FALSE, sizeof(PosedVertex),
                reinterpret_cast<const void*>(loc == kPosition ? offsetof(PosedVertex, position)
                                                               : offsetof(PosedVertex, normal)));
        }
        posed.pointedAt = item.gpu->vertices.get();
        posed.meshVersion = item.gpu->version;
        posed.frame = 0;
    }
    if (posed.frame != frameCount + 1) {
        Mat4 bones[SkinnedMeshRenderer::kMaxBones];
        const std::size_t count = std::min(skin.bones.size(), SkinnedMeshRenderer::kMaxBones);
        for (std::size_t b = 0; b < count; ++b) {
            const Mat4 bind = b < skin.bindPoses.size() ? skin.bindPoses[b] : Mat4(1.0f);
            bones[b] = skin.bones[b] ? PoseOf(*skin.bones[b]) * bind : item.model;
        }
        PoseVertices(*mesh, bones, count, posing);
        glBindBuffer(GL_ARRAY_BUFFER, posed.vertices.get());
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(posing.size() * sizeof(PosedVertex)), posing.data(),
                     GL_STREAM_DRAW);
        posed.frame = frameCount + 1;
    }
    return posed;
}

void Renderer::Impl::DrawSkinned(const DrawItem& item) {
    const PosedMesh& posed = Posed(item);
    glBindVertexArray(posed.vao.get());
    for (GLuint c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(kInstanceMatrix + c);
        glVertexAttrib4f(kInstanceMatrix + c, c == 0, c == 1, c == 2, c == 3);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(item.range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t(item.range.firstIndex) * 4));
}

void Renderer::Impl::ForgetPosedMeshes() {
    // Called with the caches' sweep: what was not posed since the last one belongs to a renderer no view
    // shows now, or is gone.
    std::erase_if(posedMeshes, [&](const PosedMesh& p) {
        return p.mesh.expired() || p.frame + kSweepEvery <= frameCount;
    });
}

}  // namespace engine::gl
