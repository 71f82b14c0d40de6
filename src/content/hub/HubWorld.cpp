/*
 * Fills a world with the hub by running one builder per part in a fixed order, and holds the small
 * material and placement helpers that builders such as BuildWater call.
 */
#include "content/hub/EnergyTemplates.h"
#include "content/hub/Hub.h"
#include "content/hub/HubParts.h"

namespace content {

void BuildHubWorld(engine::World& world) {
    hub::BuildSky(world);
    hub::BuildWater(world);
    hub::BuildCamera(world);
    hub::BuildGirl(world);
    hub::BuildMirrors(world);
    hub::BuildHolders(world);
    hub::BuildSounds(world);
    BuildHubEnergyTemplates(world);
    RegisterEnergyResources(world);
}

namespace hub {

using namespace engine;

std::shared_ptr<Material> LitMaterial(const std::string& name, const char* hex, float rim) {
    auto m = Material::Make("Lit", name);
    m->SetColour("_Color", HexColor(hex));
    m->SetNumber("_Rim", rim);
    return m;
}

std::shared_ptr<Material> UnlitMaterial(const std::string& name, const char* hex) {
    auto m = Material::Make("Unlit", name);
    m->SetColour("_Color", HexColor(hex));
    return m;
}

// The position is relative to `parent`. With a null parent, as BuildWater passes, the object hangs
// at the root, so the numbers are world coordinates; scale is left to the caller.
Object& Place(World& world, const std::string& name, Object* parent, Vec3 localPosition) {
    Object& o = world.Create(name, parent);
    o.transform().SetLocalPosition(localPosition);
    return o;
}

}  // namespace hub
}  // namespace content
