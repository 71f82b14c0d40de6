/*
 * Walks the whole scene tree and prints one JSON snapshot of the pieces that matter to a
 * light-beam route. `BeamsCommand` gathers the objects through `Collect`, sorts them into lists by
 * component, and shapes the numbers with `Rounded`, `Vector` and `Heading`. It runs no step
 * itself, so the answer shows a single moment.
 */
#include "HalvaneBeamCommands.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/Switches.h"

namespace playtest {

namespace {

// Two decimals are plenty to aim a mirror by.
double Rounded(float v) {
    // Halves round away from zero: 1.237 becomes 123.7, then 124, then 1.24.
    return std::round(v * 100.0) / 100.0;
}
Json Vector(engine::Vec3 v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}
// The compass heading of a direction on the ground, in degrees: 0 along +z, 90 along +x.
double Heading(engine::Vec3 d) {
    // x comes before z so that the angle starts at +z: (1, 0, 0) gives 90 and (-1, 0, 0) gives
    // -90, not 270. Height is ignored, and the length doesn't matter.
    return Rounded(std::atan2(d.x, d.z) * 180.0f / 3.14159265f);
}

// Depth first, parent before children. Active state is not tested, so switched-off objects in the
// tree are kept too.
void Collect(engine::Object& object, std::vector<engine::Object*>& out) {
    out.push_back(&object);
    for (engine::Object* child : object.children()) Collect(*child, out);
}

void BeamsCommand(Driver& driver, const Command& c) {
    c.ExpectWords(0, 0, "beams");
    std::vector<engine::Object*> all;
    for (engine::Object* root : driver.world().roots()) Collect(*root, all);
    // Made as arrays up front so that an empty list prints as [] and not null.
    Json mirrors = Json::array(), beams = Json::array(), doors = Json::array(), cubes = Json::array();
    Json switches = Json::array();
    for (engine::Object* object : all) {
        // The component tests are independent, so an object carrying two of these components
        // appears in both lists.
        if (auto* mirror = object->TryGet<game::ReflectionMirror>()) {
            // Position and heading come from this transform, not the object's own, so a mirror
            // without one is left out.
            if (!mirror->reflectionMirrorTransform) continue;
            const engine::Transform& t = *mirror->reflectionMirrorTransform;
            mirrors.push_back({{"tag", object->tag},
                               {"position", Vector(t.position())},
                               {"heading", Heading(t.forward())},
                               {"reach", mirror->characterCloseEnough}});
        }
        if (auto* beam = object->TryGet<game::LightBeam>()) {
            // The heading is that of `reflectionVector`, not of the object's transform. Inactive
            // beams are listed too, told apart by `active`.
            beams.push_back({{"tag", object->tag},
                             {"position", Vector(object->transform().position())},
                             {"heading", Heading(beam->reflectionVector)},
                             {"active", beam->active}});
        }
        if (auto* door = object->TryGet<game::ObstacleDoor>()) {
            doors.push_back({{"tag", object->tag},
                             {"position", Vector(object->transform().position())},
                             {"durability", Rounded(door->durability)}});
        }
        if (auto* simple = object->TryGet<game::SimpleSwitch>()) {
            switches.push_back({{"kind", "simple"},
                                {"position", Vector(object->transform().position())},
                                {"on", simple->switchState},
                                {"touched", simple->triggered}});
        }
        if (auto* advanced = object->TryGet<game::AdvancedSwitch>()) {
            switches.push_back({{"kind", "advanced"},
                                {"position", Vector(object->transform().position())},
                                {"on", advanced->switchState}});
        }
        if (object->TryGet<game::IceCube>()) {
            cubes.push_back({{"tag", object->tag}, {"position", Vector(object->transform().position())}});
        }
    }
    // The stick turns a mirror relative to the camera's heading, so a route needs that as well.
    double cameraYaw = 0;
    // Without the registry or its reference point the yaw prints as 0, just like a real heading of
    // 0.
    if (auto* registry = driver.world().Find("Scripts").TryGet<game::GameObjectManager>())
        if (registry->characterCameraReferencePointTransform)
            cameraYaw = Rounded(registry->characterCameraReferencePointTransform->euler().y);
    driver.Print({{"cameraYaw", cameraYaw},
                  {"mirrors", mirrors},
                  {"beams", beams},
                  {"doors", doors},
                  {"cubes", cubes},
                  {"switches", switches}});
}

}  // namespace

void AddBeamCommands(Driver& driver) {
    // Registered with the default `launches`, so the game is running before the handler reads the
    // world.
    driver.AddCommand("beams", BeamsCommand);
}

}  // namespace playtest
