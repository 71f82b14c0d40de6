// The thirty courses beside the big mirror, built for real through the level-building interface: what every
// level makes, that each partition builds without naming an object that is not there yet, and the orders
// the level scripts rely on.

#include <gtest/gtest.h>

#include <cmath>

#include "../framework/LevelFixture.h"
#include "engine/scene/Object.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"

namespace game {
namespace {

using course::Piece;
using course::Put;
using course::Ring;

struct LevelCounts {
    int level, partitions, pads, simple, advanced, carriers, flags, bridgeGroups;
    int negative, small, medium, large;
};

// Lists after every partition is built, and the energies each level offers.
constexpr LevelCounts kCounts[] = {
    {1, 4, 5, 0, 0, 0, 0, 2, 0, 17, 0, 0},   {2, 4, 3, 0, 0, 1, 0, 1, 48, 14, 0, 0},
    {3, 4, 4, 0, 0, 2, 0, 0, 43, 10, 3, 0},  {4, 4, 8, 0, 0, 5, 2, 0, 50, 8, 1, 1},
    {5, 4, 4, 0, 0, 1, 0, 0, 51, 17, 2, 0},  {6, 3, 8, 0, 0, 2, 1, 0, 17, 15, 2, 0},
    {7, 5, 3, 0, 0, 13, 3, 0, 62, 8, 1, 1},  {8, 5, 4, 0, 0, 9, 1, 1, 36, 16, 2, 0},
    {9, 4, 5, 0, 0, 7, 4, 0, 48, 10, 2, 1},  {10, 4, 10, 0, 0, 21, 4, 0, 55, 14, 1, 1},
    {11, 4, 1, 5, 0, 8, 0, 0, 3, 12, 3, 0},  {12, 4, 2, 4, 0, 8, 0, 0, 16, 11, 0, 1},
    {13, 4, 1, 6, 0, 11, 1, 0, 5, 12, 0, 1}, {14, 4, 1, 1, 3, 5, 0, 0, 22, 11, 1, 1},
    {15, 4, 1, 7, 0, 4, 0, 0, 17, 17, 1, 0}, {16, 4, 6, 4, 1, 0, 0, 5, 6, 11, 1, 1},
    {17, 4, 6, 0, 1, 5, 5, 1, 26, 10, 0, 1}, {18, 4, 4, 1, 0, 10, 3, 0, 28, 14, 1, 0},
    {19, 4, 4, 4, 2, 8, 6, 0, 58, 15, 1, 1}, {20, 4, 6, 3, 2, 5, 0, 2, 42, 20, 0, 1},
    {21, 3, 4, 1, 0, 4, 1, 0, 23, 9, 3, 1},  {22, 4, 6, 1, 0, 11, 3, 0, 51, 15, 3, 1},
    {23, 3, 5, 0, 0, 7, 3, 0, 68, 6, 3, 1},  {24, 3, 4, 1, 0, 6, 6, 0, 16, 9, 4, 2},
    {25, 3, 9, 0, 0, 14, 6, 0, 19, 9, 2, 2}, {26, 3, 4, 2, 0, 8, 3, 0, 25, 3, 1, 2},
    {27, 3, 4, 2, 3, 3, 3, 0, 23, 4, 3, 2},  {28, 3, 2, 2, 0, 6, 1, 0, 34, 11, 3, 1},
    {29, 3, 4, 2, 0, 7, 5, 0, 40, 6, 2, 2},  {30, 3, 10, 2, 0, 13, 4, 0, 39, 3, 4, 3},
};

int EnergiesOf(const Piece& piece) {
    switch (piece.ring) {
        case Ring::Flat12:
            return 12;
        case Ring::Flat10:
        case Ring::Upright10:
            return 10;
        case Ring::Upright8:
            return 8;
        case Ring::Flat7:
            return 7;
        case Ring::None:
            return 1;
    }
    return 0;
}

struct Course : fixture::LevelWorld {
    std::array<ZevoraDuVuzovoroLevelData*, 3> sets{};

    Course() {
        auto& holder = world.Create("CourseScripts");
        sets = {&holder.Add<ZevoraDuVuzovoroLevelDataOne>(), &holder.Add<ZevoraDuVuzovoroLevelDataTwo>(),
                &holder.Add<ZevoraDuVuzovoroLevelDataThree>()};
        for (auto* set : sets) set->levelObjectManager = manager;
        attributes->gameState = GameState::IllusionLevel;
    }
    ZevoraDuVuzovoroLevelData& SetOf(int level) { return *sets[static_cast<std::size_t>((level - 1) / 10)]; }
    void Build(int level) {
        // Every set is asked, as the flow may ask any of them; only the level's own builds anything.
        for (auto* set : sets)
            if (set != &SetOf(level)) set->GenerateLevelObjects(level);
        manager->RecycleAllObjects();
        SetOf(level).GenerateLevelObjects(level);
    }
    engine::Transform& Carrier(int i) {
        return *manager->dynamicObjectTransfrom.at(static_cast<std::size_t>(i));
    }
    engine::Transform& PadAt(int i) { return *manager->teleportTransfrom.at(static_cast<std::size_t>(i)); }
    float AirWallZ() { return manager->airWallTransform->position().z; }
};

TEST(CourseLayouts, EveryLevelBuildsEveryPartitionAndMakesWhatItsRowsSay) {
    Course course;
    for (const LevelCounts& want : kCounts) {
        SCOPED_TRACE(want.level);
        const course::Level& rows = *course::CourseLayout(want.level);
        EXPECT_EQ(rows.setup.partitions, want.partitions);
        EXPECT_EQ(rows.checkpoints.size(), static_cast<std::size_t>(want.partitions - 2));
        ASSERT_NO_THROW(course.Build(want.level));
        // A build asks for partitions in order, as she reaches each checkpoint.
        for (int p = 2; p < want.partitions; ++p) ASSERT_NO_THROW(course.SetOf(want.level).BuildPartition(p));
        LevelObjectManager& m = *course.manager;
        EXPECT_EQ(m.partitionTransform.size(), static_cast<std::size_t>(want.partitions));
        EXPECT_EQ(m.teleportTransfrom.size(), static_cast<std::size_t>(want.pads));
        EXPECT_EQ(m.simpleSwitchScript.size(), static_cast<std::size_t>(want.simple));
        EXPECT_EQ(m.advancedSwitchScript.size(), static_cast<std::size_t>(want.advanced));
        EXPECT_EQ(m.dynamicObjectTransfrom.size(), static_cast<std::size_t>(want.carriers));
        EXPECT_EQ(m.dynamicObjectBooleanAttribute.size(), static_cast<std::size_t>(want.flags));
        EXPECT_EQ(m.lightBridgeGroupTransfrom.size(), static_cast<std::size_t>(want.bridgeGroups));
        // The last partition is in place, the one before it too, the rest parked.
        EXPECT_EQ(m.partitionTransform.back()->localPosition(), engine::Vec3{0});
        EXPECT_LT(m.partitionTransform.front()->position().y, -10);
        // The goal stands on the mirror line 6 beyond the mirror's far end (8 in 18 and 19, 9 in 30).
        const float beyond = want.level == 30 ? 9 : (want.level == 18 || want.level == 19) ? 8 : 6;
        EXPECT_FLOAT_EQ(m.destinationTransform->position().z, 12 + rows.setup.mirrorLength + beyond);
        EXPECT_FLOAT_EQ(m.bigMirrorTransform->position().z, 12 + rows.setup.mirrorLength / 2);

        int negative = 0, small = 0, medium = 0, large = 0;
        for (const Piece& piece : rows.negative)
            negative += piece.put == Put::Negative ? EnergiesOf(piece) : 0;
        for (const Piece& piece : rows.positive) {
            small += piece.put == Put::Small;
            medium += piece.put == Put::Medium;
            large += piece.put == Put::Large;
        }
        EXPECT_EQ(negative, want.negative);
        EXPECT_EQ(small, want.small);
        EXPECT_EQ(medium, want.medium);
        EXPECT_EQ(large, want.large);
    }
}

TEST(CourseLayouts, AnIdOfAnotherTenBuildsNothingThere) {
    Course course;
    course.Build(4);
    const std::size_t pads = course.manager->teleportTransfrom.size();
    course.sets[1]->GenerateLevelObjects(4);
    course.sets[2]->BuildPartition(2);
    EXPECT_EQ(course.manager->teleportTransfrom.size(), pads);
    EXPECT_EQ(course::CourseLayout(0), nullptr);
    EXPECT_EQ(course::CourseLayout(31), nullptr);
}

// Objects made while a partition is built join the lists only then, after those made with the level.
TEST(CourseLayouts, PartitionBuildsAppendInCreationOrder) {
    Course course;
    course.Build(7);
    EXPECT_EQ(course.manager->dynamicObjectTransfrom.size(), 5u);
    course.sets[0]->BuildPartition(2);
    EXPECT_EQ(course.manager->dynamicObjectTransfrom.size(), 13u);
    EXPECT_EQ(course.Carrier(5).position(), (engine::Vec3{99, 1, 105}));
    EXPECT_EQ(course.Carrier(12).position(), (engine::Vec3{101, 1, 129}));

    course.Build(19);
    course.sets[1]->BuildPartition(2);
    EXPECT_EQ(course.manager->teleportTransfrom.size(), 2u);
    course.sets[1]->BuildPartition(3);
    ASSERT_EQ(course.manager->teleportTransfrom.size(), 4u);
    EXPECT_EQ(course.PadAt(2).parent(), &course.Carrier(6));
    EXPECT_EQ(course.PadAt(3).parent(), &course.Carrier(7));

    // Level 30's wall section is made by its recipe: the first generator-made carrier is index 3.
    course.Build(30);
    EXPECT_EQ(course.Carrier(1).position(), (engine::Vec3{109, 8, 64.5f}));
    EXPECT_EQ(course.Carrier(2).parent(), &course.Carrier(0));
    EXPECT_EQ(course.Carrier(3).localPosition(), (engine::Vec3{91, 8, 95}));
    EXPECT_EQ(course.manager->dynamicObjectBooleanAttribute.size(), 4u);
}

TEST(CourseLayouts, PiecesHiddenOrAdoptedAtTheBuild) {
    Course course;
    course.Build(24);
    EXPECT_FALSE(course.Carrier(3).object().activeSelf());  // the fence that closes the lift later
    EXPECT_EQ(course.Carrier(3).parent(), &course.Carrier(2));
    EXPECT_EQ(course.Carrier(3).object().tag, "TransparentWall");

    course.Build(20);
    EXPECT_FALSE(course.manager->simpleSwitchTransfrom.at(2)->object().activeSelf());
    EXPECT_TRUE(course.manager->simpleSwitchTransfrom.at(1)->object().activeSelf());

    course.Build(27);
    EXPECT_FALSE(course.PadAt(3).object().activeSelf());
    const auto& adv = course.manager->advancedSwitchTransfrom;
    EXPECT_EQ(adv.at(0)->parent(), &course.Carrier(0));
    EXPECT_EQ(adv.at(1)->parent(), &course.Carrier(1));
    EXPECT_EQ(adv.at(2)->parent(), &course.Carrier(1));
    // Adopted where they stood: once partition 2 is in, switch 1 is at its own place.
    course.sets[2]->BuildPartition(2);
    const engine::Vec3 at = adv.at(1)->position();
    EXPECT_NEAR(at.x, 94, 1e-3f);
    EXPECT_NEAR(at.y, 9, 1e-3f);
    EXPECT_NEAR(at.z, 107, 1e-3f);
}

TEST(CourseLayouts, TheAirWallMovesOnlyWhereAPartitionSaysSo) {
    Course course;
    course.Build(8);
    EXPECT_FLOAT_EQ(course.AirWallZ(), 12);
    course.sets[0]->BuildPartition(2);
    EXPECT_FLOAT_EQ(course.AirWallZ(), 62);
    course.sets[0]->BuildPartition(3);
    EXPECT_FLOAT_EQ(course.AirWallZ(), 62);
    course.sets[0]->BuildPartition(4);
    EXPECT_FLOAT_EQ(course.AirWallZ(), 147);

    course.Build(22);
    course.sets[2]->BuildPartition(2);
    EXPECT_FLOAT_EQ(course.manager->airWallTransform->position().y, -500);
    course.sets[2]->BuildPartition(3);
    EXPECT_FLOAT_EQ(course.manager->airWallTransform->position().y, -500);
}

// A ring of twelve at 2.25 around a carrier: every energy 2.25 from its centre, in the carrier's floor plane.
TEST(CourseLayouts, RingsStandAroundTheirCarrier) {
    Course course;
    course.Build(4);
    int ring = 0;
    for (auto& child : course.Carrier(2).object().children()) {
        const engine::Vec3 at = child->transform().localPosition();
        EXPECT_NEAR(std::hypot(at.x, at.z), 2.25f, 1e-4f);
        EXPECT_NEAR(at.y, 0, 1e-6f);
        ++ring;
    }
    EXPECT_EQ(ring, 12);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A lift of the vertical walls is a deck inside a box of unseen fences. The fences along the deck must
// reach its ends, where the end fences close the box; a gap at a corner as wide as she is lets her step
// off the deck and walk on air beside it.
TEST(CourseLayouts, LiftBoxesCloseAtTheCorners) {
    Course course;
    int boxes = 0;
    for (int id = 21; id <= 30; ++id) {
        course.Build(id);
        for (int p = 2; p < course::CourseLayout(id)->setup.partitions; ++p)
            course.SetOf(id).BuildPartition(p);
        for (std::size_t i = 0; i < course.manager->dynamicObjectTransfrom.size(); ++i) {
            engine::Object& carrier = course.Carrier(static_cast<int>(i)).object();
            const engine::Object* deck = nullptr;
            std::vector<const engine::Object*> alongDeck;
            for (const engine::Object* child : carrier.children()) {
                const engine::Transform& t = child->transform();
                if (child->tag != "TransparentWall") {
                    if (!deck && (child->tag == "OrganObstacle" || child->tag == "TransparentObstacle"))
                        deck = child;
                    continue;
                }
                const engine::Vec3 along = t.localRotation() * engine::Vec3{0, 0, 1};
                if (std::abs(along.z) > 0.99f) alongDeck.push_back(child);
            }
            if (!deck || alongDeck.empty()) continue;
            ++boxes;
            const engine::Transform& d = deck->transform();
            const float deckFrom = d.localPosition().z - d.localScale().z / 2;
            const float deckTo = d.localPosition().z + d.localScale().z / 2;
            for (const engine::Object* fence : alongDeck) {
                const engine::Transform& f = fence->transform();
                SCOPED_TRACE(testing::Message() << "level " << id << ", carrier " << i);
                EXPECT_LE(f.localPosition().z - f.localScale().z / 2, deckFrom + 1e-3f);
                EXPECT_GE(f.localPosition().z + f.localScale().z / 2, deckTo - 1e-3f);
            }
        }
    }
    EXPECT_GT(boxes, 20);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Whatever held either figure when the last level ended, a new build starts them both free.
TEST(CourseLayouts, ABuildFreesBothFigures) {
    Course course;
    course.sets[0]->attributes = course.attributes;
    course.attributes->characterCollided = true;
    course.attributes->transparentCharacterCollided = true;
    course.sets[0]->GenerateLevelObjects(3);
    EXPECT_FALSE(course.attributes->characterCollided);
    EXPECT_FALSE(course.attributes->transparentCharacterCollided);
}

}  // namespace
}  // namespace game
