#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Error.h"
#include "engine/scene/Scene.h"
#include "game/core/PackedTransforms.h"

namespace game {
namespace {

TEST(PackedTransforms, AnswersAsTheReferencesDo) {
    engine::World world;
    PackedTransforms::List list;
    for (const char* name : {"A", "B", "C"}) list.emplace_back(&world.Create(name).transform());
    PackedTransforms packed;
    packed.Keep(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(packed.Live(i), list[i].get());
        EXPECT_EQ(&packed.At(list, i), list[i].get());
    }

    // A piece destroyed after the copy was taken reads absent, and throwing names it as the reference does.
    world.Destroy(list[1]->object());
    world.Step();
    ASSERT_FALSE(list[1]);
    EXPECT_EQ(packed.Live(1), nullptr);
    std::string fromReference, fromCopy;
    try {
        (void)*list[1];
    } catch (const engine::Error& e) {
        fromReference = e.what();
    }
    try {
        (void)packed.At(list, 1);
    } catch (const engine::Error& e) {
        fromCopy = e.what();
    }
    EXPECT_FALSE(fromCopy.empty());
    EXPECT_EQ(fromCopy, fromReference);
    EXPECT_EQ(packed.Live(2), list[2].get());

    // Another list, or the same one grown, is taken again; one taken with a piece already gone keeps it gone.
    list.emplace_back(&world.Create("D").transform());
    packed.Keep(list);
    ASSERT_EQ(packed.size(), 4u);
    EXPECT_EQ(packed.Live(3), list[3].get());
    EXPECT_EQ(packed.Live(1), nullptr);
    PackedTransforms::List other = {list[3], list[0]};
    packed.Keep(other);
    EXPECT_EQ(packed.Live(0), list[3].get());
    EXPECT_EQ(packed.Live(1), list[0].get());
}

}  // namespace
}  // namespace game
