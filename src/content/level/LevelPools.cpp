// The level scene's pool groups, each with the one template its pool is filled from, and the roots a
// level hangs on. Everything stands at the origin; the templates wait below the world until cloned.

#include <cstdint>
#include <iterator>
#include <utility>

#include "content/level/LevelLook.h"
#include "content/level/LevelTemplates.h"
#include "engine/physics/Colliders.h"
#include "game/core/Teleport.h"

namespace content {

using namespace engine;
using namespace content::level;
using namespace engine::shapes;

namespace {

/// Templates wait out of play, below the height at which a pool entry counts as free.
const Vec3 kWaiting{-500, -500, -500};

/// A rail: about 0.1 × 0.1, from its origin along +z for 1 (a layout stretches z to the wall's length).
/// Placed at y 0.7 she cannot cross it, while the ramps of the levels pass 0.76 above the ground.
const Vec3 kRail{0.1f, 0.1f, 1.0f};

std::shared_ptr<Mesh> AlongZ(const std::shared_ptr<Mesh>& piece) {
    return Moved(piece, {0, 0, 0.5f});
}

/// A rail with its flowing "Line" child (its mesh spans z 0 to 1) and, for the two starred kinds, small
/// stars strung on it.
void BuildRail(Object& root, const std::string& tag, const Vec4* starColor) {
    root.tag = tag;
    Show(root, AlongZ(Box(kRail)), Lit(tag + " rail", kRailColor, 0.35f));
    root.Add<physics::BoxCollider>(kRail, Vec3{0, 0, 0.5f});
    Object& line = Child(root, "Line");
    Show(line, AlongZ(Box({0.14f, 0.14f, 1.0f})), Glow(tag + " line", kRailGlow));
    if (!starColor) return;
    auto stars = Mesh::Make(tag + " stars");
    for (float z : {0.25f, 0.75f})
        stars->Append(*Sphere(0.07f, 10, 6), glm::translate(Mat4(1.0f), {0, 0.09f, z}));
    Show(Child(root, "Stars"), stars, Glow(tag + " stars", *starColor));
}

/// How much larger than its collider a see-through block is drawn. The layouts set glass flush against
/// solid blocks (a lift rising out of a glass column); drawn at full size the two faces fight in depth
/// and the solid side shows stripes, and drawn smaller the glass face lies just in front of the solid
/// one, so that the solid side is seen through two sheets of glass and turns grey. Drawn a little larger
/// the glass face hides behind the solid one.
constexpr float kGlassDrawn = 1.004f;

/// A solid centred unit cube: floors, lifts and see-through walls. Its sides shade from the material's
/// colour at the top to `foot` times it at the bottom.
void BuildBlock(Object& root, const std::string& tag, std::shared_ptr<Material> material,
                float drawnSize = 1.0f, Vec4 foot = Vec4(1.0f)) {
    root.tag = tag;
    if (material) {
        auto mesh = Box(Vec3(drawnSize));
        if (foot != Vec4(1.0f)) {
            mesh->colors.clear();
            for (const Vec3& p : mesh->positions)
                mesh->colors.push_back(glm::mix(foot, Vec4(1.0f), p.y / drawnSize + 0.5f));
            mesh->MarkChanged();
        }
        Show(root, std::move(mesh), std::move(material));
    }
    root.Add<physics::BoxCollider>(Vec3(1.0f));
}

/// The big mirror's glass and, in the same mesh (one draw), a sheen of its light on the water each side of
/// it, strongest at its foot and fading over `kSheenWidth`. The course scales the mirror to its length, a
/// height of 3 and a thickness of 0.1 about a centre 1 above the flat, so the sheen is laid out in those
/// local units: its height is the water's surface, its width counted in tenths.
std::shared_ptr<Mesh> BigMirrorWithSheen() {
    constexpr float kHeight = 3.0f, kThickness = 0.1f, kCentre = 1.0f, kWater = 0.17f;
    constexpr float kSheenWidth = 2.6f;
    auto mesh = Mesh::Make("Big mirror");
    mesh->Append(*Box(Vec3(1.0f)));
    mesh->colors.resize(mesh->positions.size(), Vec4(1.0f));
    mesh->uvs.resize(mesh->positions.size(), Vec2(0.0f));
    const float y = (kWater - kCentre) / kHeight;
    // Across the sheen from the mirror's face outward: where, and how strong, as a share of the glass's.
    constexpr std::pair<float, float> rows[] = {{0.0f, 0.55f}, {0.25f, 0.3f}, {0.6f, 0.1f}, {1.0f, 0.0f}};
    for (float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const auto& [share, strength] : rows) {
            const float z = side * (0.5f + share * kSheenWidth / kThickness);
            for (float x : {-0.5f, 0.5f}) {
                mesh->positions.push_back({x, y, z});
                mesh->normals.push_back({0, 1, 0});
                mesh->uvs.push_back({0, 0});
                mesh->colors.push_back({1, 1, 1, strength});
            }
        }
        for (std::uint32_t r = 0; r + 1 < std::size(rows); ++r) {
            const std::uint32_t a = first + 2 * r;
            for (std::uint32_t i : {a, a + 1, a + 3, a, a + 3, a + 2}) mesh->indices.push_back(i);
        }
    }
    mesh->MarkChanged();
    mesh->Validate();
    return mesh;
}

/// An energy piece: its sprite on the root, its particle as the first child.
void BuildEnergy(Object& root, const std::string& tag, EffectTexture look, Vec4 color, float size,
                 std::uint64_t seed) {
    root.tag = tag;
    auto& sprite = root.Add<WorldSprite>(EffectSprite(look));
    sprite.color = color;
    root.transform().SetLocalScale(Vec3(size));
    Motes(Child(root, tag + "Particle"), color, 0.4f * size, 8, seed);
    // A negative piece wears a dim halo, so that its dark star reads against bright sky and cloud.
    if (look == EffectTexture::Sparkle) {
        Object& halo = Child(root, tag + "Halo");
        auto& glow = halo.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
        glow.color = Vec4{color.x * 1.4f, color.y * 1.2f, color.z * 1.5f, 0.55f};
        glow.billboard = true;
        halo.transform().SetLocalScale(Vec3(2.2f));
        halo.transform().SetLocalPosition({0, 0, 0.01f});
    }
}

/// The object at `name` under `parent` (or at the root), made if the scene has none yet: the level scene
/// may already have built some of these roots before the pools are added.
Object& Group(World& world, const std::string& name, Object* parent = nullptr) {
    Object* found = parent ? parent->TryFind(name) : world.TryFind(name);
    return found ? *found : world.Create(name, parent);
}

Object& Waiting(World& world, const std::string& name, Object& group) {
    Object& t = world.Create(name, &group);
    t.transform().SetPosition(kWaiting);
    return t;
}

}  // namespace

void BuildLevelPools(World& world) {
    const Vec4 starOne = kStarOneColor, starTwo = kStarTwoColor;
    BuildRail(Waiting(world, "Obstacle", Group(world, "ObstacleGroup")), "Obstacle", nullptr);
    BuildRail(Waiting(world, "ObstacleWithStarOne", Group(world, "ObstacleWithStarOneGroup")),
              "ObstacleWithStarOne", &starOne);
    BuildRail(Waiting(world, "ObstacleWithStarTwo", Group(world, "ObstacleWithStarTwoGroup")),
              "ObstacleWithStarTwo", &starTwo);
    BuildBlock(Waiting(world, "TransparentObstacle", Group(world, "TransparentObstacleGroup")),
               "TransparentObstacle", Glass("Transparent obstacle", Rgb(200, 235, 255, 0.3f)), kGlassDrawn);
    // The organ block is pale rose salt lit from within: in the shade of the course a plain warm colour
    // darkened to a brown slab among the glass and light. Its sides deepen toward their foot, to a cooler
    // rose, so that a long slab reads as a shaded solid and not as one flat colour.
    BuildBlock(Waiting(world, "OrganObstacle", Group(world, "OrganObstacleGroup")), "OrganObstacle",
               Lit("Organ obstacle", Rgb(252, 218, 210), 0.5f), 1.0f, {0.74f, 0.64f, 0.78f, 1.0f});
    BuildBlock(Waiting(world, "MagicObstacle", Group(world, "MagicObstacleGroup")), "MagicObstacle",
               Glass("Magic obstacle", Rgb(190, 150, 255, 0.45f)), kGlassDrawn);

    Object& flying = Group(world, "FlyingSystemRoot");  // the flying world adds the rest of it
    Object& battery = Group(world, "BatteryGroup", &flying);
    Object& cell = Group(world, "Battery", &battery);
    cell.tag = "Battery";
    cell.transform().SetLocalPosition(kWaiting);
    // A cell of positive energy: a warm core lit from within, in a soft gold glow that reads against the
    // white of the clouds, where a plain pale capsule looked like a pill floating by.
    Show(cell, Capsule(0.3f, 1.0f), Lit("Battery", Rgb(255, 240, 200), 0.85f));
    Object& shine = Child(cell, "BatteryGlow");
    auto& glow = shine.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
    glow.look.blend = EffectBlend::Additive;
    glow.color = Rgb(255, 214, 107, 0.7f);
    glow.billboard = true;
    shine.transform().SetLocalScale(Vec3(2.4f));

    // The energy templates come with the hub and the level scene's own pieces (one look for the hub's and the
    // levels' energy); a template is made here only where a group has none.
    const struct {
        const char* name;
        EffectTexture look;
        Vec4 color;
        float size;
        std::uint64_t seed;
    } energies[] = {
        {"SmallPositiveEnergy", EffectTexture::SoftGlow, Rgb(255, 230, 150), 0.7f, 10},
        {"MediumPositiveEnergy", EffectTexture::SoftGlow, Rgb(255, 230, 150), 1.1f, 10},
        {"LargePositiveEnergy", EffectTexture::SoftGlow, Rgb(255, 220, 130), 1.6f, 11},
        {"SmallNegativeEnergy", EffectTexture::Sparkle, Rgb(70, 40, 110), 0.8f, 12},
        {"LargeNegativeEnergy", EffectTexture::Sparkle, Rgb(50, 20, 80), 1.6f, 13},
    };
    for (const auto& e : energies) {
        Object& holder = Group(world, std::string(e.name) + "Group");
        if (!holder.TryFind(e.name))
            BuildEnergy(Waiting(world, e.name, holder), e.name, e.look, e.color, e.size, e.seed);
    }

    // The roots a level hangs on.
    Group(world, "PartitionObjectRoot");
    Group(world, "SpawnedObjectRoot");
    Object& others = Group(world, "OtherLevelObjects");
    Object& airWall = Group(world, "AirWall", &others);
    airWall.tag = "AirWall";
    airWall.Add<physics::BoxCollider>(Vec3{5.4f, 1.5f, 0.1f});
    airWall.SetActive(false);
    Object& bigMirror = Group(world, "BigMirror", &others);
    // Light-bridge cyan and half opaque: seen end-on from behind her it is a seam down the course, and a
    // white glass there read as a faint hairline on the pale flat.
    bigMirror.tag = "Untagged";
    auto glass = Glass("Big mirror", Rgb(143, 240, 255, 0.55f));
    // Before the course's other see-through pieces: its sheen lies under all of them on the water, and its
    // wide footprint on the screen would otherwise split their batches.
    glass->queue = -1;
    Show(bigMirror, BigMirrorWithSheen(), std::move(glass));
    bigMirror.Add<physics::BoxCollider>(Vec3(1.0f));
    // Turned so that its length (local x) runs along the course and its thin side faces the two halves.
    bigMirror.transform().SetLocalEuler({0, 90, 0});
    bigMirror.SetActive(false);
    // Where the figures hang while they walk a vertical wall: hers on the left, the twin's on the right.
    Group(world, "VerticalWallLeftReferencePoint", &others);
    Group(world, "VerticalWallRightReferencePoint", &others);
    Object& goal = Group(world, "Destination", &others);
    goal.transform().SetPosition(kWaiting);
    if (!goal.TryGet<game::Destination>()) goal.Add<game::Destination>();  // turns it to the camera
    // The goal is a column of warm light with motes rising in it. Added light would burn to a white bar
    // over the bright flat, so the column is a tinted veil over a brighter core.
    if (!goal.TryFind("LightColumnParticle")) {
        Object& column = Child(goal, "LightColumnParticle");
        Show(Child(column, "Column", {0, 4, 0}), Cylinder(0.6f, 8.0f, 24),
             Glass("Goal column", Rgb(255, 214, 107, 0.3f)));
        Show(Child(column, "Core", {0, 4, 0}), Cylinder(0.2f, 8.0f, 16),
             Glass("Goal core", Rgb(255, 240, 190, 0.6f)));
        Motes(column, kGoalColor, 0.5f, 20, 14).velocityOverLifetime = {0, 1.2f, 0};
    }
    if (!goal.TryFind("TeleportParticleEmitter"))
        Motes(Child(goal, "TeleportParticleEmitter"), kPadColor, 0.8f, 0, 15);

    // The unseen fence cloned for transparent walls.
    Object& fence = world.Create("TransparentWall");
    fence.tag = "TransparentWall";
    fence.transform().SetPosition(kWaiting);
    fence.Add<physics::BoxCollider>(Vec3(1.0f));

    // The one line that flows; every visible rail line copies it.
    Object& reference = world.Create("ReferenceObstacle");
    reference.transform().SetPosition(kWaiting);
    world.Create("Line", &reference);
}

}  // namespace content
