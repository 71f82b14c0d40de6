// The girl: her body on its skeleton, her collider and walking agent, her shadow, the December hat and
// the pivots her wings hang from.

#include "content/figures/Girl.h"
#include "content/figures/GirlMesh.h"
#include "content/hub/HubParts.h"
#include "engine/animation/AnimationController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/NavAgent.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/core/CollisionDetection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::hub {

using namespace engine;

namespace {

const Vec3 kGirlStart{99.5f, 0.0f, 89.0f};
constexpr float kCapsuleHeight = 1.4f;
constexpr float kCapsuleRadius = 0.35f;
constexpr float kAgentSpeed = kGirlRunSpeed;
constexpr float kAgentStoppingDistance = 0.5f;
/// Her shading: a soft rim of sky light round her outline, so she stands out against the bright water and
/// the clouds; the cameras mostly see her from behind, her shade side, where the rim draws her hair's and
/// dress's edges.
constexpr float kGirlRim = 0.55f;
constexpr float kGirlAmbient = 0.62f;
/// The wings hang from between her shoulder blades.
const Vec3 kWingPivotLeft{-0.08f, 1.08f, -0.1f};
const Vec3 kWingPivotRight{0.08f, 1.08f, -0.1f};
/// The tracing grid of her surface: fine enough for a smooth outline at the hub's distances (she is some
/// seventy pixels tall at 720 lines; a finer grid shows no difference there), coarse enough that a
/// software renderer draws her quickly.
constexpr float kGirlCellSize = 0.03f;
/// The grid of her lighter body for the small pictures (the water's and the mirrors'), where she is a few
/// dozen pixels tall.
constexpr float kGirlCoarseCellSize = 0.05f;
/// The twin: how much of her glass one sees, and a brighter rim so that her outline holds on the floor.
constexpr float kTwinOpacity = 0.7f;
constexpr float kTwinRim = 0.6f;
const Vec4 kTwinGlow{0.46f, 0.56f, 0.72f, 1.0f};
/// Where the twin waits while no mirror-world level runs: far off every course, since she still trips
/// switches.
const Vec3 kTwinAway{-400.0f, 0.0f, -400.0f};

/// The figure's mesh as the renderer wants it, built once and shared: the hub is rebuilt by every test
/// and every playtest run, and the body never changes.
std::shared_ptr<Mesh> GirlRenderMesh(const SkinnedMeshData& data) {
    auto mesh = Mesh::Make("girl");
    mesh->positions = data.positions;
    mesh->normals = data.normals;
    // The body's triangles are wound with (b − a) × (c − a) outward; the renderer's outside is the other
    // turn in our left-handed space, so each triangle is read backwards.
    mesh->indices.reserve(data.indices.size());
    for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3)
        mesh->indices.insert(mesh->indices.end(),
                             {data.indices[t], data.indices[t + 2], data.indices[t + 1]});
    mesh->colors.reserve(data.colors.size());
    for (const Vec4& c : data.colors) mesh->colors.emplace_back(SrgbToLinear(Vec3(c)), c.w);
    mesh->boneIndices.reserve(data.boneIndices.size());
    for (const auto& b : data.boneIndices) mesh->boneIndices.emplace_back(b[0], b[1], b[2], b[3]);
    mesh->boneWeights = data.boneWeights;
    mesh->MarkChanged();
    return mesh;
}

struct GirlModel {
    SkinnedMeshData data;
    std::shared_ptr<Mesh> mesh;
};

const GirlModel& SharedGirl() {
    static const GirlModel model = [] {
        GirlModel m{BuildGirlMesh(kGirlCellSize), nullptr};
        m.mesh = GirlRenderMesh(m.data);
        m.mesh->coarse = GirlRenderMesh(BuildGirlMesh(kGirlCoarseCellSize));
        return m;
    }();
    return model;
}

void AddBody(Object& girl, const std::shared_ptr<Material>& material) {
    const GirlModel& model = SharedGirl();
    auto& skin = girl.Add<SkinnedMeshRenderer>(model.mesh, material);
    for (const std::string& path : model.data.bonePaths) skin.bones.emplace_back(&girl.Find(path));
    skin.bindPoses = model.data.bindPoses;
    skin.root = Ref<Object>(&girl);
    girl.Add<AnimationController>(GirlAnimationGraph());
}

/// A soft red cap with a white brim and bobble, leaning back a little, sat on the head bone.
std::shared_ptr<Material> GirlMaterial() {
    auto material = LitMaterial("girl", "#FFFFFF", kGirlRim);
    material->SetNumber("_Ambient", kGirlAmbient);
    return material;
}

/// The twin is the same figure in pale glass: her colours show faintly through a cool tint, lifted toward
/// the white of ice by a glow of their own, so that her dress reads as frosted pink rather than a dimmer red.
std::shared_ptr<Material> TwinMaterial() {
    auto material = LitMaterial("twin", "#D6ECFF", kTwinRim);
    material->SetNumber("_Ambient", kGirlAmbient);
    material->SetColour("_Color", Vec4(0.78f, 0.89f, 1.0f, kTwinOpacity));
    material->SetColour("_EmissionColor", kTwinGlow);
    material->blend = BlendMode::Alpha;
    return material;
}

const Vec3 kHatSeat{0.0f, 0.16f, -0.02f};

Object& AddHat(World& world, Object& head, const char* name) {
    auto hat = Mesh::Make("christmas hat");
    const Vec4 red{SrgbToLinear(Vec3(HexColor("#D8343F"))), 1.0f};
    const Vec4 white{SrgbToLinear(Vec3(HexColor("#FBF8F2"))), 1.0f};
    Mat4 cone = glm::translate(Mat4(1.0f), Vec3(0.0f, 0.2f, -0.02f));
    cone = glm::rotate(cone, -0.35f, Vec3(1.0f, 0.0f, 0.0f));
    // A cone made from a cylinder pinched to a point: wide at the brim, leaning back.
    auto body = shapes::Cylinder(0.13f, 0.26f, 20);
    for (Vec3& p : body->positions) {
        const float share = (p.y + 0.13f) / 0.26f;  // 0 at the brim, 1 at the tip
        p.x *= 1.0f - 0.92f * share;
        p.z *= 1.0f - 0.92f * share;
        p.z -= 0.08f * share * share;
    }
    body->ComputeSmoothNormals();
    hat->Append(*body, cone, red);
    Mat4 brim = glm::translate(Mat4(1.0f), Vec3(0.0f, 0.085f, -0.01f));
    brim = glm::rotate(brim, kPi / 2.0f - 0.35f, Vec3(1.0f, 0.0f, 0.0f));
    hat->Append(*shapes::Torus(0.128f, 0.035f, 24, 8), brim, white);
    hat->Append(*shapes::Sphere(0.04f, 12, 8), glm::translate(Mat4(1.0f), Vec3(0.0f, 0.3f, -0.14f)), white);
    hat->MarkChanged();

    // The brim sits just under the crown of her hair (the head bone is near the jaw), so that the whole
    // cone stands above the head instead of sinking into it.
    Object& holder = Place(world, name, &head, kHatSeat);
    holder.Add<MeshRenderer>(hat, LitMaterial("christmas hat", "#FFFFFF", kGirlRim));
    holder.SetActive(false);
    return holder;
}

}  // namespace

void BuildGirl(World& world) {
    Object& character = Place(world, "Character", nullptr, kGirlStart);
    character.tag = "Character";
    character.Add<physics::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight,
                                            Vec3(0.0f, kCapsuleHeight / 2, 0.0f));
    auto& body = character.Add<physics::Body>();
    body.useGravity = false;  // the hub is flat; the walking worlds switch gravity on
    auto& agent = character.Add<physics::NavAgent>();
    agent.speed = kAgentSpeed;
    agent.stoppingDistance = kAgentStoppingDistance;
    character.Add<game::CollisionDetection>();

    Object& girl = world.Create("Girl", &character);
    girl.tag = "Character";
    BuildBones(girl, GirlRig());
    AddBody(girl, GirlMaterial());
    AddHat(world, girl.Find(GirlRig().PathOf("Bip001 Head")), "ChristmasHat");
    Place(world, "CharacterLeftWingPivot", &girl, kWingPivotLeft);
    Place(world, "CharacterRightWingPivot", &girl, kWingPivotRight);

    Object& shadow = world.Create("BlobShadowProjector", &character);
    auto& blob = shadow.Add<BlobShadow>();
    blob.radius = 0.42f;
    blob.strength = 0.3f;
}

void BuildTwin(World& world) {
    Object& twin = Place(world, "TransparentCharacter", nullptr, kTwinAway);
    twin.tag = "TransparentCharacter";
    twin.Add<physics::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight, Vec3(0.0f, kCapsuleHeight / 2, 0.0f));
    // She is pushed out of the obstacles of her side like the girl, but never falls: the girl's height
    // carries her.
    twin.Add<physics::Body>().useGravity = false;
    twin.Add<game::CollisionDetection>();

    Object& girl = world.Create("Girl", &twin);
    girl.tag = "TransparentCharacter";
    BuildBones(girl, GirlRig());
    AddBody(girl, TwinMaterial());
    AddHat(world, girl.Find(GirlRig().PathOf("Bip001 Head")), "TransparentChristmasHat");
}

}  // namespace content::hub
