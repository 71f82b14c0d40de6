// The seven hub mirrors: each a frame of its own silhouette, live glass that shows what a mirror camera
// sees, and its own particles. They float over the water facing −z and have no collider.

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "content/hub/HubParts.h"
#include "content/hub/MirrorShapes.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shapes.h"

namespace content::hub {

using namespace engine;

namespace {

constexpr int kMirrorTextureSize = 128;
constexpr float kMirrorCameraFov = 60.0f;
constexpr int kMirrorCameraInterval = 2;
/// Glass is the camera's picture, lifted a touch toward white and cool so that it reads as glass.
constexpr const char* kGlassTint = "#EEF5FF";
constexpr float kFrameRim = 0.6f;

/// What a mirror's builder is handed: its object, colours, and the picture its glass starts with.
struct Mirror {
    World& world;
    Object& root;
    Vec4 frameColor;  // sRGB
    Vec4 glowColor;   // sRGB, for its particles
    std::shared_ptr<RenderTexture> picture;
    std::uint64_t seed;
};

// ---- pieces every mirror is made of ----

void AddFrame(Mirror& m, const std::shared_ptr<Mesh>& mesh, const std::string& name = "Frame") {
    auto material = Material::Make("Lit", m.root.name + " frame");
    material->SetColour("_Color", m.frameColor);
    material->SetNumber("_Rim", kFrameRim);
    material->SetColour("_EmissionColor", Vec4(Vec3(m.frameColor) * 0.08f, 1.0f));
    material->SetNumber("_Ambient", 0.6f);
    m.world.Create(name, &m.root).Add<MeshRenderer>(mesh, material);
}

/// The unlit material of a mirror's glass, showing its camera's picture.
std::shared_ptr<Material> GlassMaterial(Mirror& m, const std::string& name) {
    auto material = Material::Make("Unlit", m.root.name + "/" + name);
    material->SetColour("_Color", HexColor(kGlassTint));
    material->SetPicture("_MainTexture", m.picture);
    return material;
}

/// A pane of glass with a material of its own: the game sets each pane's picture separately.
Object& AddGlass(Mirror& m, Object& parent, const std::string& name, const Outline& outline,
                 Vec3 localPosition = Vec3(0.0f)) {
    Object& pane = Place(m.world, name, &parent, localPosition);
    pane.Add<MeshRenderer>(Glass(outline), GlassMaterial(m, name));
    return pane;
}

ParticleEmitter& AddEmitter(Mirror& m, Object& parent, const std::string& name, Vec3 localPosition) {
    Object& holder = Place(m.world, name, &parent, localPosition);
    auto& e = holder.Add<ParticleEmitter>();
    e.randomSeed = m.seed++;
    e.startColor = m.glowColor;
    e.look.glow = 0.5f;
    return e;
}

/// Mesh pieces joined into one mesh, so that a frame is one draw; their lighter versions, where they
/// have them, make the frame's own lighter version for the small pictures.
struct Pieces {
    std::shared_ptr<Mesh> mesh = [] {
        auto m = Mesh::Make("frame");
        m->coarse = Mesh::Make("frame");
        return m;
    }();
    Pieces& Add(const std::shared_ptr<Mesh>& piece, Vec3 at = Vec3(0.0f), Vec3 euler = Vec3(0.0f)) {
        const Mat4 place = glm::translate(Mat4(1.0f), at) * glm::mat4_cast(FromEuler(euler));
        mesh->Append(*piece, place);
        mesh->coarse->Append(piece->coarse ? *piece->coarse : *piece, place);
        return *this;
    }
};

/// A round ball for a frame, with a lighter one for the small pictures.
std::shared_ptr<Mesh> Ball(float radius) {
    auto ball = shapes::Sphere(radius, 16, 10);
    ball->coarse = shapes::Sphere(radius, 8, 5);
    return ball;
}

// ---- the seven ----

/// Introspection: a tall oval with a spiral crown; light flows inward to its centre.
void BuildIntrospection(Mirror& m) {
    constexpr float kRingsBeforeGlass = 0.45f, kRingsLift = 0.25f;
    const Vec2 radii{0.72f, 1.12f};
    Pieces frame;
    frame.Add(Tube(Ellipse(radii), 0.085f, true))
        .Add(Tube(Ellipse(radii * 1.1f), 0.022f, true))
        .Add(Tube(Translated(Spiral(0.02f, 0.17f, 1.75f), {0.0f, radii.y + 0.22f}), 0.03f, false))
        .Add(Ball(0.06f), {0.0f, -radii.y - 0.1f, 0.0f});
    AddFrame(m, frame.mesh);
    AddGlass(m, m.root, "Panel", Ellipse(radii * 0.97f));

    auto& flow = AddEmitter(m, m.root, "FlowParticle", {0.0f, 0.0f, -0.05f});
    flow.shape.kind = EmitterShapeKind::Circle;
    flow.shape.radius = 0.95f;
    flow.shape.radiusThickness = 0.0f;
    flow.rateOverTime = 24.0f;
    flow.startLifetime = {1.6f, 2.2f};
    flow.startSpeed = {-0.45f, -0.3f};  // born on the ring, drawn in toward the glass's heart
    flow.startSize = {0.05f, 0.12f};
    flow.sizeOverLifetime = FloatCurve{{0.0f, 0.4f}, {0.5f, 1.0f}, {1.0f, 0.2f}};
    flow.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.3f);
    flow.look.blend = EffectBlend::Additive;
    flow.look.halo = 3.0f;

    // The rings face the camera, which looks down on the upright glass: they are born far enough in front
    // of it, and stay small enough, that their upper half never sinks behind the pane and is cut off; a
    // little higher than the glass's heart, so that seen from above they still ring it.
    auto& expansion = AddEmitter(m, m.root, "VaveroRoZavizadedovozExpansionParticle",
                                 {0.0f, kRingsLift, -kRingsBeforeGlass});
    expansion.look.sprite = EffectSprite(EffectTexture::Ring);
    expansion.shape.kind = EmitterShapeKind::Point;
    expansion.looping = false;
    expansion.playOnEnable = false;
    expansion.duration = 1.0f;
    expansion.rateOverTime = 0.0f;
    expansion.bursts = {{.time = 0.0f, .count = 3.0f, .cycles = 3, .interval = 0.25f}};
    expansion.startLifetime = 1.2f;
    expansion.startSpeed = 0.0f;
    expansion.startSize = 0.6f;
    expansion.sizeOverLifetime = FloatCurve{{0.0f, 0.5f}, {1.0f, 2.2f}};
    expansion.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f, 1.0f, 1.0f, 0.35f), 0.05f, 0.7f);
    expansion.look.glow = 0.0f;
    expansion.look.blend = EffectBlend::Additive;
}

/// Dizurevo: six round glasses wound on a spiral, smallest at its heart.
void BuildDizurevo(Mirror& m) {
    Pieces frame;
    constexpr int kGlasses = 6;
    // The six glasses show the same picture: one round pane and one material, each glass placed and sized
    // by its own transform, so that the six draw together where each was a draw of its own (twice, with
    // the water's reflection).
    auto pane = Glass(Ellipse(Vec2(1.0f), 48));
    auto material = GlassMaterial(m, "Cylinder");
    for (int i = 0; i < kGlasses; ++i) {
        const float a = (90.0f + 68.0f * float(i)) * kDegToRad;
        const float reach = 0.22f + 0.17f * float(i);
        const float radius = 0.2f + 0.045f * float(i);
        const Vec2 at{reach * std::cos(a) * 1.05f, reach * std::sin(a)};
        frame.Add(Tube(Translated(Ellipse(Vec2(radius + 0.03f), 48), at), 0.05f, true));
        Object& glass = Place(m.world, "Cylinder" + std::to_string(i + 1), &m.root, Vec3(at, 0.0f));
        glass.transform().SetLocalScale({radius, radius, 1.0f});
        glass.Add<MeshRenderer>(pane, material);
    }
    frame.Add(Tube(Spiral(0.05f, 1.25f, 1.15f, 90), 0.018f, false));
    AddFrame(m, frame.mesh);

    auto& swirl = AddEmitter(m, m.root, "SwirlParticle", {0.0f, 0.0f, -0.08f});
    swirl.shape.kind = EmitterShapeKind::Circle;
    swirl.shape.radius = 0.5f;
    swirl.shape.radiusThickness = 1.0f;
    swirl.rateOverTime = 18.0f;
    swirl.startLifetime = {1.5f, 2.5f};
    swirl.startSpeed = {0.2f, 0.45f};
    swirl.startSize = {0.05f, 0.1f};
    swirl.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.5f);
    swirl.look.sprite = EffectSprite(EffectTexture::Sparkle);
    swirl.look.blend = EffectBlend::Additive;
}

/// Purification: a water drop, with warm energy rising in a fountain beneath it.
void BuildPurification(Mirror& m) {
    constexpr float kWidth = 1.45f, kHeight = 2.2f;
    Pieces frame;
    frame.Add(Tube(Drop(kWidth, kHeight), 0.085f, true))
        .Add(Tube(Translated(Drop(kWidth * 0.5f, kHeight * 0.42f), {0.25f, 0.38f}), 0.02f, false));
    AddFrame(m, frame.mesh);
    AddGlass(m, m.root, "Panel", Drop(kWidth * 0.95f, kHeight * 0.96f));

    auto& fountain = AddEmitter(m, m.root, "SmallPositiveEnergyFountainParticle", {0.0f, -1.35f, -0.1f});
    fountain.startColor = HexColor("#FFD66B");
    fountain.shape.kind = EmitterShapeKind::Cone;
    fountain.shape.euler = {-90.0f, 0.0f, 0.0f};  // the cone's +z turned to point up
    fountain.shape.radius = 0.15f;
    fountain.shape.angle = 18.0f;
    fountain.rateOverTime = 20.0f;
    fountain.startLifetime = {1.0f, 1.5f};
    fountain.startSpeed = {1.6f, 2.2f};
    fountain.gravityModifier = 0.18f;
    fountain.startSize = {0.06f, 0.13f};
    fountain.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.1f, 0.4f);
    fountain.look.glow = 0.8f;
    fountain.look.blend = EffectBlend::Additive;
}

/// Trade: a coin with a milled edge, an inner ring and a square heart.
void BuildTrade(Mirror& m) {
    constexpr float kRadius = 0.95f;
    Pieces frame;
    frame.Add(Tube(Ellipse(Vec2(kRadius)), 0.1f, true))
        .Add(Beads(Ellipse(Vec2(kRadius + 0.11f), 96), 40, 0.035f))
        .Add(Tube(Ellipse(Vec2(kRadius * 0.8f)), 0.022f, true))
        .Add(Tube(RoundedRect(Vec2(0.34f), 0.05f), 0.03f, true));
    AddFrame(m, frame.mesh);
    AddGlass(m, m.root, "Panel", Ellipse(Vec2(kRadius * 0.97f)));
}

/// Freedom: a pair of wings spread from a small heart, each wing its own pane.
void BuildFreedom(Mirror& m) {
    constexpr float kSpan = 1.25f, kHeight = 1.5f;
    const Outline right = Translated(Wing(kSpan, kHeight, 5), {0.12f, 0.0f});
    const Outline left = MirroredX(right);
    Pieces frame;
    frame.Add(Tube(right, 0.065f, true)).Add(Tube(left, 0.065f, true)).Add(Ball(0.1f));
    AddFrame(m, frame.mesh);
    Object& leftWing = m.world.Create("LeftWing", &m.root);
    Object& rightWing = m.world.Create("RightWing", &m.root);
    AddGlass(m, leftWing, "Panel", left);
    AddGlass(m, rightWing, "Panel", right);
    m.world.Create("MirrorOfFreedomReferencePoint", &m.root);

    auto& feathers = AddEmitter(m, m.root, "FeatherParticle", {0.0f, 0.5f, -0.1f});
    feathers.look.sprite = EffectSprite(EffectTexture::Streak);
    feathers.look.blend = EffectBlend::Alpha;
    feathers.shape.kind = EmitterShapeKind::Box;
    feathers.shape.boxSize = {2.4f, 0.6f, 0.1f};
    feathers.rateOverTime = 4.0f;
    feathers.startLifetime = {3.0f, 4.0f};
    feathers.startSpeed = 0.0f;
    feathers.velocityOverLifetime = {0.1f, -0.35f, 0.0f};
    feathers.startSize = {0.18f, 0.26f};
    feathers.startRotation = {0.0f, 360.0f};
    feathers.rotationOverLifetime = {-40.0f, 40.0f};
    feathers.startColor = Vec4(1.0f);
    feathers.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.15f, 0.3f);

    auto& glow = AddEmitter(m, m.root, "WingParticle", {0.0f, 0.2f, -0.05f});
    glow.shape.kind = EmitterShapeKind::Box;
    glow.shape.boxSize = {2.6f, 1.3f, 0.05f};
    glow.rateOverTime = 14.0f;
    glow.startLifetime = {0.8f, 1.4f};
    glow.startSpeed = {0.05f, 0.15f};
    glow.startSize = {0.04f, 0.09f};
    glow.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.3f, 0.4f);
    glow.look.sprite = EffectSprite(EffectTexture::Sparkle);
    glow.look.blend = EffectBlend::Additive;
}

/// Contact: an envelope, its body one pane and its closed flap another, lying just in front.
void BuildContact(Mirror& m) {
    const Vec2 size{1.9f, 1.3f};
    const Outline body = RoundedRect(size, 0.08f);
    const Outline flap = {{-size.x * 0.5f + 0.06f, size.y * 0.5f - 0.04f},
                          {0.0f, -0.12f},
                          {size.x * 0.5f - 0.06f, size.y * 0.5f - 0.04f}};
    Pieces frame;
    frame.Add(Tube(body, 0.075f, true)).Add(Tube(flap, 0.04f, false, 8), {0.0f, 0.0f, -0.03f});
    frame.Add(Ball(0.08f), {0.0f, -0.12f, -0.05f});  // the seal
    AddFrame(m, frame.mesh);
    AddGlass(m, m.root, "PanelOne", RoundedRect(size * 0.97f, 0.06f));
    // The flap: the triangle above the fold, counter-clockwise.
    Object& two = AddGlass(m, m.root, "PanelTwo", {flap[1], flap[2], flap[0]}, {0.0f, 0.0f, -0.015f});
    two.Get<MeshRenderer>().OwnMaterial().SetColour("_Color", HexColor("#F8F1FF"));

    auto& mail = AddEmitter(m, m.root, "EmailParticle", {0.0f, 0.7f, -0.1f});
    mail.shape.kind = EmitterShapeKind::Box;
    mail.shape.boxSize = {1.6f, 0.2f, 0.05f};
    mail.rateOverTime = 6.0f;
    mail.startLifetime = {1.6f, 2.4f};
    mail.startSpeed = 0.0f;
    mail.velocityOverLifetime = {0.0f, 0.45f, 0.0f};
    mail.startSize = {0.1f, 0.16f};
    mail.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.4f);
    mail.look.sprite = EffectSprite(EffectTexture::Sparkle);
    mail.look.blend = EffectBlend::Additive;
}

/// Language: a speech bubble, with letters drifting up out of it.
void BuildLanguage(Mirror& m) {
    const Vec2 radii{1.1f, 0.8f};
    const Vec2 tip{-0.85f, -1.2f};
    Pieces frame;
    frame.Add(Tube(SpeechBubble(radii, tip), 0.08f, true));
    for (int i = 0; i < 3; ++i) frame.Add(Ball(0.075f), {-0.35f + 0.35f * float(i), 0.0f, -0.04f});
    AddFrame(m, frame.mesh);
    AddGlass(m, m.root, "Panel", SpeechBubble(radii * 0.96f, tip * 0.94f));

    auto& letters = AddEmitter(m, m.root, "LanguageParticle", {0.0f, 0.6f, -0.1f});
    letters.shape.kind = EmitterShapeKind::Box;
    letters.shape.boxSize = {1.6f, 0.4f, 0.05f};
    letters.rateOverTime = 7.0f;
    letters.startLifetime = {2.0f, 3.0f};
    letters.startSpeed = 0.0f;
    letters.velocityOverLifetime = {0.12f, 0.4f, 0.0f};
    letters.startSize = {0.12f, 0.2f};
    letters.startRotation = {-20.0f, 20.0f};
    letters.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.4f);
    letters.look.blend = EffectBlend::Additive;
}

struct MirrorRow {
    const char* name;
    Vec3 position;
    const char* frame;
    const char* glow;
    void (*build)(Mirror&);
};

/// In the game's mirror order. Heights lie inside the range the mirrors bob through.
constexpr MirrorRow kMirrors[] = {
    {"VaveroRoZavizadedovoz", {104.57f, 1.7f, 90.53f}, "#A98BEA", "#B59CFF", BuildIntrospection},
    {"ZevoraDuVuzovoro", {96.90742f, 1.9f, 93.83f}, "#5FC4D6", "#8FF0FF", BuildDizurevo},
    {"MirrorOfPurification", {88.0f, 2.0f, 94.0f}, "#7CC3E8", "#FFD66B", BuildPurification},
    {"MirrorOfTrade", {79.0f, 1.8f, 94.0f}, "#E9B63F", "#FFE3A0", BuildTrade},
    {"MirrorOfFreedom", {70.17f, 1.74f, 94.0f}, "#FFF8EC", "#FFF4D6", BuildFreedom},
    {"MirrorOfContact", {61.3f, 1.8f, 94.0f}, "#EE8E80", "#FFC2B8", BuildContact},
    {"MirrorOfLanguage", {52.4f, 1.8f, 94.0f}, "#6FC98F", "#C8FFD8", BuildLanguage},
};

struct Mount {
    Vec3 position;
    Vec3 euler;
};
/// Where the two mirror cameras first stand (the camera rig moves them about after that).
constexpr Mount kCameraOneMount{{0.0f, -0.3240002f, 1.6f}, {0.0f, 180.0f, 0.0f}};
constexpr Mount kCameraTwoMount{{-0.2110062f, -0.91f, 1.772003f}, {-180.0f, 0.0f, 180.0f}};

void AddMirrorCamera(World& world, Object& mirror, const char* name, const Mount& mount,
                     std::shared_ptr<RenderTexture> target) {
    Object& eye = Place(world, name, &mirror, mount.position);
    eye.transform().SetLocalEuler(mount.euler);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = kMirrorCameraFov;
    camera.farClip = 1000.0f;
    camera.target = std::move(target);
    // The two take turns, one picture a frame: mirrors change slowly and each keeps its last picture.
    camera.refreshInterval = kMirrorCameraInterval;
}

}  // namespace

void BuildMirrors(World& world) {
    Object& group = world.Create("Mirrors");
    auto one = RenderTexture::Make(kMirrorTextureSize, kMirrorTextureSize, "mirror camera one");
    auto two = RenderTexture::Make(kMirrorTextureSize, kMirrorTextureSize, "mirror camera two");
    std::uint64_t seed = 300;
    for (const MirrorRow& row : kMirrors) {
        Object& root = Place(world, row.name, &group, row.position);
        // The nearest mirror shows camera one; at the start that is the first.
        Mirror m{world, root, HexColor(row.frame), HexColor(row.glow), &row == kMirrors ? one : two, seed};
        row.build(m);
        seed = m.seed + 10;
    }
    AddMirrorCamera(world, group.Find(kMirrors[0].name), "MirrorCameraOne", kCameraOneMount, one);
    AddMirrorCamera(world, group.Find(kMirrors[1].name), "MirrorCameraTwo", kCameraTwoMount, two);
}

}  // namespace content::hub
