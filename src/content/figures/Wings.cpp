// The wings, built from feathers: each feather (or lobe, or membrane panel) is a flat blade between a
// root and a tip, widest a little before the middle, shaded from its root colour to its tip colour.

#include "content/figures/Wings.h"

#include <cmath>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

Vec4 Hex(const char* hex, float alpha = 1.0f) {
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    const auto byte = [&](int i) {
        return static_cast<float>(nibble(hex[i]) * 16 + nibble(hex[i + 1])) / 255.0f;
    };
    const Vec3 srgb{byte(1), byte(3), byte(5)};
    return Vec4(engine::SrgbToLinear(srgb), alpha);
}

/// Builds one wing of blades, each drawn on both faces; depth keeps later blades over earlier ones.
struct WingBuilder {
    std::shared_ptr<engine::Mesh> mesh;
    float depth = 0;

    explicit WingBuilder(const char* name) : mesh(engine::Mesh::Make(name)) {}

    /// A blade from `root` to `tip`; `width` is its widest, `bulge` where along it that lies (0..1),
    /// `round` how blunt the tip is (0 pointed, 1 round).
    void Blade(Vec2 root, Vec2 tip, float width, Vec4 rootColour, Vec4 tipColour, float bulge = 0.4f,
               float round = 0.3f, int segments = 10) {
        const Vec2 along = tip - root;
        const float length = glm::length(along);
        if (length < 1e-5f) return;
        const Vec2 dir = along / length;
        const Vec2 side{-dir.y, dir.x};
        const std::uint32_t base = static_cast<std::uint32_t>(mesh->positions.size());
        depth -= 0.004f;
        for (int i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / segments;
            // Widest at `bulge`, closing to a point (or a rounded end) at the tip and to a narrow root.
            const float rise = t < bulge ? std::sin(t / bulge * engine::kPi / 2) : 1.0f;
            const float fall =
                t > bulge ? std::pow(1.0f - (t - bulge) / (1.0f - bulge), 1.0f - 0.8f * round) : 1.0f;
            const float half = 0.5f * width * (0.25f + 0.75f * rise) * fall;
            const Vec2 centre = root + along * t;
            const Vec4 colour = glm::mix(rootColour, tipColour, t);
            for (float s : {-1.0f, 1.0f}) {
                const Vec2 p = centre + side * (half * s);
                mesh->positions.emplace_back(p.x, p.y, depth);
                mesh->normals.emplace_back(0, 0, -1);
                mesh->uvs.emplace_back(0.5f + 0.5f * s, t);
                mesh->colors.push_back(colour);
            }
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
            // Both faces: the wings are seen from above and below as they beat.
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d, a, b, c, b, d, c});
        }
    }

    /// A round spot (on a butterfly's wing).
    void Spot(Vec2 centre, float radius, Vec4 colour) {
        Blade(centre - Vec2{radius, 0}, centre + Vec2{radius, 0}, 2 * radius, colour, colour, 0.5f, 1.0f, 8);
    }

    std::shared_ptr<engine::Mesh> Finish(float halfSpan, bool left) {
        // The blades were drawn with the root at x 0; the wing is centred on its origin.
        for (Vec3& p : mesh->positions) {
            p.x -= halfSpan;
            if (left) p.x = -p.x;
        }
        if (left)
            for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
                std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
        mesh->MarkChanged();
        return mesh;
    }
};

Vec2 Polar(float length, float degrees) {
    return {length * std::cos(degrees * engine::kDegToRad), length * std::sin(degrees * engine::kDegToRad)};
}

void Butterfly(WingBuilder& w) {
    // A broad forewing over a rounded hindwing, sky blue fading to white, with coral and white spots and a
    // dark rim.
    const Vec4 rim = Hex("#24344D"), deep = Hex("#3F86D8"), pale = Hex("#DDEEFA");
    w.Blade({0.05f, 0.05f}, {1.6f, 0.95f}, 1.25f, rim, rim, 0.55f, 0.9f, 14);
    w.Blade({0.1f, 0.08f}, {1.52f, 0.9f}, 1.1f, deep, pale, 0.55f, 0.9f, 14);
    w.Blade({0.05f, -0.05f}, {1.05f, -0.85f}, 1.0f, rim, rim, 0.5f, 1.0f, 12);
    w.Blade({0.1f, -0.08f}, {1.0f, -0.8f}, 0.86f, deep, Hex("#8FF0FF"), 0.5f, 1.0f, 12);
    w.Spot({1.1f, 0.75f}, 0.13f, Hex("#E8504F"));
    w.Spot({1.38f, 0.98f}, 0.07f, Hex("#FFFFFF"));
    w.Spot({0.72f, -0.52f}, 0.11f, Hex("#FFD66B"));
}

void Pigeon(WingBuilder& w) {
    // White coverts over a fan of pale grey flight feathers tipped with the cloud's shade.
    const Vec4 white = Hex("#FFFFFF"), shade = Hex("#B9C9E6"), grey = Hex("#DCE3EE");
    for (int i = 0; i < 8; ++i) {
        const float a = 28.0f - 9.0f * i;
        w.Blade(Polar(0.15f, a), Polar(1.05f + 0.12f * std::min(i, 4) + 0.55f, a), 0.26f, grey, shade, 0.35f,
                0.6f);
    }
    for (int i = 0; i < 6; ++i) {
        const float a = 24.0f - 10.0f * i;
        w.Blade(Polar(0.05f, a), Polar(0.95f, a), 0.32f, white, white, 0.4f, 0.8f);
    }
}

void Eagle(WingBuilder& w) {
    // A long brown wing whose primaries splay at the end like fingers, golden coverts near the root.
    const Vec4 dark = Hex("#4A3222"), brown = Hex("#7A5232"), gold = Hex("#C89B5C");
    for (int i = 0; i < 6; ++i) {
        const float y = -0.05f - 0.11f * i;
        w.Blade({0.1f + 0.12f * i, y}, {1.5f + 0.1f * i, y - 0.25f - 0.04f * i}, 0.3f, brown, dark, 0.4f,
                0.5f);
    }
    for (int i = 0; i < 5; ++i) {
        const float a = 16.0f - 9.0f * i;
        w.Blade(Vec2{1.25f, 0.0f} + Polar(0.05f, a), Vec2{1.25f, 0.0f} + Polar(0.95f, a), 0.17f, brown, dark,
                0.3f, 0.2f);
    }
    w.Blade({0.0f, 0.05f}, {1.45f, 0.1f}, 0.5f, gold, brown, 0.35f, 0.6f, 12);
}

void Wyvern(WingBuilder& w) {
    // Leathery panels between bony fingers, scalloped at the trailing edge, deep teal with a violet cast.
    const Vec4 bone = Hex("#2A2F3A"), skin = Hex("#2F5D62"), edge = Hex("#5B3A7A");
    const float span = 2.7f;
    const Vec2 wrist{1.0f, 0.55f};
    const Vec2 tips[] = {{span, 0.9f}, {2.3f, 0.05f}, {1.75f, -0.55f}, {1.05f, -0.85f}};
    Vec2 previous{0.0f, 0.0f};
    w.Blade({0.0f, 0.0f}, wrist, 0.16f, bone, bone, 0.5f, 0.3f, 6);
    for (const Vec2& tip : tips) {
        // A panel: a broad blade from the wrist toward the middle of the two fingers it spans.
        const Vec2 mid = 0.5f * (previous + tip);
        w.Blade(wrist * 0.6f, mid + (mid - wrist) * 0.12f, glm::length(tip - previous) * 0.95f, skin, edge,
                0.45f, 0.95f, 12);
        previous = tip;
    }
    for (const Vec2& tip : tips) w.Blade(wrist, tip, 0.09f, bone, bone, 0.2f, 0.1f, 6);
    w.Blade({0.0f, 0.0f}, {0.7f, -0.75f}, 0.7f, skin, edge, 0.5f, 0.9f, 10);
}

void Phoenix(WingBuilder& w) {
    // Flames for feathers: long, curling gold blades reddening toward their tips, glowing.
    const Vec4 gold = Hex("#FFD66B"), orange = Hex("#FF9A3C"), red = Hex("#E8504F");
    for (int i = 0; i < 9; ++i) {
        const float a = 40.0f - 10.0f * i;
        const float length = 2.2f + 0.9f * std::sin(static_cast<float>(i) / 8 * engine::kPi);
        w.Blade(Polar(0.1f, a), Polar(length, a + 6.0f), 0.38f, orange, red, 0.3f, 0.0f, 12);
    }
    for (int i = 0; i < 7; ++i) {
        const float a = 32.0f - 11.0f * i;
        w.Blade(Polar(0.05f, a), Polar(1.4f, a + 4.0f), 0.36f, Hex("#FFF6D8"), gold, 0.35f, 0.1f, 10);
    }
}

void Angel(WingBuilder& w) {
    // Large, soft white wings in three rows of feathers, the outer ones warm at the edge.
    const Vec4 white = Hex("#FFFFFF"), warm = Hex("#FFF1C4"), shade = Hex("#DDEEFA");
    for (int i = 0; i < 9; ++i) {
        const float a = 58.0f - 11.0f * i;
        w.Blade(Polar(0.2f, a), Polar(2.5f - 0.08f * std::abs(i - 3), a), 0.36f, shade, warm, 0.4f, 0.7f, 12);
    }
    for (int i = 0; i < 8; ++i) {
        const float a = 52.0f - 12.0f * i;
        w.Blade(Polar(0.1f, a), Polar(1.7f, a), 0.4f, white, white, 0.4f, 0.8f, 10);
    }
    for (int i = 0; i < 6; ++i) {
        const float a = 44.0f - 14.0f * i;
        w.Blade(Polar(0.0f, a), Polar(0.95f, a), 0.42f, white, shade, 0.4f, 0.9f, 8);
    }
}

}  // namespace

float WingHalfSpan(WingKind kind) {
    constexpr float kHalfSpans[kWingKinds] = {0.85f, 0.95f, 1.1f, 1.35f, 1.6f, 1.35f};
    return kHalfSpans[static_cast<int>(kind)];
}

bool WingGlows(WingKind kind) {
    return kind == WingKind::Phoenix;
}

std::shared_ptr<engine::Mesh> WingMesh(WingKind kind, bool left) {
    static const char* kNames[kWingKinds] = {"butterfly wing", "pigeon wing",  "eagle wing",
                                             "wyvern wing",    "phoenix wing", "angel wing"};
    WingBuilder w(kNames[static_cast<int>(kind)]);
    switch (kind) {
        case WingKind::Butterfly:
            Butterfly(w);
            break;
        case WingKind::Pigeon:
            Pigeon(w);
            break;
        case WingKind::Eagle:
            Eagle(w);
            break;
        case WingKind::Wyvern:
            Wyvern(w);
            break;
        case WingKind::Phoenix:
            Phoenix(w);
            break;
        case WingKind::Angel:
            Angel(w);
            break;
    }
    // Every wing is drawn to its own length and scaled so that its span is twice its half span.
    float reach = 0;
    for (const Vec3& p : w.mesh->positions) reach = std::max(reach, p.x);
    const float scale = reach > 0 ? 2 * WingHalfSpan(kind) / reach : 1.0f;
    for (Vec3& p : w.mesh->positions) p = Vec3{p.x * scale, p.y * scale, p.z};
    return w.Finish(WingHalfSpan(kind), left);
}

}  // namespace content
