/*
 * Checks generated shapes, mesh validation and merging, box bounds, and how renderers share or
 * copy materials and bones. Shapes are judged by their geometry: winding, measured size and unit
 * normals. The renderer tests build small worlds and clone objects in them, to show what a copy
 * shares with its original and what it gets for itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Every triangle of a closed convex shape centred on the origin must wind outward.
int InwardTriangles(const Mesh& m) {
    int inward = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                   c = m.positions[m.indices[i + 2]];
        // The order of the operands matters: with b - a first the sign would flip, and correctly
        // wound triangles would count as inward.
        const Vec3 outward = glm::cross(c - a, b - a);
        // The triangle's centre serves as the outward direction, which holds just for convex
        // shapes around the origin. The small tolerance lets triangles without area pass, as their
        // cross product is zero.
        if (glm::dot(outward, (a + b + c) / 3.0f) < -1e-6f) ++inward;
    }
    return inward;
}

TEST(Shapes, AreValidWindOutwardAndHaveTheirSize) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> make;
        // Full extent per axis. The torus of radii 1.0 and 0.1 spans 2 × (1.0 + 0.1) = 2.2 and is
        // 0.2 thick; the capsule's height of 1.4 includes its round ends.
        Vec3 size;
        // False for the torus, whose inner side faces the centre, and for flat shapes, which
        // enclose nothing.
        bool convex;
    };
    const Case cases[] = {
        {"box",
         [] {
             return shapes::Box({1, 2, 3});
         },
         {1, 2, 3},
         true},
        {"sphere", [] { return shapes::Sphere(0.5f); }, {1, 1, 1}, true},
        {"cylinder", [] { return shapes::Cylinder(0.5f, 2.0f); }, {1, 2, 1}, true},
        {"capsule", [] { return shapes::Capsule(0.35f, 1.4f); }, {0.7f, 1.4f, 0.7f}, true},
        {"plane", [] { return shapes::Plane(2, 4, 3); }, {2, 0, 4}, false},
        {"torus", [] { return shapes::Torus(1.0f, 0.1f); }, {2.2f, 2.2f, 0.2f}, false},
        {"rounded panel", [] { return shapes::RoundedPanel(2, 1, 0.2f, 0.1f); }, {2, 1, 0.1f}, true},
        {"quad", [] { return shapes::Quad(2, 1); }, {2, 1, 0}, false},
    };
    for (const Case& c : cases) {
        const auto mesh = c.make();
        EXPECT_NO_THROW(mesh->Validate()) << c.name;
        EXPECT_GT(mesh->triangleCount(), 0u) << c.name;
        const Vec3 size = mesh->bounds.max - mesh->bounds.min;
        // The tolerance allows for flat facets that fall slightly short of the true curve.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.size[k], 0.02f) << c.name << " axis " << k;
        if (c.convex) {
            EXPECT_EQ(InwardTriangles(*mesh), 0) << c.name;
        }
        for (const Vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f) << c.name;
    }
}

TEST(Shapes, FlatFacesLookWhereTheySay) {
    // The glass of a mirror looks along −z; the flat looks up.
    for (const auto& mesh : {shapes::Quad(), shapes::RoundedPanel(1, 1, 0.5f, 0.0f)}) {
        // One triangle is enough to tell the side a flat face looks to; a depth of 0 makes the
        // panel flat too.
        const Vec3 a = mesh->positions[mesh->indices[0]], b = mesh->positions[mesh->indices[1]],
                   c = mesh->positions[mesh->indices[2]];
        EXPECT_LT(glm::cross(c - a, b - a).z, 0.0f);
    }
    const auto plane = shapes::Plane();
    const Vec3 a = plane->positions[plane->indices[0]], b = plane->positions[plane->indices[1]],
               c = plane->positions[plane->indices[2]];
    EXPECT_GT(glm::cross(c - a, b - a).y, 0.0f);
}

TEST(Mesh, ValidateNamesTheMeshAndTheFault) {
    auto mesh = shapes::Box();
    mesh->name = "crate";
    // Three indices are added so that the count stays a multiple of three and the bad index 999 is
    // the fault that gets reported.
    mesh->indices.push_back(999);
    mesh->indices.push_back(0);
    mesh->indices.push_back(1);
    try {
        mesh->Validate();
        FAIL() << "an index past the vertices must be refused";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("crate"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("999"), std::string::npos);
    }
    auto uneven = shapes::Box();
    // One texture coordinate fewer than there are vertices.
    uneven->uvs.pop_back();
    EXPECT_THROW(uneven->Validate(), Error);
}

TEST(Mesh, AppendMovesThePiecesAndKeepsNormalsUnit) {
    auto merged = Mesh::Make("rails");
    const auto rail = shapes::Box({0.1f, 0.1f, 1.0f});
    // Each rail is 1 long and centred on z = 0, 1 and 2, so the last one ends at 2.5.
    for (int i = 0; i < 3; ++i) merged->Append(*rail, glm::translate(Mat4(1.0f), Vec3(0, 0, float(i))));
    EXPECT_EQ(merged->vertexCount(), 3 * rail->vertexCount());
    EXPECT_NEAR(merged->bounds.max.z, 2.5f, 1e-5f);
    // Stretching one axis by 5 would leave slanted normals at the wrong length or angle unless
    // they are corrected. The tint comes after three pieces without colours, so their vertices
    // need a colour filled in too.
    merged->Append(*rail, glm::scale(Mat4(1.0f), Vec3(1, 5, 1)), Vec4(1, 0, 0, 1));
    EXPECT_NO_THROW(merged->Validate());
    EXPECT_EQ(merged->colors.size(), merged->vertexCount()) << "a tinted piece gives every vertex a colour";
    for (const Vec3& n : merged->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

TEST(Bounds, TransformedBoxHoldsTheTurnedCorners) {
    const Bounds unit = Bounds::FromCenterExtents(Vec3(0), Vec3(1));
    const Bounds turned = unit.Transformed(glm::mat4_cast(FromEuler(0, 45, 0)));
    // A corner at x = z = 1 swings onto the x axis at √2, while a turn about y leaves the height
    // at 1.
    EXPECT_NEAR(turned.max.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(turned.max.y, 1.0f, 1e-4f);
}

TEST(Renderers, OwnMaterialIsPrivateAndStaysPrivateInAClone) {
    World world;
    auto shared = Material::Make("Lit");
    Object& a = world.Create("A");
    Object& b = world.Create("B");
    auto& ra = a.Add<MeshRenderer>(shapes::Box(), shared);
    auto& rb = b.Add<MeshRenderer>(shapes::Box(), shared);
    // Asking for the own material gives this renderer a copy before the colour is set, so neither
    // shared nor rb sees the change.
    ra.OwnMaterial().SetColour("_Color", Vec4(1, 0, 0, 1));
    EXPECT_EQ(rb.material(), shared.get()) << "the other renderer keeps the shared one";
    EXPECT_FALSE(shared->Has("_Color"));

    Object& copy = world.Clone(a);
    auto& rc = copy.Get<MeshRenderer>();
    EXPECT_NE(rc.material(), ra.material()) << "tinting the copy must not tint the original";
    EXPECT_EQ(rc.material()->Colour("_Color"), Vec4(1, 0, 0, 1));
    // b did not ask for its own material, so its clone goes on using the shared one.
    EXPECT_EQ(world.Clone(b).Get<MeshRenderer>().material(), shared.get()) << "shared stays shared";
}

TEST(Renderers, SkinnedCloneBendsByItsOwnBones) {
    World world;
    Object& root = world.Create("Figure");
    Object& bone = world.Create("Bone", &root);
    auto& skin = root.Add<SkinnedMeshRenderer>(shapes::Box(), Material::Make("Lit"));
    // Both references point into the tree that is about to be cloned.
    skin.bones = {Ref<Object>(bone)};
    skin.root = Ref<Object>(root);
    skin.BindToCurrentPose();
    Object& copy = world.Clone(root);
    auto& copied = copy.Get<SkinnedMeshRenderer>();
    // The clone must redirect them to the matching objects in the copy; kept as they were, the
    // copy would bend with the original's bones.
    EXPECT_EQ(copied.bones[0].get(), copy.child(0));
    EXPECT_EQ(copied.root.get(), &copy);
}

}  // namespace
}  // namespace engine
