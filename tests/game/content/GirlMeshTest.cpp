#include "content/figures/GirlMesh.h"

#include <gtest/gtest.h>

#include "content/figures/Girl.h"
#include "engine/scene/Scene.h"

namespace content {

using namespace engine;
namespace {

// A coarse grid keeps the test quick; the shape and weights are the same as at the fine one.
constexpr float kCoarse = 0.03f;

std::size_t Nearest(const SkinnedMeshData& m, Vec3 p) {
    std::size_t best = 0;
    for (std::size_t v = 1; v < m.positions.size(); ++v)
        if (SquareDistance(m.positions[v], p) < SquareDistance(m.positions[best], p)) best = v;
    return best;
}

std::string MainBone(const SkinnedMeshData& m, std::size_t v) {
    int best = 0;
    for (int k = 1; k < 4; ++k)
        if (m.boneWeights[v][k] > m.boneWeights[v][best]) best = k;
    return m.boneNames[m.boneIndices[v][static_cast<std::size_t>(best)]];
}

TEST(GirlMesh, IsOneClosedFigureFittedToTheRig) {
    const SkinnedMeshData m = BuildGirlMesh(kCoarse);
    const std::size_t n = m.positions.size();
    ASSERT_GT(n, 500u);
    ASSERT_EQ(m.normals.size(), n);
    ASSERT_EQ(m.colors.size(), n);
    ASSERT_EQ(m.boneIndices.size(), n);
    ASSERT_EQ(m.boneWeights.size(), n);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.boneNames.size(), GirlRig().bones.size());
    for (std::uint32_t i : m.indices) ASSERT_LT(i, n);

    float low = 1e9f, high = -1e9f;
    for (std::size_t v = 0; v < n; ++v) {
        low = std::min(low, m.positions[v].y);
        high = std::max(high, m.positions[v].y);
        const Vec4 w = m.boneWeights[v];
        ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f) << v;
        for (auto b : m.boneIndices[v]) ASSERT_LT(b, m.boneNames.size());
    }
    EXPECT_NEAR(low, 0.0f, 0.01f) << "she stands on her pivot";
    EXPECT_NEAR(high, 1.45f, 0.04f);

    // Wound outward: the enclosed volume comes out positive, and of a child's size.
    float volume = 0.0f;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    EXPECT_GT(volume, 0.01f);
    EXPECT_LT(volume, 0.08f);

    // At rest the skinning matrices change nothing.
    World world;
    Object& root = world.Create("Girl");
    BuildBones(root, GirlRig());
    for (std::size_t v = 0; v < n; v += 97) {
        Vec3 skinned(0);
        for (int k = 0; k < 4; ++k) {
            const std::size_t b = m.boneIndices[v][static_cast<std::size_t>(k)];
            const Mat4 skin = root.Find(m.bonePaths[b]).transform().worldMatrix() * m.bindPoses[b];
            skinned += Vec3(skin * Vec4(m.positions[v], 1.0f)) * m.boneWeights[v][k];
        }
        ASSERT_LT(glm::distance(skinned, m.positions[v]), 1e-4f) << v;
    }
}

TEST(GirlMesh, PartsFollowTheirBonesAndWearTheirColours) {
    const SkinnedMeshData m = BuildGirlMesh(kCoarse);
    const Vec3 dress{0xE8 / 255.0f, 0x50 / 255.0f, 0x4F / 255.0f};
    const RigSpec& rig = GirlRig();
    struct Probe {
        Vec3 at;
        const char* bone;
        bool isDress;
    } probes[] = {
        {{0, 0.6f, 0.2f}, "Bip001 Skirt F", true},  // the hem swings with its panel
        {{0, 0.6f, -0.2f}, "Bip001 Skirt B", true},
        {rig.RestPosition("Bip001 L Hand") + Vec3(-0.03f, -0.06f, 0), "Bip001 L Hand", false},
        {rig.RestPosition("Bip001 R Calf") + Vec3(0, -0.15f, 0.04f), "Bip001 R Calf", false},
        {{0, 0.92f, -0.2f}, "Bip001 Hair3", false},  // the far end of her hair, down her back
    };
    for (const Probe& p : probes) {
        const std::size_t v = Nearest(m, p.at);
        EXPECT_EQ(MainBone(m, v), p.bone) << p.bone;
        // The dress is painted lighter and darker along its pleats, but stays its coral.
        EXPECT_EQ(glm::distance(Vec3(m.colors[v]), dress) < 0.15f, p.isDress) << p.bone;
    }
    // Dark hair on top of her head.
    const std::size_t top = Nearest(m, {0, 1.6f, 0});
    EXPECT_LT(m.colors[top].x + m.colors[top].y + m.colors[top].z, 0.75f);
}

/// The nearest triangle a ray meets (its first index), or -1.
int FirstHit(const SkinnedMeshData& m, Vec3 from, Vec3 direction) {
    float nearest = 1e9f;
    int found = -1;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]];
        const Vec3 e1 = m.positions[m.indices[t + 1]] - a, e2 = m.positions[m.indices[t + 2]] - a;
        const Vec3 p = glm::cross(direction, e2);
        const float det = glm::dot(e1, p);
        if (std::fabs(det) < 1e-12f) continue;
        const Vec3 s = from - a;
        const float u = glm::dot(s, p) / det;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(direction, q) / det;
        const float along = glm::dot(e2, q) / det;
        if (u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < nearest) {
            nearest = along;
            found = static_cast<int>(t);
        }
    }
    return found;
}

// The skirt is a thin shell; on a grid as coarse as the hub's it must still be whole, or her legs and the
// lining show through it as bright pinholes.
TEST(GirlMesh, SkirtIsWholeOnTheHubGrids) {
    // What a pinhole shows: her legs, or the lining of the skirt's far side. The outside itself is
    // painted in shades of its coral along the pleats, and pale at the hem.
    const Vec3 lining{0xB8 / 255.0f, 0x3A / 255.0f, 0x3E / 255.0f};
    const Vec3 skin{0xF8 / 255.0f, 0xD8 / 255.0f, 0xC4 / 255.0f};
    for (float cell : {0.03f, 0.05f}) {  // her own grid and the lighter one of the small pictures
        const SkinnedMeshData m = BuildGirlMesh(cell);
        int looks = 0, through = 0;
        for (float side : {1.0f, -1.0f})          // from behind and from the front
            for (int row = 0; row < 28; ++row) {  // from above the hem to below the end of her hair
                const float y = 0.5f + 0.01f * static_cast<float>(row);
                // Inside the bell's outline at this height, clear of the arms.
                const float down = (0.85f - y) / 0.41f;
                const float reach = 0.7f * (0.074f + 0.161f * std::pow(down, 1.35f));
                for (float x = -reach; x <= reach; x += 0.008f) {
                    ++looks;
                    const int t = FirstHit(m, {x, y, -side}, {0, 0, side});
                    if (t < 0) {
                        ++through;
                        continue;
                    }
                    const Vec3 seen{m.colors[m.indices[t]]};
                    if (glm::distance(seen, lining) < 0.03f || glm::distance(seen, skin) < 0.03f) ++through;
                }
            }
        EXPECT_GT(looks, 500) << cell;
        EXPECT_EQ(through, 0) << "lines of sight through the skirt at a grid of " << cell;
    }
}

}  // namespace
}  // namespace content
