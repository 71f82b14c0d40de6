#pragma once
// The look shared by the level's pieces: glowing rails, sheets of light, frosted ice, coloured beams.
// Materials are made once per world and shared, so that a mirror's flash lights every mirror of its colour.

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Math.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldSprite.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace content::level {

using engine::Vec3;
using engine::Vec4;

inline Vec4 Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// Palette: the rails are a clear sky-blue, lit white on top, with a softer light flowing along them (added
// light: bright enough to brighten the rail, not so bright that it bleaches it to a white stroke over the
// pale water); stars warm gold or rose; helpful things are warm.
inline const Vec4 kRailColor = Rgb(100, 195, 245);
inline const Vec4 kRailGlow = Rgb(110, 150, 170);
inline const Vec4 kStarOneColor = Rgb(255, 214, 120);
inline const Vec4 kStarTwoColor = Rgb(255, 160, 200);
inline const Vec4 kBridgeColor = Rgb(170, 225, 255, 0.35f);
inline const Vec4 kBridgeEdge = Rgb(230, 250, 255);
inline const Vec4 kPadColor = Rgb(140, 220, 255);
inline const Vec4 kGoalColor = Rgb(255, 240, 190);
inline const Vec4 kIceColor = Rgb(225, 245, 255, 0.45f);

inline std::shared_ptr<engine::Material> Lit(const std::string& name, Vec4 color, float emission = 0.15f) {
    auto m = engine::Material::Make("Lit", name);
    m->SetColour("_Color", color);
    m->SetColour("_EmissionColor", Vec4(Vec3(color) * emission, 1.0f));
    m->SetNumber("_Rim", 0.5f);
    return m;
}

inline std::shared_ptr<engine::Material> Glow(const std::string& name, Vec4 color) {
    auto m = engine::Material::Make("Additive", name);
    m->SetColour("_Color", color);
    m->doubleSided = true;
    return m;
}

inline std::shared_ptr<engine::Material> Glass(const std::string& name, Vec4 color) {
    auto m = engine::Material::Make("Transparent", name);
    m->SetColour("_Color", color);
    m->doubleSided = true;
    return m;
}

/// A mesh piece moved and turned into place, so that several pieces make one mesh.
inline std::shared_ptr<engine::Mesh> Moved(const std::shared_ptr<engine::Mesh>& piece, Vec3 at,
                                           Vec3 euler = Vec3(0.0f)) {
    auto mesh = engine::Mesh::Make(piece->name);
    mesh->Append(*piece, glm::translate(engine::Mat4(1.0f), at) * glm::mat4_cast(engine::FromEuler(euler)));
    return mesh;
}

inline engine::Object& Child(engine::Object& parent, const std::string& name, Vec3 at = Vec3(0.0f)) {
    engine::Object& child = parent.world().Create(name, &parent);
    child.transform().SetLocalPosition(at);
    return child;
}

inline engine::MeshRenderer& Show(engine::Object& object, std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material) {
    return object.Add<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

/// A soft ever-running emitter: motes that rise slowly around a point, in one colour.
inline engine::ParticleEmitter& Motes(engine::Object& holder, Vec4 color, float radius, float rate,
                                      std::uint64_t seed) {
    auto& e = holder.Add<engine::ParticleEmitter>();
    e.startColor = color;
    e.startLifetime = {1.2f, 2.0f};
    e.startSpeed = {0.1f, 0.4f};
    e.startSize = {0.08f, 0.2f};
    e.rateOverTime = rate;
    e.shape.kind = engine::EmitterShapeKind::Sphere;
    e.shape.radius = radius;
    e.velocityOverLifetime = {0, 0.3f, 0};
    e.colorOverLifetime = engine::ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.5f);
    e.look.glow = 0.4f;
    e.randomSeed = seed;
    return e;
}

}  // namespace content::level
