// The girl's body: the soft solids, how a vertex is weighed along a chain of bones, and the head,
// torso, arms and legs melted together with their paint and bones.

#include "content/figures/GirlBody.h"

#include <algorithm>
#include <cmath>

namespace content::girl {

using namespace engine;

// Where the two distances differ by less than k, the result dips below the smaller one, which
// fills the crease between two solids. The dip is deepest at a == b, where it is k / 4: with k =
// 0.04 and both at 0 the result is -0.01. From a gap of k on, it is the plain minimum. A zero k
// returns early because it would divide by zero.
float SmoothMin(float a, float b, float k) {
    if (k <= 0.0f) return std::min(a, b);
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// An estimate rather than the true distance, though exact for a sphere and zero on the surface,
// where k0 is 1. At the very centre both lengths are zero, so the smallest radius, negated, stands
// in for 0 / 0.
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
    // The two ends must differ, since len2 is the divisor. Clamping rounds off the ends, and t
    // also picks the radius: halfway between 0.035 and 0.029 it is 0.032.
    const float t = glm::clamp(glm::dot(p - a, ba) / len2, 0.0f, 1.0f);
    return glm::length(p - (a + ba * t)) - glm::mix(ra, rb, t);
}

/// Flattens front to back: the torso and the hands are wider than deep.
Vec3 Deepen(Vec3 p, Vec3 centre, float factor) {
    // Stretching the point's offset thins the solid measured with it: at a factor of 1.3 a radius
    // of 0.09 reaches only about 0.069 in z. Distances front to back come out larger than they are
    // by up to the same factor.
    return Vec3(p.x, p.y, centre.z + (p.z - centre.z) * factor);
}

// Adds a total of exactly 1 to w and clears nothing, so callers zero the buffer first and may
// scale the result. The chain needs at least two joints and one bone fewer than joints.
void Chain::Weigh(Vec3 p, Weights& w) const {
    // The nearest stretch, and how far along it the point lies.
    std::size_t best = 0;
    float bestD = 1e9f, bestT = 0.0f;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vec3 a = joints[i], ab = joints[i + 1] - a;
        const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const float d = SquareDistance(p, a + ab * t);
        // A point nearest to a shared joint ties between two stretches and the earlier one wins.
        // The blend below gives both bones half there, so either choice would weigh it alike.
        if (d < bestD) {
            bestD = d;
            best = i;
            bestT = t;
        }
    }
    const float len = glm::length(joints[best + 1] - joints[best]);
    const float fromStart = bestT * len, toEnd = (1.0f - bestT) * len;
    float share = 1.0f;
    // The first bone has no neighbour before it and the last none after it, so the chain's outer
    // ends stay wholly theirs. On a stretch short enough to be near both joints, only the start
    // blends.
    if (best > 0 && fromStart < kJointBlend) {
        // The curve is centred on the joint, so the shares meet at 0.5 from both sides. At 0.02
        // past the joint this bone gets about 0.84 and the one before it 0.16; at 0.04 it has
        // everything.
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

// The order of the calls matters: each part melts into all those added before it, by its own melt.
// Some parts capture this, so a Body has to stay where it was built for as long as its parts are
// used.
Body::Body(float cellSize) : skirtHalfThickness(std::max(kHalfThickness, kSkirtCells * cellSize)) {
    AddHead();
    AddTorso();
    for (float side : {-1.0f, 1.0f}) AddArm(side);
    for (float side : {-1.0f, 1.0f}) AddLeg(side);
    AddSkirt();
    AddHair();
}

float Body::Distance(Vec3 p) const {
    float d = parts.front().distance(p);
    // The first part only starts the fold, so its melt is never read. SmoothMin depends on the
    // order in which it is chained, so reordering parts changes the surface slightly.
    for (std::size_t i = 1; i < parts.size(); ++i) d = SmoothMin(d, parts[i].distance(p), parts[i].melt);
    return d;
}

Vec3 Body::FaceColor(Vec3 p) const {
    const Vec3 q = p - headCentre;
    // The spots below test only x and y, so without this cut the face would be painted on the back
    // of the head too.
    if (q.z < 0.06f) return kSkin;
    // Taking the absolute x paints both sides from one centre. The spot is full up to 1 - edge of
    // its radius and gone at 1 + edge: an eye 0.016 wide with edge 0.15 fades between 0.0136 and
    // 0.0184.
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

// Seven joints for six bones. The added points below the pelvis and above the head give those two
// bones a stretch of their own to lie along.
Chain Body::Spine() const {
    const Vec3 top = At("Bip001 Head") + Vec3(0, 0.3f, 0);
    return {{At("Bip001 Pelvis") - Vec3(0, 0.1f, 0), At("Bip001 Spine"), At("Bip001 Spine1"),
             At("Bip001 Spine2"), At("Bip001 Neck"), At("Bip001 Head"), top},
            {B("Bip001 Pelvis"), B("Bip001 Spine"), B("Bip001 Spine1"), B("Bip001 Spine2"), B("Bip001 Neck"),
             B("Bip001 Head")}};
}

void Body::AddHead() {
    parts.push_back({[this](Vec3 p) { return Ellipsoid(p, headCentre, headRadii); },
                     [this](Vec3 p) { return FaceColor(p); }, Only("Bip001 Head"), 0.0f});
    parts.push_back({[](Vec3 p) {
                         return RoundCone(p, {0, 1.04f, -0.005f}, {0, 1.18f, 0}, 0.037f, 0.034f);
                     },
                     Paint(kSkin), Along(Spine()), 0.035f});
}

namespace {

/// Skin above a round neckline, the dress below it.
Vec3 Bodice(Vec3 p) {
    // The edge rises toward the shoulders and sits higher at the back: 1.035 at the front middle,
    // 1.0385 at x = 0.1, and 0.025 more behind z = 0.
    const float neckline = 1.035f + 0.35f * (p.x * p.x) + (p.z < 0 ? 0.025f : 0.0f);
    return p.y > neckline ? kSkin : kDress;
}

}  // namespace

void Body::AddTorso() {
    const Vec3 c{0, 0, 0};
    constexpr float depth = 1.3f;
    parts.push_back({[=](Vec3 p) {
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
             // Weigh only adds, so the spine's share goes into a zeroed buffer of its own, where
             // it can be scaled without touching what w holds. The spine keeps 1 - out and the
             // clavicle takes out, so the sum stays 1: half each at 0.065 from the middle, all
             // clavicle from 0.1.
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

void Body::AddArm(float side) {
    const std::string s = side < 0 ? "Bip001 L " : "Bip001 R ";
    const Vec3 clavicle = At(s + "Clavicle"), shoulder = At(s + "UpperArm"), elbow = At(s + "Forearm"),
               wrist = At(s + "Hand");
    const Vec3 along = glm::normalize(wrist - elbow);
    const Vec3 tip = wrist + along * 0.085f;
    // One chain weighs every part of the arm, so upper arm and forearm agree on the bones around
    // the elbow. The tip past the wrist gives the hand bone its stretch.
    const Chain arm{{clavicle, shoulder, elbow, wrist, tip},
                    {B(s + "Clavicle"), B(s + "UpperArm"), B(s + "Forearm"), B(s + "Hand")}};
    parts.push_back({[=](Vec3 p) { return RoundCone(p, shoulder, elbow, 0.035f, 0.029f); }, Paint(kSkin),
                     Along(arm), 0.03f});
    parts.push_back({[=](Vec3 p) { return RoundCone(p, elbow, wrist, 0.029f, 0.022f); }, Paint(kSkin),
                     Along(arm), 0.02f});
    const Vec3 palm = wrist + along * 0.045f;
    parts.push_back({[=](Vec3 p) {
                         return RoundCone(Deepen(p, palm, 1.45f), wrist + along * 0.012f, tip - along * 0.02f,
                                          0.026f, 0.024f);
                     },
                     Paint(kSkin), Along(arm), 0.02f});
    // A short puffed sleeve over the shoulder.
    const Vec3 puff = shoulder + glm::normalize(elbow - shoulder) * 0.035f + Vec3(0, 0.005f, 0);
    parts.push_back({[=](Vec3 p) {
                         return Ellipsoid(p, puff, {0.052f, 0.05f, 0.05f});
                     },
                     Paint(kDress), Along(arm), 0.02f});
}

void Body::AddLeg(float side) {
    const std::string s = side < 0 ? "Bip001 L " : "Bip001 R ";
    const Vec3 hip = At(s + "Thigh"), knee = At(s + "Calf"), ankle = At(s + "Foot"), toe = At(s + "Toe0");
    const Vec3 tip = toe + Vec3(0, 0, 0.06f);
    // Starting above the hip with the pelvis lets the top of the thigh hand over to it instead of
    // turning rigidly with the leg.
    const Chain leg{{hip + Vec3(0, 0.12f, 0), hip, knee, ankle, toe, tip},
                    {B("Bip001 Pelvis"), B(s + "Thigh"), B(s + "Calf"), B(s + "Foot"), B(s + "Toe0")}};
    const auto skinOrShoe = [](Vec3 p) { return p.y < 0.085f ? kShoe : kSkin; };
    parts.push_back({[=](Vec3 p) { return RoundCone(p, hip + Vec3(0, 0.02f, 0), knee, 0.058f, 0.037f); },
                     skinOrShoe, Along(leg), 0.035f});
    parts.push_back({[=](Vec3 p) { return RoundCone(p, knee, ankle + Vec3(0, 0.01f, 0), 0.037f, 0.026f); },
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
             // Taking the larger distance keeps only what lies at y = 0 or above.
             return std::max(d, -p.y);  // a flat sole on the ground
         },
         Paint(kShoe), Along(leg), 0.02f});
}

// Gaps are measured from the nearest part, not from the melted surface, so a vertex in a filled
// crease, outside every part, still gets paint and bones. The weights are cleared here but not
// normalised; KeepFour does that.
void Body::Describe(Vec3 p, Vec3& color, Weights& weights) const {
    std::vector<float> d(parts.size());
    float nearest = 1e9f;
    for (std::size_t i = 0; i < parts.size(); ++i) nearest = std::min(nearest, d[i] = parts[i].distance(p));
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
            // Squared so that farther parts fade quickly: a gap of 0.015 counts 0.25, while colour
            // falls off linearly within its much shorter reach.
            const float a = (1.0f - gap / kWeightReach) * (1.0f - gap / kWeightReach);
            std::fill(part.begin(), part.end(), 0.0f);
            parts[i].weigh(p, part);
            for (std::size_t b = 0; b < weights.size(); ++b) weights[b] += a * part[b];
        }
    }
    // The nearest part has a gap of 0 and adds 1, so the sum is never zero.
    color = paint / paintSum;
}

// Wide enough to hold both eyes and the mouth of FaceColor, with room to spare around them.
bool Body::OnFace(Vec3 p) const {
    const Vec3 q = p - headCentre;
    return q.z > 0.05f && std::fabs(q.x) < 0.12f && q.y > -0.12f && q.y < 0.05f;
}

}  // namespace content::girl
