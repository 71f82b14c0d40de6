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

TEST(PackedTransforms, ForgetsAParkedEntryOnceItOrItsParentMoves) {
    engine::World world;
    engine::Object& group = world.Create("Group");
    PackedTransforms::List list;
    for (const char* name : {"A", "B", "C"}) {
        engine::Object& piece = world.Create(name);
        piece.SetParent(&group);
        piece.transform().SetPosition({0, -500, 0});
        list.emplace_back(&piece.transform());
    }
    PackedTransforms packed;
    packed.Keep(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_FALSE(packed.StillParked(i)) << "never seen";
        packed.NoteParked(i);
        EXPECT_TRUE(packed.StillParked(i));
    }

    // Handed out and placed; written again with the very same bits, which moves nothing.
    list[0]->SetPosition({3, 1, 0});
    list[1]->SetLocalPosition(list[1]->localPosition());
    EXPECT_FALSE(packed.StillParked(0));
    EXPECT_TRUE(packed.StillParked(1));

    // Its parent moved, so its own place may have; one destroyed is never parked.
    group.transform().SetPosition({0, 1, 0});
    EXPECT_FALSE(packed.StillParked(1));
    packed.NoteParked(1);
    EXPECT_TRUE(packed.StillParked(1));
    world.Destroy(list[2]->object());
    world.Step();
    EXPECT_FALSE(packed.StillParked(2));
    packed.NoteParked(2);
    EXPECT_FALSE(packed.StillParked(2));

    // A list taken again starts with nothing known.
    PackedTransforms::List other = {list[1]};
    packed.Keep(other);
    EXPECT_FALSE(packed.StillParked(0));
}

}  // namespace
}  // namespace game
