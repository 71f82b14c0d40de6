// The sky over the flat and the two lights of the hub.

#include "content/hub/HubParts.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sky.h"

namespace content::hub {

using namespace engine;

namespace {

/// The title starts a little over-exposed, so that it reads bright and airy; tapping it ramps the sky
/// down to the hub's value.
constexpr float kTitleExposure = 1.0f;
constexpr float kSunIntensity = 0.65f;
/// The sun stands ahead and to the left of the girl's start, so the default camera (behind her, looking
/// toward the mirrors) sees glints on the water and a rim of light round her.
const Vec3 kTowardSun{-0.45f, 0.52f, 0.72f};
/// A warm fill near the mirrors, switched on when the hub is revealed.
constexpr float kFillIntensity = 0.55f;
constexpr float kFillRange = 28.0f;
const Vec3 kFillPosition{92.0f, 6.0f, 86.0f};

}  // namespace

void BuildSky(World& world) {
    Sky& sky = world.Create("Sky").Add<Sky>();
    sky.material->SetNumber("_Exposure", kTitleExposure);
    sky.material->SetNumber("_CloudMoving", 0.15f);

    Object& sun = world.Create("Directional Light");
    sun.transform().SetRotation(LookRotation(-glm::normalize(kTowardSun)));
    Light& light = sun.Add<Light>();
    light.intensity = kSunIntensity;
    light.color = HexColor("#FFF6E8");

    Object& fill = Place(world, "AdditionalLight", nullptr, kFillPosition);
    Light& extra = fill.Add<Light>();
    extra.type = LightType::Point;
    extra.color = HexColor("#FFE3C4");
    extra.intensity = kFillIntensity;
    extra.range = kFillRange;
    extra.SetEnabled(false);
}

}  // namespace content::hub
