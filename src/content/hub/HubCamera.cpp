// The player's camera and the helper objects that the camera and the movement rules steer by.

#include "content/hub/HubParts.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"

namespace content::hub {

using namespace engine;

namespace {

constexpr float kFieldOfView = 75.0f;
/// The glow's tint: a warm gold at well under full strength. The game eases the glow's threshold down to
/// the middle of the picture, where a pale sky and floor would glow almost whole; untinted they screen to a
/// milky white, this way they warm and brighten instead.
const Vec3 kBlurGlow{0.42f, 0.31f, 0.15f};
constexpr float kFarClip = 1000.0f;
const Vec3 kGirlStart{99.5f, 0.0f, 89.0f};
/// Where the camera first stands: behind the girl's start and above her, looking down 40° at her.
constexpr float kTopDownPitch = 40.0f;
constexpr float kTopDownDistance = 9.0f;
/// The teleport ribbon rides 0.8 above the figure it follows.
constexpr float kTrailTime = 0.6f;

void AddSnow(World& world, Object& camera) {
    Object& holder = world.Create("CameraParticles", &camera);
    // December snow, drifting down in front of the lens; shown only during the event.
    Object& snow = Place(world, "SnowParticle", &holder, {0.0f, 6.0f, 8.0f});
    snow.transform().SetLocalEuler({90.0f, 0.0f, 0.0f});
    auto& e = snow.Add<ParticleEmitter>();
    e.shape.kind = EmitterShapeKind::Box;
    e.shape.boxSize = {22.0f, 14.0f, 0.5f};
    e.space = SimulationSpace::World;
    // Flakes large enough to read as snow against the pale floor, a few dozen in view at once.
    e.rateOverTime = 60.0f;
    e.startLifetime = {5.0f, 7.0f};
    e.startSpeed = {0.6f, 1.2f};
    e.startSize = {0.14f, 0.28f};
    e.velocityOverLifetime = {0.25f, 0.0f, 0.0f};
    e.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f, 1.0f, 1.0f, 0.9f), 0.1f, 0.2f);
    e.look.blend = EffectBlend::Alpha;
    e.look.glow = 0.4f;
    e.randomSeed = 101;
    snow.SetActive(false);
}

// The look of a teleport and of a glide: the game switches bloom and depth of field on for it, eases
// them in from these resting values and back, and tints the glow a warm gold while it lasts. The screen
// camera uses it while the game keeps the volume active.
void AddPostEffects(World& world, Camera& camera) {
    Object& volume = world.Create("MotionBlurPostProcessing");
    auto& post = volume.Add<PostEffects>();
    post.bloom = false;
    post.bloomThreshold = 1.0f;
    post.bloomIntensity = 0.0f;
    post.bloomColor = kBlurGlow;
    post.depthOfField = false;
    post.focusDistance = 10.0f;
    // The blur grows with the distance from the focus: she stays sharp at the cameras' 8 to 10 units, the
    // middle distance only softens and the horizon melts, so the moment reads as speed rather than fog.
    post.focusRange = 40.0f;
    post.maxBlur = 0.45f;
    camera.postEffects = &post;
}

void AddTeleportTrail(World& world) {
    Object& trail = Place(world, "TeleportTrail", nullptr, kGirlStart + Vec3(0.0f, 0.8f, 0.0f));
    AddFlightTrail(trail, Vec4(1.0f, 0.9f, 0.6f, 1.0f), Vec4(1.0f, 0.76f, 0.3f, 0.85f));
}

}  // namespace

void AddFlightTrail(Object& object, Vec4 head, Vec4 body) {
    auto& trail = object.Add<Trail>();
    trail.time = kTrailTime;
    // Laid over the picture rather than added to it: the floor and sky are so pale that added light
    // barely shows, while a warm ribbon fading to light-bridge cyan reads as her flight.
    trail.width = 0.6f;
    trail.colorGradient = {{0.0f, head}, {0.35f, body}, {1.0f, Vec4(0.56f, 0.94f, 1.0f, 0.0f)}};
    trail.look.glow = 0.3f;
    trail.look.blend = EffectBlend::Alpha;
}

void BuildCamera(World& world) {
    Object& cameraObject = world.Create("CharacterCamera");
    const float pitch = kTopDownPitch * kDegToRad;
    cameraObject.transform().SetPosition(kGirlStart +
                                         Vec3(0.0f, std::sin(pitch), -std::cos(pitch)) * kTopDownDistance +
                                         Vec3(0.0f, 0.8f, 0.0f));
    cameraObject.transform().SetEuler({kTopDownPitch, 0.0f, 0.0f});
    Camera& camera = cameraObject.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farClip = kFarClip;
    camera.nearClip = 0.3f;
    AddSnow(world, cameraObject);

    // Movement helpers: the joystick's frame of reference and its child, turned with the camera.
    Object& reference = Place(world, "ReferenceObject", nullptr, kGirlStart);
    Place(world, "SubReferenceObject", &reference, {0.0f, 0.0f, 1.0f});
    // The point the camera orbits in the walking worlds, and the rotation it turns toward.
    Place(world, "CharacterCameraReferencePoint", nullptr, kGirlStart);
    // A template shared by name with the groups placed from it: it stays childless.
    world.Create("EmptyGameObject");

    AddPostEffects(world, camera);
    AddTeleportTrail(world);
}

}  // namespace content::hub
