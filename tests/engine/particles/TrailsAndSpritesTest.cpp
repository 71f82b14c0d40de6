// The other effect pieces: trails, world sprites, curves and gradients, and the effect textures.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/particles/EffectTextures.h"
#include "engine/particles/Trail.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/Scene.h"

#include "ParticleKit.h"

namespace engine {
namespace {

using particles_test::StepFor;

// ---- trails ----

std::vector<std::vector<TrailVertex>> Pieces(const Trail& t, float alpha = 1.0f) {
    std::vector<std::vector<TrailVertex>> out;
    t.Collect(alpha, out);
    return out;
}

TEST(TrailRecording, ForgetsPointsOlderThanItsTime) {
    World world;
    Object& beam = world.Create("Beam");
    auto& trail = beam.Add<Trail>();
    trail.time = 0.5f;
    for (int i = 1; i <= 30; ++i) {
        beam.transform().SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        world.Step();
    }
    // Half a second at 3 units a second: the drawn ribbon is 1.5 long, and thin to nothing at its end.
    auto pieces = Pieces(trail);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].front().position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(pieces[0].back().position.x, 1.5f, 1e-4f);
    EXPECT_NEAR(pieces[0].back().width, 0.0f, 1e-4f);
    EXPECT_LE(trail.points().size(), 17u);

    StepFor(world, 16);  // standing still for longer than the trail's time
    EXPECT_TRUE(Pieces(trail).empty());
    EXPECT_LE(trail.points().size(), 1u);
}

TEST(TrailRecording, JumpsBreaksAndPausesNeverDrawAStreak) {
    World world;
    Object& beam = world.Create("Beam");
    auto& trail = beam.Add<Trail>();
    float x = 0.0f;
    const auto travel = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            x += 0.1f;
            beam.transform().SetPosition({x, 0.0f, 0.0f});
            world.Step();
        }
    };
    const auto longestJoin = [&] {
        float longest = 0.0f;
        for (float alpha : {0.0f, 0.5f, 1.0f})
            for (const auto& piece : Pieces(trail, alpha))
                for (std::size_t i = 1; i < piece.size(); ++i)
                    longest = std::max(longest, glm::distance(piece[i].position, piece[i - 1].position));
        return longest;
    };

    travel(10);
    x += 50.0f;  // a teleport
    travel(5);
    EXPECT_EQ(Pieces(trail).size(), 2u);
    EXPECT_LT(longestJoin(), 0.11f);

    trail.Break();
    x += 2.0f;  // a short move that is still not to be drawn
    travel(5);
    EXPECT_EQ(Pieces(trail).size(), 3u);
    EXPECT_LT(longestJoin(), 0.11f);

    trail.emitting = false;
    travel(5);
    trail.emitting = true;
    travel(5);
    EXPECT_EQ(Pieces(trail).size(), 4u);
    EXPECT_LT(longestJoin(), 0.11f);

    beam.SetActive(false);
    EXPECT_TRUE(trail.points().empty());
    beam.transform().SetPosition({-100.0f, 0.0f, 0.0f});
    beam.SetActive(true);
    x = -100.0f;
    travel(3);
    EXPECT_EQ(Pieces(trail).size(), 1u);
    EXPECT_LT(longestJoin(), 0.11f);
}

// ---- world sprites ----

TEST(WorldSpriteQuad, SizedByPixelsPerUnitAndFacingMinusZ) {
    World world;
    Object& piece = world.Create("Piece");
    auto sprite = Sprite::Whole(Image::Make(200, 100));
    sprite->pixelsPerUnit = 100.0f;
    sprite->pivot = {0.5f, 0.0f};
    auto& ws = piece.Add<WorldSprite>(sprite);
    piece.transform().SetLocalScale(Vec3{2.0f});
    piece.transform().SetPosition({1.0f, 2.0f, 3.0f});
    world.Step();

    const SpriteQuad q = ws.Quad(1.0f, kRight, kUp);
    EXPECT_EQ(q.corners[0], Vec3(-1.0f, 2.0f, 3.0f));
    EXPECT_EQ(q.corners[2], Vec3(3.0f, 4.0f, 3.0f));
    // Seen from −z, looking along +z, x runs to the right: the picture reads the right way round from there.
    EXPECT_EQ(q.corners[1], Vec3(3.0f, 2.0f, 3.0f));
    EXPECT_EQ(q.uvs[0], Vec2(0.0f, 1.0f));

    ws.flipX = true;
    EXPECT_EQ(ws.Quad(1.0f, kRight, kUp).uvs[0], Vec2(1.0f, 1.0f));

    ws.billboard = true;
    piece.transform().SetLocalEuler({0.0f, 90.0f, 0.0f});
    world.Step();
    const SpriteQuad b = ws.Quad(1.0f, kRight, kUp);
    EXPECT_EQ(b.corners[1], Vec3(3.0f, 2.0f, 3.0f));  // turned to the camera whatever the object's yaw
}

TEST(WorldSpritePose, FollowsItsParentsMovesAndComesToRest) {
    World world;
    Object& parent = world.Create("Carrier");
    Object& piece = world.Create("Piece", &parent);
    auto& ws = piece.Add<WorldSprite>(Sprite::Whole(Image::Make(100, 100)));
    world.Step();
    struct Move {
        const char* name;
        Vec3 parentAt;  // where the parent is put before the step
        Vec3 drawnFrom;
        Vec3 drawnTo;
    };
    // clang-format off
    const Move moves[] = {
        {"a move of the parent alone is seen", {1, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {"a step at rest draws it still",      {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {"and so does the next one",           {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {"moving on after a rest",             {1, 2, 0}, {1, 0, 0}, {1, 2, 0}},
        {"a teleport snaps",                   {9, 2, 0}, {9, 2, 0}, {9, 2, 0}},
    };
    // clang-format on
    for (const Move& m : moves) {
        // A step at rest writes nothing: the sprite must find out by itself that nothing moved.
        if (parent.transform().position() != m.parentAt) parent.transform().SetPosition(m.parentAt);
        world.Step();
        EXPECT_EQ(ws.Center(0.0f), m.drawnFrom) << m.name;
        EXPECT_EQ(ws.Center(1.0f), m.drawnTo) << m.name;
    }
}

TEST(WorldSpritePose, SpritesAtRestAreTrackedByTheirOwnObjectsAsOthersLeaveAndJoin) {
    World world;
    std::vector<Object*> carriers;
    std::vector<WorldSprite*> sprites;
    for (int i = 0; i < 3; ++i) {
        carriers.push_back(&world.Create("Carrier"));
        Object& piece = world.Create("Piece", carriers.back());
        sprites.push_back(&piece.Add<WorldSprite>(Sprite::Whole(Image::Make(10, 10))));
    }
    for (int i = 0; i < 3; ++i) world.Step();  // all three at rest
    // The first one leaves and comes back: each of the others still answers for its own object.
    sprites[0]->object().SetActive(false);
    world.Step();
    carriers[2]->transform().SetPosition({0, 2, 0});
    world.Step();
    EXPECT_EQ(sprites[2]->Center(1.0f), Vec3(0, 2, 0));
    EXPECT_EQ(sprites[1]->Center(1.0f), Vec3(0, 0, 0));
    sprites[0]->object().SetActive(true);
    carriers[0]->transform().SetPosition({3, 0, 0});
    carriers[1]->transform().SetPosition({0, 0, 1});
    world.Step();
    EXPECT_EQ(sprites[0]->Center(1.0f), Vec3(3, 0, 0));
    EXPECT_EQ(sprites[1]->Center(0.0f), Vec3(0, 0, 0));
    EXPECT_EQ(sprites[1]->Center(1.0f), Vec3(0, 0, 1));
    EXPECT_EQ(sprites[2]->Center(0.0f), Vec3(0, 2, 0));
}

// ---- small types ----

TEST(EffectCurves, CurvesAndGradientsInterpolateAndClamp) {
    const FloatCurve fall{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}};
    const struct {
        float t, expected;
    } cases[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 0.75f}, {0.75f, 0.25f}, {2.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(fall.Evaluate(c.t), c.expected) << c.t;
    EXPECT_FLOAT_EQ(FloatCurve{}.Evaluate(0.3f), 1.0f);
    // One key, or a constant, is that value all along: such a curve counts as flat and is read without keys.
    for (const FloatCurve& flat : {FloatCurve{0.4f}, FloatCurve{{0.7f, 0.4f}}}) {
        EXPECT_TRUE(flat.flat());
        for (const float t : {-1.0f, 0.0f, 0.7f, 2.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 0.4f) << t;
    }
    EXPECT_TRUE(FloatCurve{}.flat());
    EXPECT_FALSE(fall.flat());
    // Cloned emitters copy their curves: a copy keeps its own keys, whatever becomes of the original.
    auto original = std::make_unique<FloatCurve>(fall);
    FloatCurve copied{*original};
    FloatCurve assigned = 0.4f;
    assigned = *original;
    original.reset();
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(copied.Evaluate(c.t), c.expected) << c.t;
        EXPECT_FLOAT_EQ(assigned.Evaluate(c.t), c.expected) << c.t;
    }

    const ColorGradient fade = ColorGradient::Fade(Vec4{1.0f, 0.5f, 0.0f, 1.0f}, 0.1f, 0.5f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.0f).w, 0.0f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.3f).w, 1.0f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.75f).w, 0.5f);
    EXPECT_EQ(ColorGradient{}.Evaluate(0.5f), Vec4{1.0f});
}

TEST(EffectTexturesTest, ShapesFadeToNothingAtTheBorder) {
    for (auto kind :
         {EffectTexture::SoftGlow, EffectTexture::Sparkle, EffectTexture::Ring, EffectTexture::Streak}) {
        auto img = MakeEffectImage(kind, 64);
        int border = 0;
        int peak = 0;
        for (int i = 0; i < 64; ++i) {
            border = std::max({border, int(img->at(i, 0)[3]), int(img->at(0, i)[3]), int(img->at(i, 63)[3])});
            for (int j = 0; j < 64; ++j) peak = std::max(peak, int(img->at(i, j)[3]));
        }
        EXPECT_EQ(border, 0) << img->name;
        EXPECT_GT(peak, 200) << img->name;
    }
    EXPECT_EQ(EffectSprite(EffectTexture::Sparkle), EffectSprite(EffectTexture::Sparkle));
}

}  // namespace
}  // namespace engine
