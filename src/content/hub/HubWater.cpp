// The flooded flat: the mirror-water over the salt, the ground plane under it and the fence round the hub.

#include "content/hub/HubParts.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/WaterSurface.h"

namespace content::hub {

using namespace engine;
using physics::BoxCollider;
using physics::GroundPlane;

namespace {

const Vec3 kWaterPosition{99.0f, kWaterLine, 99.0f};
const Vec3 kWaterScale{151.0f, 1.0f, 151.0f};
const Vec3 kGroundPosition{99.0f, 0.0f, 99.0f};
const Vec3 kGroundScale{15000.0f, 0.0001f, 15000.0f};
/// The water and ground meshes are two units wide and 0.02 deep before scaling.
const Vec3 kSlab{2.0f, 0.02f, 2.0f};
constexpr int kHubReflectionSize = 256;

/// A fence wall in world units, as it stands at the ground's usual scale.
struct Wall {
    const char* name;
    Vec3 center;  // world
    Vec3 size;    // world: long, thin, tall
};
/// The hub's open ground is about 176 by 181; the walls overlap at the corners so nothing slips out.
/// They are very tall in local terms because the ground's y scale is tiny and sometimes tinier still:
/// at a y scale of 0.00001 they still reach 1.5 above and below the flat, which covers the girl.
constexpr float kWallHeight = 30.0f;
constexpr float kWallThickness = 0.0005f;
constexpr Wall kWalls[] = {
    {"WallOne", {97.7f, 0.0f, 9.75f}, {190.0f, kWallHeight, kWallThickness}},
    {"WallTwo", {97.7f, 0.0f, 191.1f}, {190.0f, kWallHeight, kWallThickness}},
    {"WallThree", {9.6f, 0.0f, 100.4f}, {kWallThickness, kWallHeight, 190.0f}},
    {"WallFour", {185.85f, 0.0f, 100.4f}, {kWallThickness, kWallHeight, 190.0f}},
};

void BuildFence(World& world, Object& ground) {
    Object& group = world.Create("WallGroup", &ground);
    for (const Wall& w : kWalls) {
        Object& wall = world.Create(w.name, &group);
        // Placed in world terms under the scaled ground; the collider's size is in the wall's own units.
        wall.transform().SetPosition(w.center);
        wall.Add<BoxCollider>(w.size / kGroundScale);
    }
}

}  // namespace

void BuildWater(World& world) {
    Object& water = Place(world, "WaterSurface", nullptr, kWaterPosition);
    water.transform().SetLocalScale(kWaterScale);
    auto waterMaterial = Material::Make("Water", "hub water");
    // The glints are small flecks on the crests; bright enough that each one sparkles.
    waterMaterial->SetNumber("_GlintStrength", 2.4f);
    water.Add<MeshRenderer>(shapes::Plane(kSlab.x, kSlab.z, 1), waterMaterial);
    water.Add<WaterSurface>().reflectionSize = kHubReflectionSize;

    // The ground is never drawn (the water covers it); it carries the plane the girl stands on and the
    // fence, and the game scales it.
    Object& ground = Place(world, "Ground", nullptr, kGroundPosition);
    ground.tag = "Ground";
    ground.transform().SetLocalScale(kGroundScale);
    ground.Add<GroundPlane>().size = kSlab;
    BuildFence(world, ground);
}

}  // namespace content::hub
