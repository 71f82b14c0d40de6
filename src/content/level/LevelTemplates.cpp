// The templates the level-building interface clones: pads, switches, hourglass, bridge, sign, and the
// light-beam pieces in their three colours.

#include "content/level/LevelTemplates.h"

#include "content/level/LevelLook.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"
#include "game/core/Teleport.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/PuzzleSwitch.h"
#include "game/levels/framework/Switches.h"

namespace content {

using namespace engine;
using namespace content::level;
using namespace engine::shapes;

namespace {

// ---- sizes the levels are laid out for ----
constexpr float kBeamRadius = 0.25f;  // 0.1 misses some cubes, above 0.3 catches the mirror shafts
constexpr float kBeamMuzzle = 0.01f;  // the beam waits just in front of the emitter
constexpr float kBeamTrailTime = 1.5f;
constexpr float kDoorPaneLift = 0.35f;      // how far a door's pane is lifted from its colour toward white
constexpr float kMirrorFaceHeight = 1.38f;  // beams fly at 1.5
// The face is wide enough to catch a beam sent at it, and narrow enough for a beam to pass a neighbour's
// edge: level 29's far red cube lies 0.73 beside its green mirror's centre, on the red mirror's line.
const Vec3 kMirrorFace{1.6f, 2.5f, 0.1f};
constexpr float kMirrorRim = 0.12f, kMirrorGlassShare = 0.55f;
const Vec3 kIceCube{2.0f};
constexpr float kIceEdge = 0.07f, kIceEdgeAlpha = 0.7f, kIceFaceAlpha = 0.15f;
const Vec3 kDoorPlate{10.0f, 0.1f, 10.0f};
constexpr float kSignLength = 1.6f;  // the arrow lies along local −x, at most 2 high
constexpr float kSignHeight = 0.9f;

/// The bridge: a deck of light in local x ±1.1, y ±1.28, its top at z 0 (local −z is up), and four
/// fences told apart by their z sizes (front 1.55, left 1.65, back 1.75, right 1.85).
const Vec3 kDeck{2.2f, 2.56f, 0.3f};
struct Fence {
    const char* name;
    Vec3 center;
    Vec3 size;
};
constexpr float kFenceCentreZ = -0.25f;
const Fence kFences[] = {
    {"Front", {0, -1.27f, kFenceCentreZ}, {2, 0.01f, 1.55f}},
    {"Left", {-1, 0, kFenceCentreZ}, {0.01f, 2.55f, 1.65f}},
    {"Back", {0, 1.27f, kFenceCentreZ}, {2, 0.01f, 1.75f}},
    {"Right", {1, 0, kFenceCentreZ}, {0.01f, 2.55f, 1.85f}},
};

std::uint64_t gSeed = 101;

/// The twelve edges of a centred box of `size`, as bars `thickness` thick, in one mesh.
std::shared_ptr<Mesh> BoxEdges(Vec3 size, float thickness) {
    auto edges = Mesh::Make("Box edges");
    const Vec3 half = size / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 bar(thickness);
        bar[axis] = size[axis] + thickness;
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float a : {-1.0f, 1.0f})
            for (const float b : {-1.0f, 1.0f}) {
                Vec3 at(0.0f);
                at[u] = a * half[u];
                at[v] = b * half[v];
                edges->Append(*Box(bar), glm::translate(Mat4(1.0f), at));
            }
    }
    return edges;
}

// A pad's ring lies flat. The water's small mirrored picture takes one of a twelfth of the triangles, a
// three-sided tube that its ripples cannot tell from the round one: a late level mirrors some thirty rings,
// and there the triangles, not the pixels, set the reflection's cost.
constexpr int kRingSegments = 48, kRingSides = 12;
constexpr int kMirroredRingSegments = 16, kMirroredRingSides = 3;

std::shared_ptr<Mesh> FlatRing(float radius, float tube) {
    const Vec3 flat{90, 0, 0};
    auto ring = Moved(Torus(radius, tube, kRingSegments, kRingSides), {}, flat);
    ring->coarse = Moved(Torus(radius, tube, kMirroredRingSegments, kMirroredRingSides), {}, flat);
    return ring;
}

// ---- pads, switches, hourglass, goal-like pieces: centred, no collider ----

void BuildPad(Object& root) {
    // Two rings of light over a glowing disc, with motes swirling up through them, and a sign that shows
    // where the pad sends her. The pad's own rule bobs it and turns the rings and the sign.
    root.Add<game::TeleportParticle>();
    auto ring = Glow("Pad ring", kPadColor);
    Show(Child(root, "TeleportRingOne", {0, 0.05f, 0}), FlatRing(0.75f, 0.05f), ring);
    Show(Child(root, "TeleportRingTwo", {0, 0.25f, 0}), FlatRing(0.5f, 0.04f), ring);
    // The disc is a round glow on a square card: the card's corners must not show round the rings.
    static const std::shared_ptr<Image> round = MakeEffectImage(EffectTexture::SoftGlow);
    auto disc = Glow("Pad disc", Rgb(90, 170, 230, 0.4f));
    disc->SetPicture("_MainTexture", round);
    Show(Child(root, "Disc", {0, 0.01f, 0}), Plane(1.6f, 1.6f), disc);
    Child(root, "TeleportSign", {0, 1.2f, 0}).Add<WorldSprite>(EffectSprite(EffectTexture::Sparkle)).color =
        kPadColor;
    auto& swirl =
        Motes(Child(root, "TeleportBackGroundParticle", {0, 0.2f, 0}), kPadColor, 0.7f, 18, gSeed++);
    swirl.rotationOverLifetime = {90, 180};
    swirl.shape.kind = EmitterShapeKind::Circle;
}

/// The puff where a beam struck its door or cube; the beam tints it and it clears itself away.
void BuildSmoke(Object& root) {
    root.Add<game::Smoke>();
    auto& puff = root.Add<ParticleEmitter>();
    puff.looping = false;
    puff.duration = 0.3f;
    puff.rateOverTime = 0;
    puff.bursts.push_back({.count = 16.0f});
    puff.startLifetime = {0.6f, 1.2f};
    puff.startSpeed = {0.5f, 1.5f};
    puff.startSize = {0.3f, 0.7f};
    puff.shape.kind = EmitterShapeKind::Sphere;
    puff.shape.radius = 0.2f;
    puff.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.05f, 0.7f);
    puff.look.blend = EffectBlend::Alpha;
    puff.randomSeed = gSeed++;
}

/// The switch's face: a flat picture that the switch turns toward the camera itself.
WorldSprite& Picture(Object& root, EffectTexture kind, Vec4 color) {
    auto& sprite = root.Add<WorldSprite>(EffectSprite(kind));
    sprite.color = color;
    return sprite;
}

void BuildSimpleSwitch(Object& root) {
    root.Add<game::SimpleSwitch>();
    Picture(root, EffectTexture::Sparkle, Rgb(255, 220, 140));
    Motes(Child(root, "Glow"), Rgb(255, 210, 120), 0.4f, 10, gSeed++);
    Motes(Child(root, "Sparks"), Rgb(255, 245, 210), 0.2f, 6, gSeed++);
}

void BuildAdvancedSwitch(Object& root) {
    root.Add<game::AdvancedSwitch>();
    Picture(root, EffectTexture::Ring, Rgb(160, 220, 255));
    Object& off = Child(root, "AdvancedSwitchOff");
    Motes(off, Rgb(120, 170, 230), 0.4f, 8, gSeed++);
    Motes(Child(off, "Core"), Rgb(200, 220, 255), 0.15f, 4, gSeed++);
    Object& on = Child(root, "AdvancedSwitchOn");
    Motes(on, Rgb(255, 215, 120), 0.45f, 14, gSeed++);
    Motes(Child(on, "Core"), Rgb(255, 250, 220), 0.15f, 6, gSeed++);
}

void BuildPuzzleSwitch(Object& root) {
    Picture(root, EffectTexture::Sparkle, Rgb(200, 170, 255));
    Motes(Child(root, "Glow"), Rgb(190, 160, 255), 0.45f, 12, gSeed++);
    Motes(Child(root, "Sparks"), Rgb(240, 230, 255), 0.2f, 6, gSeed++);
    root.Add<game::PuzzleSwitch>();
}

void BuildHourglass(Object& root) {
    // Two warm glass cones tip to tip, with sand light inside.
    auto glass = Glass("Hourglass glass", Rgb(255, 236, 200, 0.5f));
    Show(Child(root, "Top", {0, 0.22f, 0}), Cylinder(0.18f, 0.3f, 16), glass);
    Show(Child(root, "Bottom", {0, -0.22f, 0}), Cylinder(0.18f, 0.3f, 16), glass);
    Show(Child(root, "Sand", {0, -0.28f, 0}), Sphere(0.1f, 12, 8),
         Glow("Hourglass sand", Rgb(255, 200, 110)));
    Motes(Child(root, "Glow"), Rgb(255, 220, 150), 0.35f, 8, gSeed++);
    root.Add<game::ExtraTimeHourglass>();
}

void BuildLightBridge(Object& root) {
    // A sheet of light with bright edges; its top at z 0, with local −z up.
    Show(Child(root, "Deck", {0, 0, kDeck.z / 2}), Box(kDeck), Glass("Bridge deck", kBridgeColor));
    // The four edges are one mesh: they glow alike and never move apart, so they cost one draw.
    auto edges = Mesh::Make("bridge edges");
    const auto at = [](float x, float y) { return glm::translate(Mat4(1.0f), {x, y, 0.0f}); };
    for (float x : {-1.1f, 1.1f}) edges->Append(*Box({0.04f, 2.56f, 0.04f}), at(x, 0));
    for (float y : {-1.28f, 1.28f}) edges->Append(*Box({2.2f, 0.04f, 0.04f}), at(0, y));
    Show(Child(root, "Edges", {0, 0, -0.02f}), edges, Glow("Bridge edge", kBridgeEdge));
    // The deck's own collider is thinner than every fence band, so no side lookup finds it.
    root.Add<physics::BoxCollider>(kDeck, Vec3{0, 0, kDeck.z / 2});
    for (const Fence& fence : kFences) root.Add<physics::BoxCollider>(fence.size, fence.center);
}

void BuildDirectionSign(Object& root) {
    // An arrow along local −x, seen from both sides, glowing warm: the way on is a help.
    auto mesh = Mesh::Make("Sign arrow");
    mesh->Append(*Box({kSignLength * 0.6f, 0.18f, 0.05f}), glm::translate(Mat4(1.0f), {0.15f, 0, 0}));
    for (float turn : {35.0f, -35.0f}) {
        const Mat4 head = glm::translate(Mat4(1.0f), {-kSignLength * 0.35f, 0, 0}) *
                          glm::mat4_cast(FromEuler(0, 0, turn)) * glm::translate(Mat4(1.0f), {0.25f, 0, 0});
        mesh->Append(*Box({0.55f, 0.16f, 0.05f}), head);
    }
    auto material = Glow("Sign", kGoalColor);
    Show(Child(root, "Arrow", {0, kSignHeight, 0}), mesh, material);
    Motes(Child(root, "Glow", {0, kSignHeight, 0}), kGoalColor, 0.5f, 6, gSeed++);
}

// ---- light-beam pieces ----

void BuildEmitter(Object& root) {
    // The beam is the first child and the glow the second: the placement tags the one, the beam tints the
    // other. The pivot is the muzzle; the body sits behind it.
    Object& beam = Child(root, "LightBeam", {0, 0, kBeamMuzzle});
    beam.Add<game::LightBeam>();
    beam.Add<physics::CapsuleCollider>(kBeamRadius, 2 * kBeamRadius, Vec3{0}, true);
    auto& trail = beam.Add<Trail>();
    trail.time = kBeamTrailTime;
    trail.width = 0.18f;
    trail.look.glow = 0.6f;
    trail.colorGradient = ColorGradient::Fade(Vec4(1.0f), 0.0f, 0.6f);
    beam.Add<SoundSource>();
    Show(Child(beam, "Core"), Sphere(0.12f, 12, 8), Glow("Beam core", Vec4(1.0f)));
    auto& glow = Motes(Child(root, "Glow"), Rgb(255, 255, 255, game::kGlowAlpha), 0.25f, 12, gSeed++);
    glow.startSize = {0.2f, 0.35f};
    Show(Child(root, "Body", {0, 0, -0.35f}), Moved(Cylinder(0.22f, 0.7f, 20), {}, {90, 0, 0}),
         Lit("Emitter body", Rgb(70, 80, 100)));
}

/// The stand and foot of every mirror: one material and one mesh each for all colours, so that the stands of
/// all the mirrors in view are one instanced draw, and the feet another.
struct MirrorFrame {
    std::shared_ptr<Material> material = Lit("Mirror frame", Rgb(235, 240, 250));
    std::shared_ptr<Mesh> stand = Cylinder(0.06f, 0.6f, 10);
    std::shared_ptr<Mesh> foot = Cylinder(0.35f, 0.04f, 20);
    /// The glass and its rim in one mesh, drawn in the colour's face material: the glass adds only part
    /// of the light its rim adds, so that a mirror over bright water reads as a framed pane of coloured
    /// light and not as a blank white card.
    std::shared_ptr<Mesh> face = MirrorFace();

    static std::shared_ptr<Mesh> MirrorFace() {
        auto mesh = Mesh::Make("Mirror face");
        mesh->Append(*Box(kMirrorFace), Mat4(1.0f), {1, 1, 1, kMirrorGlassShare});
        const Vec3 half = kMirrorFace / 2.0f;
        const float rim = kMirrorRim, depth = kMirrorFace.z + 0.04f;
        for (const float y : {-half.y, half.y})
            mesh->Append(*Box({kMirrorFace.x + rim, rim, depth}), glm::translate(Mat4(1.0f), {0, y, 0}));
        for (const float x : {-half.x, half.x})
            mesh->Append(*Box({rim, kMirrorFace.y - rim, depth}), glm::translate(Mat4(1.0f), {x, 0, 0}));
        return mesh;
    }
};

void BuildMirror(Object& root, const game::LightColorRow& row, const std::shared_ptr<Material>& face,
                 const MirrorFrame& frame) {
    // The plane tilts about its own pivot, 1.38 up; the face with its trigger hangs under it.
    Object& plane = Child(root, "MirrorPlane", {0, kMirrorFaceHeight, 0});
    Object& glass = Child(plane, "MirrorFace");
    glass.tag = row.mirrorTag;
    glass.Add<game::ReflectionMirror>();
    Show(glass, frame.face, face);
    glass.Add<SoundSource>();
    glass.Add<physics::BoxCollider>(kMirrorFace, Vec3{0}, true);
    Show(Child(root, "Stand", {0, 0.3f, -0.1f}), frame.stand, frame.material);
    Show(Child(root, "Foot", {0, 0.02f, -0.1f}), frame.foot, frame.material);
}

void BuildIceCube(Object& root, const game::LightColorRow& row) {
    root.tag = row.cubeTag;
    root.Add<game::IceCube>();
    // What it holds shows through the frost, on the first child.
    Object& content = Child(root, "Content");
    content.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow)).color = row.light;
    Vec4 frost = row.light;
    frost.w = 0.45f;
    Show(Child(root, "Frost"), Box(kIceCube), Glass(std::string(row.name) + " ice", frost));
    // Light in its own colour is added to whatever lies behind, so that on a bright sky it deepens the
    // tint rather than washing the cube out to white: faintly over its faces, and more along its twelve
    // edges, so that it reads as a block of ice and not as a plain coloured cube. Faces and edges are one
    // mesh whose vertices' alpha says how much light each adds.
    auto glow = Mesh::Make("Ice glow");
    glow->Append(*Box(kIceCube * 1.01f), Mat4(1.0f), {1, 1, 1, kIceFaceAlpha});
    glow->Append(*BoxEdges(kIceCube, kIceEdge), Mat4(1.0f), {1, 1, 1, kIceEdgeAlpha});
    Show(Child(root, "Edges"), glow, Glow(std::string(row.name) + " ice rim", row.base));
    auto& body = root.Add<physics::Body>();
    body.useGravity = false;  // the layouts let it fall when its partition is built
    root.Add<physics::BoxCollider>(kIceCube);
}

void BuildDoor(Object& root, const game::LightColorRow& row) {
    root.tag = row.doorTag;
    root.Add<game::ObstacleDoor>();
    root.Add<SoundSource>();
    // A pane of coloured light rather than a wall: she sees through to what it guards. The pane is its
    // colour lifted toward white, so that its faces laid over the blue sky read as tinted glass and not as
    // a muddy film; its rim carries the full colour.
    Vec4 sheet = glm::mix(row.light, Vec4(1.0f), kDoorPaneLift);
    sheet.w = 0.3f;
    Show(Child(root, "Plate"), Box(kDoorPlate), Glass(std::string(row.name) + " door", sheet));
    // The rim frames the pane on its four sides, in one mesh: a bare pane read as a flat coloured sheet.
    const float rim = 0.12f, halfX = kDoorPlate.x / 2, halfZ = kDoorPlate.z / 2;
    auto frame = Mesh::Make("Door rim");
    for (const float z : {-halfZ, halfZ})
        frame->Append(*Box({kDoorPlate.x + rim, rim, rim}), glm::translate(Mat4(1.0f), {0, 0, z}));
    for (const float x : {-halfX, halfX})
        frame->Append(*Box({rim, rim, kDoorPlate.z - rim}), glm::translate(Mat4(1.0f), {x, 0, 0}));
    Show(Child(root, "Rim"), frame, Glow(std::string(row.name) + " door rim", row.light));
    root.Add<physics::BoxCollider>(kDoorPlate);                 // she cannot pass
    root.Add<physics::BoxCollider>(kDoorPlate, Vec3{0}, true);  // and the beam is seen
}

void Register(World& world, const std::string& path, std::function<void(Object&)> build) {
    if (!world.resources().HasTemplate(path)) world.resources().RegisterTemplate(path, std::move(build));
}

}  // namespace

void RegisterLevelTemplates(World& world) {
    Register(world, "Particles/Teleport", BuildPad);
    Register(world, "Particles/Smoke", BuildSmoke);
    Register(world, "Particles/SimpleSwitch", BuildSimpleSwitch);
    Register(world, "Particles/AdvancedSwitch", BuildAdvancedSwitch);
    Register(world, "Particles/PuzzleSwitch", BuildPuzzleSwitch);
    Register(world, "Particles/ExtraTimeHourglass", BuildHourglass);
    Register(world, "Particles/LightBridge", BuildLightBridge);
    Register(world, "Particles/DirectionSign", BuildDirectionSign);
    Register(world, "Objects/LightBeamEmitter", BuildEmitter);
    auto frame = std::make_shared<const MirrorFrame>();
    for (game::LightColor color : {game::LightColor::Red, game::LightColor::Green, game::LightColor::Blue}) {
        const game::LightColorRow& row = game::ColorRow(color);
        const std::string name = row.name;
        // One face material per colour, shared by every mirror of it.
        auto face = engine::Material::Make("Additive", name + " mirror");
        face->SetColour("_Color", row.base);
        face->SetNumber("_AdditiveIntensity", 0.75f);
        face->doubleSided = true;
        Register(world, "Objects/" + name + "ReflectionMirror",
                 [&row, face, frame](Object& root) { BuildMirror(root, row, face, *frame); });
        Register(world, "Objects/" + name + "IceCube", [&row](Object& root) { BuildIceCube(root, row); });
        Register(world, "Objects/" + name + "ObstacleDoor", [&row](Object& root) { BuildDoor(root, row); });
    }
}

}  // namespace content
