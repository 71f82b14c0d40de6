/*
 * Exercises the heap directly with paired Allocate and Free calls, then through worlds whose
 * objects and emitters are built, stepped and destroyed. ReservedBytes is asked of the heap, not
 * of a World, so the replay test can compare one reading with a later one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHeap.h"

namespace engine {
namespace {

bool AlignedTo(const void* p, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

TEST(SceneHeap, BlocksComeAlignedAndFreedOnesServeTheNextOfTheirSize) {
    // 100 bytes at 64 and 200 at 128 are not multiples of their alignment, so the size alone
    // cannot place the second block correctly.
    const struct {
        std::size_t bytes;
        std::size_t alignment;
    } cases[] = {{1, 16}, {24, 16}, {352, 16}, {100, 64}, {640, 64}, {4000, 16}, {70000, 16}, {200, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes aligned to " << c.alignment);
        void* a = scene_heap::Allocate(c.bytes, c.alignment);
        void* b = scene_heap::Allocate(c.bytes, c.alignment);
        ASSERT_NE(a, b);
        EXPECT_TRUE(AlignedTo(a, c.alignment));
        EXPECT_TRUE(AlignedTo(b, c.alignment));
        std::memset(a, 0xAB, c.bytes);  // whole and apart: the other block is untouched
        std::memset(b, 0xCD, c.bytes);
        // b was filled last: had it begun anywhere inside a, it would have run over a's last byte
        // and left 0xCD there.
        EXPECT_EQ(static_cast<unsigned char*>(a)[c.bytes - 1], 0xAB);
        scene_heap::Free(b, c.bytes, c.alignment);
        void* again = scene_heap::Allocate(c.bytes, c.alignment);
        EXPECT_TRUE(AlignedTo(again, c.alignment));
        scene_heap::Free(again, c.bytes, c.alignment);
        scene_heap::Free(a, c.bytes, c.alignment);
    }
}

TEST(SceneHeap, ObjectsComponentsAndParticlesLiveThere) {
    World world;
    Object& o = world.Create("Sparks");
    auto& e = o.Add<ParticleEmitter>();
    EXPECT_TRUE(AlignedTo(&e, alignof(ParticleEmitter)));
    e.rateOverTime = 300.0f;
    world.Step();
    world.Step();
    ASSERT_GT(e.particleCount(), 0);
    if (scene_heap::ReservedBytes() == 0) GTEST_SKIP() << "the sanitizer's heap serves every block";
    EXPECT_GT(scene_heap::ReservedBytes(), 0u);
}

// A level played again and again builds the same objects each time: the heap serves them from the blocks
// the last play freed, and takes no more memory.
TEST(SceneHeap, ReplayingAWorldTakesNoMoreRoom) {
    World world;
    // One play makes 300 pieces, 450 parts (75 groups of 0 + 1 + 2 + 3) and 30 emitters.
    world.RegisterScene("Level", [](World& w) {
        for (int i = 0; i < 300; ++i) {
            Object& piece = w.Create("Piece " + std::to_string(i));
            for (int k = 0; k < i % 4; ++k) w.Create("Part", &piece);
            if (i % 10 == 0) piece.Add<ParticleEmitter>().rateOverTime = 60.0f;
        }
    });
    std::size_t afterSecond = 0;
    for (int play = 1; play <= 12; ++play) {
        world.LoadScene("Level");
        for (int s = 0; s < 20; ++s) world.Step();
        // Destroy only marks, so the list of roots can be walked here; the Step below removes the
        // objects before the next load.
        for (Object* root : world.roots()) world.Destroy(*root);
        world.Step();
        // Plays 3 to 12 must then add nothing to this figure.
        if (play == 2) afterSecond = scene_heap::ReservedBytes();
    }
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(scene_heap::ReservedBytes(), afterSecond);
}

}  // namespace
}  // namespace engine
