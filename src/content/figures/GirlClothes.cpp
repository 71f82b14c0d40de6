// The girl's clothes and hair: a bell-shaped skirt from the waist, open at the hem, whose panels swing
// with their own bones, and the hair's cap, fringe, locks and long fall down her back.

#include <cmath>
#include <iterator>

#include "content/figures/GirlBody.h"

namespace content::girl {

using namespace engine;

namespace {

constexpr float kWaist = 0.85f, kHem = 0.44f;
constexpr float kTopRadius = 0.074f, kHemRadius = 0.235f, kDepth = 0.86f;

/// How far down the skirt a height lies: 0 at the waist, 1 at the hem.
float DownSkirt(float y) {
    return glm::clamp((kWaist - y) / (kWaist - kHem), 0.0f, 1.0f);
}

/// The skirt falls in soft pleats that open from the hips toward the hem: 1 on a fold's ridge, −1 in its
/// groove, and how deep it is there.
constexpr float kPleats = 9.0f, kPleatDepth = 0.007f;
float Pleat(float angle) {
    return std::sin(kPleats * angle);
}
float PleatOpening(float s) {
    return glm::smoothstep(0.3f, 1.0f, s);
}

float SkirtRadius(float y, float angle) {
    const float s = DownSkirt(y);
    const float ruffle = kPleatDepth * PleatOpening(s) * Pleat(angle);
    return kTopRadius + (kHemRadius - kTopRadius) * std::pow(s, 1.35f) + ruffle;
}

/// The skirt's paint. From behind her, where the camera mostly looks, the dress stands in its shade side and
/// the light gives it little form, so the form is painted as well: the ridges of the pleats lighter than
/// their grooves, the skirt deepening toward the waist and catching the bright water's light toward the
/// hem, and a thin pale trim along the hem that draws its swing.
const Vec3 kDressTrim = Hex(0xFFF6F2);
constexpr float kPleatShare = 0.22f, kWaistShade = 0.84f, kHemLight = 1.1f;
constexpr float kTrimFrom = 0.92f, kTrimTo = 0.97f, kTrimShare = 0.7f;
Vec3 SkirtColour(Vec3 p) {
    const float s = DownSkirt(p.y);
    const float angle = std::atan2(p.x, p.z);
    Vec3 c = kDress * glm::mix(kWaistShade, kHemLight, s);
    c *= 1.0f + kPleatShare * PleatOpening(s) * Pleat(angle);
    c = glm::mix(c, kDressTrim, kTrimShare * glm::smoothstep(kTrimFrom, kTrimTo, s));
    return glm::min(c, Vec3(1.0f));
}

float SkirtDistance(Vec3 p, float halfThickness) {
    const float angle = std::atan2(p.x, p.z);
    const float across = std::sqrt(p.x * p.x + (p.z / kDepth) * (p.z / kDepth));
    const float r = SkirtRadius(p.y, angle);
    const float slope = (SkirtRadius(p.y - 0.01f, angle) - SkirtRadius(p.y + 0.01f, angle)) / 0.02f;
    const float shell = std::fabs(across - r) / std::sqrt(1.0f + slope * slope) - halfThickness;
    return std::max({shell, kHem - p.y, p.y - kWaist - 0.02f});
}

struct FallRow {
    float y, z, halfWidth, halfThickness;
};
constexpr FallRow kFall[] = {
    {1.38f, -0.09f, 0.11f, 0.03f},   {1.33f, -0.13f, 0.125f, 0.03f},  {1.16f, -0.155f, 0.138f, 0.028f},
    {0.99f, -0.165f, 0.13f, 0.026f}, {0.88f, -0.168f, 0.10f, 0.022f}, {0.80f, -0.165f, 0.035f, 0.018f},
};

/// Across her back the fall parts into a few rounded locks: their ridges catch the sky light and their
/// grooves the shade, so that from behind it has form where a flat slab read as one dark shape.
constexpr float kLockSpacing = 0.09f, kLockDepth = 0.012f;
float LockRidge(float x) {
    return std::cos(x * (2.0f * engine::kPi / kLockSpacing));
}

float FallDistance(Vec3 p) {
    const std::size_t last = std::size(kFall) - 1;
    if (p.y > kFall[0].y + 0.05f || p.y < kFall[last].y - 0.05f) return 0.1f;
    std::size_t i = 0;
    while (i + 1 < last && p.y < kFall[i + 1].y) ++i;
    const float t = glm::clamp((kFall[i].y - p.y) / (kFall[i].y - kFall[i + 1].y), 0.0f, 1.0f);
    const float z = glm::mix(kFall[i].z, kFall[i + 1].z, t);
    const float w = glm::mix(kFall[i].halfWidth, kFall[i + 1].halfWidth, t);
    const float th = glm::mix(kFall[i].halfThickness, kFall[i + 1].halfThickness, t);
    // Only the outer face is shaped: the inner one lies against her back.
    const float back = p.z < z ? kLockDepth * LockRidge(p.x) : 0.0f;
    const float dx = std::fabs(p.x) - (w - th), dz = std::fabs(p.z - z) - back;
    const float slab = (dx > 0.0f ? std::sqrt(dx * dx + dz * dz) : dz) - th;
    return std::max({slab, kFall[last].y - p.y, p.y - kFall[0].y});
}

}  // namespace

void Body::AddSkirt() {
    const int pelvis = B("Bip001 Pelvis");
    const int front = B("Bip001 Skirt F"), back = B("Bip001 Skirt B"), left = B("Bip001 Skirt L"),
              right = B("Bip001 Skirt R");
    parts.push_back({[h = skirtHalfThickness](Vec3 p) { return SkirtDistance(p, h); },
                     [](Vec3 p) {
                         const float across = std::sqrt(p.x * p.x + (p.z / kDepth) * (p.z / kDepth));
                         // The lining shows only under the hem, not where the skirt meets the bodice.
                         const bool lining =
                             across < SkirtRadius(p.y, std::atan2(p.x, p.z)) && p.y < kWaist - 0.08f;
                         return lining ? kDressInside : SkirtColour(p);
                     },
                     [=](Vec3 p, Weights& w) {
                         // Down the skirt the panels take over from the hips; round it they share by
                         // angle.
                         const float down = glm::clamp((kWaist - p.y) / (kWaist - kHem), 0.0f, 1.0f);
                         const float swing = glm::smoothstep(0.0f, 0.6f, down);
                         const Vec2 dir = SafeNormalize(Vec2(p.x, p.z));
                         w[static_cast<std::size_t>(pelvis)] += 1.0f - swing;
                         w[static_cast<std::size_t>(front)] += swing * std::max(0.0f, dir.y) * dir.y;
                         w[static_cast<std::size_t>(back)] += swing * std::max(0.0f, -dir.y) * dir.y * -1.0f;
                         w[static_cast<std::size_t>(right)] += swing * std::max(0.0f, dir.x) * dir.x;
                         w[static_cast<std::size_t>(left)] += swing * std::max(0.0f, -dir.x) * -dir.x;
                     },
                     0.03f});
}

namespace {
/// Her hair is painted lighter toward its sun-bleached tips and on the ridges of its locks, and a broad
/// sheen follows the curve of the back of her head (a ring round it, not a level band) where the sky would
/// catch it. The lit shader multiplies this colour by light that is mostly ambient from behind, so the
/// differences are painted wide: a thin or faint band vanishes at the size she is drawn.
const Vec3 kHairTips = Hex(0x7A5E6E);
const Vec3 kHairSheen = Hex(0xB8A4C2);
constexpr Vec3 kHeadMiddle{0, 1.285f, 0.012f};
constexpr float kSheenRise = 0.45f, kSheenWidth = 0.22f, kSheenShare = 0.9f, kLockShare = 0.35f;
Vec3 HairColour(Vec3 p) {
    Vec3 c = glm::mix(kHairTips, kHair, glm::smoothstep(0.86f, 1.12f, p.y));
    const Vec3 q = p - kHeadMiddle;
    // How high round the skull this point lies, and how far toward its back.
    const float rise = q.y / std::max(glm::length(q), 1e-4f);
    const float behind = glm::smoothstep(0.03f, -0.05f, q.z);
    const float band = (rise - kSheenRise) / kSheenWidth;
    c = glm::mix(c, kHairSheen, kSheenShare * behind * std::exp(-band * band));
    // Down the fall the ridges of the locks are lighter than their grooves.
    const float onFall = glm::smoothstep(-0.09f, -0.13f, p.z) * glm::smoothstep(1.36f, 1.24f, p.y);
    return c * (1.0f + kLockShare * onFall * LockRidge(p.x));
}
}  // namespace

void Body::AddHair() {
    const Chain fall{
        {{0, 1.45f, -0.06f}, At("Bip001 Hair1"), At("Bip001 Hair2"), At("Bip001 Hair3"), {0, 0.8f, -0.165f}},
        {B("Bip001 Head"), B("Bip001 Hair1"), B("Bip001 Hair2"), B("Bip001 Hair3")}};
    parts.push_back(
        {[this](Vec3 p) { return Ellipsoid(p, headCentre + Vec3(0, 0.02f, -0.024f), headRadii + 0.014f); },
         HairColour, Only("Bip001 Head"), 0.008f});
    parts.push_back({[this](Vec3 p) {
                         return Ellipsoid(p, headCentre + Vec3(0, 0.09f, 0.06f), {0.125f, 0.055f, 0.09f});
                     },
                     HairColour, Only("Bip001 Head"), 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 top = headCentre + Vec3(side * 0.118f, 0.03f, -0.02f);
        const Vec3 bottom = headCentre + Vec3(side * 0.128f, -0.13f, -0.055f);
        parts.push_back({[=](Vec3 p) { return RoundCone(p, top, bottom, 0.04f, 0.026f); }, HairColour,
                         Only("Bip001 Head"), 0.02f});
    }
    parts.push_back(
        {FallDistance, HairColour, [fall](Vec3 p, Weights& w) { fall.Weigh(Vec3(0, p.y, p.z), w); }, 0.03f});
}

}  // namespace content::girl
