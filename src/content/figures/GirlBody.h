#pragma once
// What the girl's mesh is built from, shared by the files that build it: her paint, the soft solids,
// the chains of bones that weigh a vertex, and the body that melts the parts together.

#include <functional>
#include <string>
#include <vector>

#include "content/figures/Girl.h"
#include "engine/math/Math.h"

namespace content::girl {

using engine::Vec2;
using engine::Vec3;

// ---- paint ----

inline Vec3 Hex(unsigned rgb) {
    return Vec3((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f;
}
inline const Vec3 kDress = Hex(0xE8504F);
inline const Vec3 kDressInside = Hex(0xB83A3E);  // the skirt's lining, in its own shade
inline const Vec3 kSkin = Hex(0xF8D8C4);
inline const Vec3 kHair = Hex(0x40324A);  // dark, yet light enough that its shading reads
inline const Vec3 kShoe = Hex(0x8E3B3E);
inline const Vec3 kEye = Hex(0x2A2030);
inline const Vec3 kBlush = Hex(0xF4A49C);
inline const Vec3 kMouth = Hex(0xC4544F);

// How far apart two parts may lie and still share a vertex's bones, and its colour.
inline constexpr float kWeightReach = 0.03f;
inline constexpr float kColorReach = 0.004f;
// Where along a limb two bones hand over to each other, either side of the joint.
inline constexpr float kJointBlend = 0.04f;

// ---- shapes (negative inside) ----

float SmoothMin(float a, float b, float k);
float Ellipsoid(Vec3 p, Vec3 centre, Vec3 radii);
/// A capsule whose radius runs from `ra` at `a` to `rb` at `b`.
float RoundCone(Vec3 p, Vec3 a, Vec3 b, float ra, float rb);
/// Flattens front to back: the torso and the hands are wider than deep.
Vec3 Deepen(Vec3 p, Vec3 centre, float factor);

// ---- skinning ----

using Weights = std::vector<float>;  // one per rig bone

/// Bones along a chain of joints: bone i owns the stretch from joint i to joint i + 1, handing over to its
/// neighbours within kJointBlend of each joint.
struct Chain {
    std::vector<Vec3> joints;
    std::vector<int> bones;

    void Weigh(Vec3 p, Weights& w) const;
};

struct Part {
    std::function<float(Vec3)> distance;
    std::function<Vec3(Vec3)> color;
    std::function<void(Vec3, Weights&)> weigh;
    float melt;  // how softly it joins what comes before it
};

// ---- the girl ----

struct Body {
    const RigSpec& rig = GirlRig();
    std::vector<Part> parts;
    Vec3 headCentre{0, 1.285f, 0.012f};
    Vec3 headRadii{0.138f, 0.148f, 0.142f};

    int B(const std::string& name) const { return rig.IndexOf(name); }
    Vec3 At(const std::string& name) const { return rig.RestPosition(name); }

    std::function<void(Vec3, Weights&)> Only(const std::string& bone) const {
        const int b = B(bone);
        return [b](Vec3, Weights& w) { w[static_cast<std::size_t>(b)] += 1.0f; };
    }
    std::function<void(Vec3, Weights&)> Along(const Chain& chain) const {
        return [chain](Vec3 p, Weights& w) { chain.Weigh(p, w); };
    }
    static std::function<Vec3(Vec3)> Paint(Vec3 c) {
        return [c](Vec3) { return c; };
    }

    /// The skirt's least half thickness, and the same in cells of the tracing grid.
    static constexpr float kHalfThickness = 0.016f;
    static constexpr float kSkirtCells = 1.0f;

    /// The skirt's half thickness: never thinner than the tracing grid can see, or the grid steps through the
    /// shell and leaves it full of pinholes that show her legs through the dress.
    float skirtHalfThickness;

    explicit Body(float cellSize);

    /// The melted distance of all the parts (negative inside).
    float Distance(Vec3 p) const;
    /// Eyes, cheeks and a small mouth, painted on the front of the head.
    Vec3 FaceColor(Vec3 p) const;
    Chain Spine() const;
    void AddHead();
    void AddTorso();
    void AddArm(float side);
    void AddLeg(float side);
    /// A bell-shaped shell from the waist, open at the hem.
    void AddSkirt();
    /// A cap, a fringe, locks beside the face and a long fall down her back.
    void AddHair();
    /// Colour and weights of the parts nearest the vertex, each by how near it lies.
    void Describe(Vec3 p, Vec3& color, Weights& weights) const;
    /// Inside the face, where triangles are split finer.
    bool OnFace(Vec3 p) const;
};

}  // namespace content::girl
