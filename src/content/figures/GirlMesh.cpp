#include "content/figures/GirlMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/figures/Girl.h"
#include "engine/render/Isosurface.h"

namespace content {

using namespace engine;

namespace {

// ---- paint ----

Vec3 Hex(unsigned rgb) {
    return Vec3((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f;
}
const Vec3 kDress = Hex(0xE8504F);
const Vec3 kDressInside = Hex(0xB83A3E);  // the skirt's lining, in its own shade
const Vec3 kSkin = Hex(0xF8D8C4);
const Vec3 kHair = Hex(0x40324A);  // dark, yet light enough that its shading reads
const Vec3 kShoe = Hex(0x8E3B3E);
const Vec3 kEye = Hex(0x2A2030);
const Vec3 kBlush = Hex(0xF4A49C);
const Vec3 kMouth = Hex(0xC4544F);

// How far apart two parts may lie and still share a vertex's bones, and its colour.
constexpr float kWeightReach = 0.03f;
constexpr float kColorReach = 0.004f;
// Where along a limb two bones hand over to each other, either side of the joint.
constexpr float kJointBlend = 0.04f;
// Face triangles are split this many times so that eyes and mouth stay round at the grid's coarseness.
constexpr int kFaceSplits = 2;

// ---- shapes (negative inside) ----

float SmoothMin(float a, float b, float k) {
    if (k <= 0.0f) return std::min(a, b);
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

float Ellipsoid(Vec3 p, Vec3 centre, Vec3 radii) {
    const Vec3 q = p - centre;
    const float k0 = glm::length(q / radii);
    const float k1 = glm::length(q / (radii * radii));
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min({radii.x, radii.y, radii.z});
}

/// A capsule whose radius runs from `ra` at `a` to `rb` at `b`.
float RoundCone(Vec3 p, Vec3 a, Vec3 b, float ra, float rb) {
    const Vec3 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float t = glm::clamp(glm::dot(p - a, ba) / len2, 0.0f, 1.0f);
    return glm::length(p - (a + ba * t)) - glm::mix(ra, rb, t);
}

/// Flattens front to back: the torso and the hands are wider than deep.
Vec3 Deepen(Vec3 p, Vec3 centre, float factor) {
    return Vec3(p.x, p.y, centre.z + (p.z - centre.z) * factor);
}

// ---- skinning ----

using Weights = std::vector<float>;  // one per rig bone

/// Bones along a chain of joints: bone i owns the stretch from joint i to joint i + 1, handing over to its
/// neighbours within kJointBlend of each joint.
struct Chain {
    std::vector<Vec3> joints;
    std::vector<int> bones;

    void Weigh(Vec3 p, Weights& w) const {
        // The nearest stretch, and how far along it the point lies.
        std::size_t best = 0;
        float bestD = 1e9f, bestT = 0.0f;
        for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
            const Vec3 a = joints[i], ab = joints[i + 1] - a;
            const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            const float d = SquareDistance(p, a + ab * t);
            if (d < bestD) {
                bestD = d;
                best = i;
                bestT = t;
            }
        }
        const float len = glm::length(joints[best + 1] - joints[best]);
        const float fromStart = bestT * len, toEnd = (1.0f - bestT) * len;
        float share = 1.0f;
        if (best > 0 && fromStart < kJointBlend) {
            const float s = glm::smoothstep(-kJointBlend, kJointBlend, fromStart);
            w[static_cast<std::size_t>(bones[best - 1])] += 1.0f - s;
            share = s;
        } else if (best + 1 < bones.size() && toEnd < kJointBlend) {
            const float s = glm::smoothstep(-kJointBlend, kJointBlend, -toEnd);
            w[static_cast<std::size_t>(bones[best + 1])] += s;
            share = 1.0f - s;
        }
        w[static_cast<std::size_t>(bones[best])] += share;
    }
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
    std::function<void(Vec3, Weights&)> Along(Chain chain) const {
        return [chain](Vec3 p, Weights& w) { chain.Weigh(p, w); };
    }
    static std::function<Vec3(Vec3)> Paint(Vec3 c) {
        return [c](Vec3) { return c; };
    }

    /// The skirt's half thickness: never thinner than the tracing grid can see, or the grid steps through the
    /// shell and leaves it full of pinholes that show her legs through the dress.
    float skirtHalfThickness;

    explicit Body(float cellSize) : skirtHalfThickness(std::max(kHalfThickness, kSkirtCells * cellSize)) {
        AddHead();
        AddTorso();
        for (float side : {-1.0f, 1.0f}) AddArm(side);
        for (float side : {-1.0f, 1.0f}) AddLeg(side);
        AddSkirt();
        AddHair();
    }

    float Distance(Vec3 p) const {
        float d = parts.front().distance(p);
        for (std::size_t i = 1; i < parts.size(); ++i) d = SmoothMin(d, parts[i].distance(p), parts[i].melt);
        return d;
    }

    // Eyes, cheeks and a small mouth, painted on the front of the head.
    Vec3 FaceColor(Vec3 p) const {
        const Vec3 q = p - headCentre;
        if (q.z < 0.06f) return kSkin;
        const auto spot = [&](Vec2 centre, Vec2 radius, float edge) {
            const float r = glm::length((Vec2(std::fabs(q.x), q.y) - centre) / radius);
            return 1.0f - glm::smoothstep(1.0f - edge, 1.0f + edge, r);
        };
        Vec3 c = glm::mix(kSkin, kBlush, 0.55f * spot({0.085f, -0.045f}, {0.03f, 0.022f}, 0.6f));
        c = glm::mix(c, kEye, spot({0.05f, 0.0f}, {0.016f, 0.023f}, 0.15f));
        const float mouth =
            1.0f - glm::smoothstep(0.85f, 1.15f,
                                   glm::length((Vec2(q.x, q.y) - Vec2(0, -0.078f)) / Vec2(0.016f, 0.006f)));
        return glm::mix(c, kMouth, mouth);
    }

    Chain Spine() const {
        const Vec3 top = At("Bip001 Head") + Vec3(0, 0.3f, 0);
        return {{At("Bip001 Pelvis") - Vec3(0, 0.1f, 0), At("Bip001 Spine"), At("Bip001 Spine1"),
                 At("Bip001 Spine2"), At("Bip001 Neck"), At("Bip001 Head"), top},
                {B("Bip001 Pelvis"), B("Bip001 Spine"), B("Bip001 Spine1"), B("Bip001 Spine2"),
                 B("Bip001 Neck"), B("Bip001 Head")}};
    }

    void AddHead() {
        parts.push_back({[this](Vec3 p) { return Ellipsoid(p, headCentre, headRadii); },
                         [this](Vec3 p) { return FaceColor(p); }, Only("Bip001 Head"), 0.0f});
        parts.push_back({[](Vec3 p) {
                             return RoundCone(p, {0, 1.04f, -0.005f}, {0, 1.18f, 0}, 0.037f, 0.034f);
                         },
                         Paint(kSkin), Along(Spine()), 0.035f});
    }

    /// Skin above a round neckline, the dress below it.
    static Vec3 Bodice(Vec3 p) {
        const float neckline = 1.035f + 0.35f * (p.x * p.x) + (p.z < 0 ? 0.025f : 0.0f);
        return p.y > neckline ? kSkin : kDress;
    }

    void AddTorso() {
        const Vec3 c{0, 0, 0};
        constexpr float depth = 1.3f;
        parts.push_back(
            {[=](Vec3 p) {
                 return RoundCone(Deepen(p, c, depth), {0, 0.93f, 0}, {0, 1.02f, 0}, 0.086f, 0.094f);
             },
             Bodice, Along(Spine()), 0.045f});
        const Chain spine = Spine();
        const int l = B("Bip001 L Clavicle"), r = B("Bip001 R Clavicle");
        parts.push_back(
            {[=](Vec3 p) {
                 return RoundCone(Deepen(p, c, depth), {-0.1f, 1.05f, 0}, {0.1f, 1.05f, 0}, 0.044f, 0.044f);
             },
             Bodice,
             [=](Vec3 p, Weights& w) {
                 const float out = glm::smoothstep(0.03f, 0.1f, std::fabs(p.x));
                 Weights inner(w.size(), 0.0f);
                 spine.Weigh(p, inner);
                 for (std::size_t i = 0; i < w.size(); ++i) w[i] += (1.0f - out) * inner[i];
                 w[static_cast<std::size_t>(p.x < 0 ? l : r)] += out;
             },
             0.04f});
        parts.push_back({[=](Vec3 p) {
                             return RoundCone(Deepen(p, c, depth), {0, 0.8f, 0}, {0, 0.93f, 0}, 0.09f, 0.08f);
                         },
                         Paint(kDress), Along(spine), 0.045f});
        parts.push_back({[](Vec3 p) {
                             return Ellipsoid(p, {0, 0.75f, 0}, {0.105f, 0.085f, 0.085f});
                         },
                         Paint(kDress), Only("Bip001 Pelvis"), 0.04f});
    }

    void AddArm(float side) {
        const std::string s = side < 0 ? "Bip001 L " : "Bip001 R ";
        const Vec3 clavicle = At(s + "Clavicle"), shoulder = At(s + "UpperArm"), elbow = At(s + "Forearm"),
                   wrist = At(s + "Hand");
        const Vec3 along = glm::normalize(wrist - elbow);
        const Vec3 tip = wrist + along * 0.085f;
        const Chain arm{{clavicle, shoulder, elbow, wrist, tip},
                        {B(s + "Clavicle"), B(s + "UpperArm"), B(s + "Forearm"), B(s + "Hand")}};
        parts.push_back({[=](Vec3 p) { return RoundCone(p, shoulder, elbow, 0.035f, 0.029f); }, Paint(kSkin),
                         Along(arm), 0.03f});
        parts.push_back({[=](Vec3 p) { return RoundCone(p, elbow, wrist, 0.029f, 0.022f); }, Paint(kSkin),
                         Along(arm), 0.02f});
        const Vec3 palm = wrist + along * 0.045f;
        parts.push_back({[=](Vec3 p) {
                             return RoundCone(Deepen(p, palm, 1.45f), wrist + along * 0.012f,
                                              tip - along * 0.02f, 0.026f, 0.024f);
                         },
                         Paint(kSkin), Along(arm), 0.02f});
        // A short puffed sleeve over the shoulder.
        const Vec3 puff = shoulder + glm::normalize(elbow - shoulder) * 0.035f + Vec3(0, 0.005f, 0);
        parts.push_back({[=](Vec3 p) {
                             return Ellipsoid(p, puff, {0.052f, 0.05f, 0.05f});
                         },
                         Paint(kDress), Along(arm), 0.02f});
    }

    void AddLeg(float side) {
        const std::string s = side < 0 ? "Bip001 L " : "Bip001 R ";
        const Vec3 hip = At(s + "Thigh"), knee = At(s + "Calf"), ankle = At(s + "Foot"), toe = At(s + "Toe0");
        const Vec3 tip = toe + Vec3(0, 0, 0.06f);
        const Chain leg{{hip + Vec3(0, 0.12f, 0), hip, knee, ankle, toe, tip},
                        {B("Bip001 Pelvis"), B(s + "Thigh"), B(s + "Calf"), B(s + "Foot"), B(s + "Toe0")}};
        const auto skinOrShoe = [](Vec3 p) { return p.y < 0.085f ? kShoe : kSkin; };
        parts.push_back({[=](Vec3 p) { return RoundCone(p, hip + Vec3(0, 0.02f, 0), knee, 0.058f, 0.037f); },
                         skinOrShoe, Along(leg), 0.035f});
        parts.push_back(
            {[=](Vec3 p) { return RoundCone(p, knee, ankle + Vec3(0, 0.01f, 0), 0.037f, 0.026f); },
             skinOrShoe, Along(leg), 0.02f});
        // The calf's swell behind the shin.
        parts.push_back({[=](Vec3 p) {
                             return Ellipsoid(p, knee + Vec3(0, -0.1f, -0.008f), {0.036f, 0.09f, 0.038f});
                         },
                         skinOrShoe, Along(leg), 0.03f});
        const float x = hip.x;
        parts.push_back(
            {[=](Vec3 p) {
                 const float d = RoundCone(p, {x, 0.045f, -0.014f}, {x, 0.03f, 0.095f}, 0.035f, 0.03f);
                 return std::max(d, -p.y);  // a flat sole on the ground
             },
             Paint(kShoe), Along(leg), 0.02f});
    }

    // ---- the skirt: a bell-shaped shell from the waist, open at the hem ----

    static constexpr float kWaist = 0.85f, kHem = 0.44f;
    static constexpr float kTopRadius = 0.074f, kHemRadius = 0.235f, kHalfThickness = 0.016f, kDepth = 0.86f;
    static constexpr float kSkirtCells = 1.0f;  // the shell's half thickness in grid cells, at the least

    static float SkirtRadius(float y, float angle) {
        const float s = glm::clamp((kWaist - y) / (kWaist - kHem), 0.0f, 1.0f);
        const float ruffle = 0.007f * glm::smoothstep(0.75f, 1.0f, s) * std::sin(9.0f * angle);
        return kTopRadius + (kHemRadius - kTopRadius) * std::pow(s, 1.35f) + ruffle;
    }

    static float SkirtDistance(Vec3 p, float halfThickness) {
        const float angle = std::atan2(p.x, p.z);
        const float across = std::sqrt(p.x * p.x + (p.z / kDepth) * (p.z / kDepth));
        const float r = SkirtRadius(p.y, angle);
        const float slope = (SkirtRadius(p.y - 0.01f, angle) - SkirtRadius(p.y + 0.01f, angle)) / 0.02f;
        const float shell = std::fabs(across - r) / std::sqrt(1.0f + slope * slope) - halfThickness;
        return std::max({shell, kHem - p.y, p.y - kWaist - 0.02f});
    }

    void AddSkirt() {
        const int pelvis = B("Bip001 Pelvis");
        const int front = B("Bip001 Skirt F"), back = B("Bip001 Skirt B"), left = B("Bip001 Skirt L"),
                  right = B("Bip001 Skirt R");
        parts.push_back({[h = skirtHalfThickness](Vec3 p) { return SkirtDistance(p, h); },
                         [](Vec3 p) {
                             const float across = std::sqrt(p.x * p.x + (p.z / kDepth) * (p.z / kDepth));
                             // The lining shows only under the hem, not where the skirt meets the bodice.
                             const bool lining =
                                 across < SkirtRadius(p.y, std::atan2(p.x, p.z)) && p.y < kWaist - 0.08f;
                             return lining ? kDressInside : kDress;
                         },
                         [=](Vec3 p, Weights& w) {
                             // Down the skirt the panels take over from the hips; round it they share by
                             // angle.
                             const float down = glm::clamp((kWaist - p.y) / (kWaist - kHem), 0.0f, 1.0f);
                             const float swing = glm::smoothstep(0.0f, 0.6f, down);
                             const Vec2 dir = SafeNormalize(Vec2(p.x, p.z));
                             w[static_cast<std::size_t>(pelvis)] += 1.0f - swing;
                             w[static_cast<std::size_t>(front)] += swing * std::max(0.0f, dir.y) * dir.y;
                             w[static_cast<std::size_t>(back)] +=
                                 swing * std::max(0.0f, -dir.y) * dir.y * -1.0f;
                             w[static_cast<std::size_t>(right)] += swing * std::max(0.0f, dir.x) * dir.x;
                             w[static_cast<std::size_t>(left)] += swing * std::max(0.0f, -dir.x) * -dir.x;
                         },
                         0.03f});
    }

    // ---- hair: a cap, a fringe, locks beside the face and a long fall down her back ----

    struct FallRow {
        float y, z, halfWidth, halfThickness;
    };
    static constexpr FallRow kFall[] = {
        {1.38f, -0.09f, 0.11f, 0.03f},   {1.33f, -0.13f, 0.125f, 0.03f},  {1.16f, -0.155f, 0.138f, 0.028f},
        {0.99f, -0.165f, 0.13f, 0.026f}, {0.88f, -0.168f, 0.10f, 0.022f}, {0.80f, -0.165f, 0.035f, 0.018f},
    };

    static float FallDistance(Vec3 p) {
        const std::size_t last = std::size(kFall) - 1;
        if (p.y > kFall[0].y + 0.05f || p.y < kFall[last].y - 0.05f) return 0.1f;
        std::size_t i = 0;
        while (i + 1 < last && p.y < kFall[i + 1].y) ++i;
        const float t = glm::clamp((kFall[i].y - p.y) / (kFall[i].y - kFall[i + 1].y), 0.0f, 1.0f);
        const float z = glm::mix(kFall[i].z, kFall[i + 1].z, t);
        const float w = glm::mix(kFall[i].halfWidth, kFall[i + 1].halfWidth, t);
        const float th = glm::mix(kFall[i].halfThickness, kFall[i + 1].halfThickness, t);
        const float dx = std::fabs(p.x) - (w - th), dz = std::fabs(p.z - z);
        const float slab = (dx > 0.0f ? std::sqrt(dx * dx + dz * dz) : dz) - th;
        return std::max({slab, kFall[last].y - p.y, p.y - kFall[0].y});
    }

    void AddHair() {
        const Chain fall{{{0, 1.45f, -0.06f},
                          At("Bip001 Hair1"),
                          At("Bip001 Hair2"),
                          At("Bip001 Hair3"),
                          {0, 0.8f, -0.165f}},
                         {B("Bip001 Head"), B("Bip001 Hair1"), B("Bip001 Hair2"), B("Bip001 Hair3")}};
        parts.push_back({[this](Vec3 p) {
                             return Ellipsoid(p, headCentre + Vec3(0, 0.02f, -0.024f), headRadii + 0.014f);
                         },
                         Paint(kHair), Only("Bip001 Head"), 0.008f});
        parts.push_back({[this](Vec3 p) {
                             return Ellipsoid(p, headCentre + Vec3(0, 0.09f, 0.06f), {0.125f, 0.055f, 0.09f});
                         },
                         Paint(kHair), Only("Bip001 Head"), 0.02f});
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 top = headCentre + Vec3(side * 0.118f, 0.03f, -0.02f);
            const Vec3 bottom = headCentre + Vec3(side * 0.128f, -0.13f, -0.055f);
            parts.push_back({[=](Vec3 p) { return RoundCone(p, top, bottom, 0.04f, 0.026f); }, Paint(kHair),
                             Only("Bip001 Head"), 0.02f});
        }
        parts.push_back({FallDistance, Paint(kHair),
                         [fall](Vec3 p, Weights& w) { fall.Weigh(Vec3(0, p.y, p.z), w); }, 0.03f});
    }

    // ---- per vertex ----

    /// Colour and weights of the parts nearest the vertex, each by how near it lies.
    void Describe(Vec3 p, Vec3& color, Weights& weights) const {
        std::vector<float> d(parts.size());
        float nearest = 1e9f;
        for (std::size_t i = 0; i < parts.size(); ++i)
            nearest = std::min(nearest, d[i] = parts[i].distance(p));
        Vec3 paint(0);
        float paintSum = 0.0f;
        std::fill(weights.begin(), weights.end(), 0.0f);
        Weights part(weights.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const float gap = d[i] - nearest;
            if (gap < kColorReach) {
                const float a = 1.0f - gap / kColorReach;
                paint += a * parts[i].color(p);
                paintSum += a;
            }
            if (gap < kWeightReach) {
                const float a = (1.0f - gap / kWeightReach) * (1.0f - gap / kWeightReach);
                std::fill(part.begin(), part.end(), 0.0f);
                parts[i].weigh(p, part);
                for (std::size_t b = 0; b < weights.size(); ++b) weights[b] += a * part[b];
            }
        }
        color = paint / paintSum;
    }

    bool OnFace(Vec3 p) const {
        const Vec3 q = p - headCentre;
        return q.z > 0.05f && std::fabs(q.x) < 0.12f && q.y > -0.12f && q.y < 0.05f;
    }
};

/// Splits each face triangle into four, keeping new vertices on the old edges so no crack opens where a
/// split triangle meets an unsplit one.
void SplitFace(TracedSurface& s, const Body& body) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = std::minmax(a, b);
        if (auto it = middles.find(key); it != middles.end()) return it->second;
        const auto m = static_cast<std::uint32_t>(s.positions.size());
        s.positions.push_back((s.positions[a] + s.positions[b]) * 0.5f);
        s.normals.push_back(SafeNormalize(s.normals[a] + s.normals[b]));
        middles.emplace(key, m);
        return m;
    };
    std::vector<std::uint32_t> out;
    out.reserve(s.indices.size());
    for (std::size_t t = 0; t < s.indices.size(); t += 3) {
        const std::uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
        if (!body.OnFace((s.positions[a] + s.positions[b] + s.positions[c]) / 3.0f)) {
            out.insert(out.end(), {a, b, c});
            continue;
        }
        const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        out.insert(out.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    s.indices = std::move(out);
}

/// The four largest weights, summing to one.
void KeepFour(const Weights& all, std::array<std::uint8_t, 4>& index, Vec4& weight) {
    std::array<std::pair<float, int>, 4> top{};
    for (auto& t : top) t = {0.0f, 0};
    for (std::size_t b = 0; b < all.size(); ++b) {
        if (all[b] <= top[3].first) continue;
        top[3] = {all[b], static_cast<int>(b)};
        std::sort(top.begin(), top.end(), [](auto& x, auto& y) { return x.first > y.first; });
    }
    const float sum = top[0].first + top[1].first + top[2].first + top[3].first;
    for (int i = 0; i < 4; ++i) {
        index[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(top[static_cast<std::size_t>(i)].second);
        weight[i] = sum > 0.0f ? top[static_cast<std::size_t>(i)].first / sum : (i == 0 ? 1.0f : 0.0f);
    }
}

}  // namespace

SkinnedMeshData BuildGirlMesh(float cellSize) {
    const Body body(cellSize);
    TracedSurface surface = TraceSurface([&](Vec3 p) { return body.Distance(p); }, {-0.45f, -0.02f, -0.3f},
                                         {0.45f, 1.5f, 0.3f}, cellSize);
    for (int i = 0; i < kFaceSplits; ++i) SplitFace(surface, body);

    SkinnedMeshData mesh;
    mesh.positions = std::move(surface.positions);
    mesh.normals = std::move(surface.normals);
    mesh.indices = std::move(surface.indices);
    const std::size_t n = mesh.positions.size();
    mesh.colors.resize(n);
    mesh.boneIndices.resize(n);
    mesh.boneWeights.resize(n);
    Weights weights(body.rig.bones.size());
    for (std::size_t v = 0; v < n; ++v) {
        Vec3 color;
        body.Describe(mesh.positions[v], color, weights);
        mesh.colors[v] = Vec4(color, 1.0f);
        KeepFour(weights, mesh.boneIndices[v], mesh.boneWeights[v]);
    }
    for (const BoneSpec& bone : body.rig.bones) {
        mesh.boneNames.push_back(bone.name);
        mesh.bonePaths.push_back(body.rig.PathOf(bone.name));
        // Every bone of the rig rests unturned, so its bind pose only undoes its rest position.
        const Vec3 rest = body.rig.RestPosition(bone.name);
        Mat4 bind(1.0f);
        bind[3] = Vec4(-rest, 1.0f);
        mesh.bindPoses.push_back(bind);
    }
    return mesh;
}

}  // namespace content
