// The scripts of levels 11-30 against what their layouts build: rows that find their objects, and the
// behaviours that only these levels have, run frame by frame on the real level.

#include <gtest/gtest.h>

#include <array>

#include "../framework/LevelFixture.h"
#include "game/core/CameraRig.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/Switches.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataThree.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataTwo.h"
#include "game/levels/introspection/scripts/LaterScripts.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using namespace game::behaviours;
using engine::Vec3;

struct LaterLevel : ::testing::Test, fixture::LevelWorld {
    game::Teleport* teleport = nullptr;
    game::CharacterCanvas* canvas = nullptr;
    game::VaveroRoZavizadedovozLevelDataTwo* two = nullptr;
    game::VaveroRoZavizadedovozLevelDataThree* three = nullptr;
    int levelId = 0;
    int cameraState = 0;
    float draw = 3.5f;  // what every random draw gives
    bool generatedPattern = false, unlockSuccess = false;

    LaterLevel() {
        auto& rig = scripts->Add<game::CameraRig>();
        teleport = &scripts->Add<game::Teleport>();
        teleport->attributes = attributes;
        teleport->gameObjectManager = registry;
        teleport->cameraRig = &rig;
        canvas = &scripts->Add<game::CharacterCanvas>();
        two = &manager->object().Add<game::VaveroRoZavizadedovozLevelDataTwo>();
        three = &manager->object().Add<game::VaveroRoZavizadedovozLevelDataThree>();
        two->attributes = three->attributes = attributes;
        two->levelObjectManager = three->levelObjectManager = manager;
        two->gameObjectManager = three->gameObjectManager = registry;
    }

    void Play(int id) {
        levelId = id;
        manager->RecycleAllObjects();
        Step();
        if (id <= 20)
            two->GenerateLevelObjects(id);
        else
            three->GenerateLevelObjects(id);
    }
    void Build(int p) {
        if (levelId <= 20)
            two->BuildPartition(p);
        else
            three->BuildPartition(p);
    }
    void BuildUpTo(int p) {
        for (int q = 2; q <= p; ++q) Build(q);
    }
    const LaterScript& Script() const { return *game::scripts::LaterLevelScript(levelId); }

    Frame MakeFrame() {
        return {.objects = *manager,
                .character = character->transform(),
                .dt = world.dt(),
                .levelId = levelId,
                .teleport = teleport,
                .canvas = canvas,
                .characterLocked = &attributes->characterActionLocked,
                .puzzle = {.generatedPattern = &generatedPattern,
                           .unlockSuccess = &unlockSuccess,
                           .layOutFigure = [this](int) { generatedPattern = true; }},
                .buildPartition = [this](int p) { Build(p); }};
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            const Frame frame = MakeFrame();
            RunLaterScript({.frame = frame,
                            .cameraState = &cameraState,
                            .random = [this](float, float) { return draw; }},
                           Script());
            teleport->TeleportMovement();
            Step();
        }
    }
    void Put(Vec3 at) {
        character->SetParent(nullptr);
        character->transform().SetPosition(at);
    }
    engine::Transform& Listed(const game::LevelObjectManager::TransformList& list, int i) {
        return *list.at(static_cast<std::size_t>(i));
    }
    game::SimpleSwitch& Switch(int i) { return *manager->simpleSwitchScript.at(static_cast<std::size_t>(i)); }
    void Melt(int cube) { Listed(manager->iceCubeTransfrom, cube).object().Get<game::IceCube>().Melt(); }
    bool Has(const auto& list, int i) const { return i >= 0 && static_cast<std::size_t>(i) < list.size(); }

    /// Every row whose gate is `gate` finds the objects it names.
    void CheckGate(Gate gate) {
        const auto same = [&](Gate g) { return g.kind == gate.kind && g.index == gate.index; };
        const auto& m = *manager;
        const auto carrier = [&](int i) { EXPECT_TRUE(Has(m.dynamicObjectTransfrom, i)) << "carrier " << i; };
        const auto flag = [&](int i) {
            EXPECT_TRUE(Has(m.dynamicObjectBooleanAttribute, i)) << "flag " << i;
        };
        const auto object = [&](ObjectRef ref) {
            EXPECT_NE(Resolve(m, ref), nullptr) << "list entry " << ref.index;
        };
        const LaterScript& script = Script();
        for (const PadBlock& block : script.shared.pads) {
            if (!same(block.gate)) continue;
            for (const PadHop& hop : block.chain) EXPECT_TRUE(Has(m.teleportTransfrom, hop.pad)) << hop.pad;
        }
        for (const LaterReaction& r : script.reactions) {
            if (!same(r.gate)) continue;
            if (r.when.test == LaterTest::Touch) {
                EXPECT_TRUE(Has(m.simpleSwitchScript, r.when.index));
            }
            std::visit(
                [&](const auto& a) {
                    using A = std::decay_t<decltype(a)>;
                    if constexpr (requires { a.object.list; }) object(a.object);
                    if constexpr (requires { a.ride.list; }) object(a.ride);
                    if constexpr (std::is_same_v<A, Follow>) object(a.follower), object(a.leader);
                    if constexpr (std::is_same_v<A, CarrierBoard> || std::is_same_v<A, CarrierTravel>)
                        carrier(a.carrier), object(BridgeGroup(a.group));
                    if constexpr (std::is_same_v<A, Extend>)
                        object(BridgeGroup(a.group)), object(BridgeGroup(a.opens));
                    if constexpr (std::is_same_v<A, Chain>)
                        for (const ChainLink& link : a.links) carrier(link.carrier);
                    if constexpr (std::is_same_v<A, Turntable>)
                        carrier(a.carrier), object(BridgeGroup(a.opens));
                    if constexpr (std::is_same_v<A, Toggle>) {
                        EXPECT_TRUE(Has(m.advancedSwitchScript, a.first));
                    }
                    if constexpr (std::is_same_v<A, Spin>) carrier(a.object);
                },
                r.action);
        }
        for (const LaterMoverBlock& block : script.movers) {
            if (!same(block.gate)) continue;
            for (const LaterMover& mover : block.movers)
                std::visit(
                    [&](const auto& row) {
                        using R = std::decay_t<decltype(row)>;
                        if constexpr (std::is_same_v<R, ShuttleGroup>) {
                            flag(row.flag);
                            for (const GroupMember& member : row.members) carrier(member.object);
                        } else if constexpr (std::is_same_v<R, Parenting>) {
                            for (const ParentRule& rule : row.rules)
                                if (rule.carrier >= 0) carrier(rule.carrier);
                        } else if constexpr (std::is_same_v<R, Cascade>) {
                            for (int i = 0; i < 4; ++i) carrier(row.blocks[i]), flag(row.flags[i]);
                        } else if constexpr (std::is_same_v<R, SwingPair>) {
                            carrier(row.a), flag(row.flag);
                            if (row.b >= 0) carrier(row.b);
                        } else if constexpr (std::is_same_v<R, IceDrop>) {
                            carrier(row.held), carrier(row.tips);
                            for (int cube : row.cubes) EXPECT_TRUE(Has(m.iceCubeTransfrom, cube));
                        } else if constexpr (std::is_same_v<R, SpinGroup>) {
                            object(EmptyGroup(row.group));
                        } else if constexpr (std::is_same_v<R, HeightCap>) {
                            flag(row.flag);
                        } else if constexpr (std::is_same_v<R, Closing>) {
                            carrier(row.a);
                            if (row.b >= 0) carrier(row.b);
                        } else {
                            carrier(row.object);
                            if constexpr (requires { row.flag; }) flag(row.flag);
                            if constexpr (requires { row.armFlag; })
                                flag(row.armFlag), flag(row.firstFlag), flag(row.secondFlag);
                        }
                    },
                    mover);
        }
        for (const CubeGroup& group : script.cubes) {
            if (group.partition >= 0 && !(gate.kind == GateKind::Built && gate.index == group.partition))
                continue;
            for (const CubeRelease& cube : group.cubes) {
                EXPECT_TRUE(Has(m.iceCubeTransfrom, cube.cube)) << "cube " << cube.cube;
                EXPECT_TRUE(Has(m.iceCubeBooleanAttribute, cube.flag)) << "cube flag " << cube.flag;
            }
        }
        const PuzzleReward& puzzle = script.shared.puzzle;
        if (puzzle.kind == RewardKind::SlideAndOpen && same(puzzle.gate)) {
            object(BridgeGroup(puzzle.group));
            object(BridgeGroup(puzzle.opens));
        }
    }
};

TEST_F(LaterLevel, EveryRowFindsItsObjectWhenItsGateOpens) {
    for (int id = 11; id <= 30; ++id) {
        SCOPED_TRACE(id);
        Play(id);
        const int partitions = static_cast<int>(manager->partitionTransform.size());
        EXPECT_EQ(Script().shared.streaming.lastPartition, partitions > 2 ? partitions - 1 : 0);
        CheckGate(Always());
        for (int p = 0; p < partitions; ++p) {
            if (p >= 2) Build(p);
            CheckGate(Built(p));
            CheckGate(BuiltNoFlight(p));
        }
    }
}

TEST_F(LaterLevel, EveryPadOfALevelIsInExactlyOneChain) {
    for (int id = 11; id <= 30; ++id) {
        SCOPED_TRACE(id);
        Play(id);
        std::vector<int> seen(manager->teleportTransfrom.size(), 0);
        for (const PadBlock& block : Script().shared.pads)
            for (const PadHop& hop : block.chain)
                if (Has(seen, hop.pad)) ++seen[static_cast<std::size_t>(hop.pad)];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
    }
}

TEST_F(LaterLevel, ACarrierRideTakesHerWithTheBridgeAndLetsHerOffAtItsEnd) {
    Play(11);
    BuildUpTo(3);
    engine::Transform& group = Listed(manager->lightBridgeGroupTransfrom, 1);
    engine::Transform& carrier = Listed(manager->dynamicObjectTransfrom, 5);
    Put(group.position() + Vec3{0, 0.3f, 0});
    Switch(2).triggered = true;
    Tick();
    EXPECT_EQ(carrier.position(), group.position());
    EXPECT_EQ(character->transform().parent(), &carrier);  // (the switch takes her touch again at once)

    Switch(2).switchState = true;
    Tick(10);
    EXPECT_EQ(carrier.position(), group.position());  // the carrier follows the bridge
    Tick(300);
    EXPECT_EQ(group.position(), Vec3(21, 12, 144));
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_FALSE(Switch(2).switchState);
    EXPECT_FALSE(game::LevelObjectManager::GetCollider(group.object(), kBackFence)->enabled());
}

TEST_F(LaterLevel, ALiftTakesHerOnInItsStretchAndLetsHerGoInTheNext) {
    Play(14);
    Build(2);
    engine::Transform& lift = Listed(manager->dynamicObjectTransfrom, 2);
    Put({21, lift.position().y + 0.5f, 114});
    Tick();
    EXPECT_EQ(character->transform().parent(), &lift);
    const float before = character->transform().position().y;
    Tick(10);
    EXPECT_NE(character->transform().position().y, before);  // she goes up and down with it
    Put({21, 1, 128});
    character->SetParent(&lift.object());
    Tick();
    EXPECT_EQ(character->transform().parent(), nullptr);
}

TEST_F(LaterLevel, TheCascadeSendsEachBlockOnceTheOneBeforeHasPassed) {
    Play(15);
    const auto x = [&](int b) { return Listed(manager->dynamicObjectTransfrom, b).position().x; };
    const float secondAtStart = x(1);
    int frames = 0;
    while (x(0) >= 17 && frames++ < 300) {
        EXPECT_EQ(x(1), secondAtStart);
        Tick();
    }
    Tick(2);
    EXPECT_LT(x(1), secondAtStart);
    Tick(600);
    // All four arrived at 15 turn the phase: they head back for 18, the first one first.
    EXPECT_TRUE(manager->dynamicObjectBooleanAttribute[0]);
    EXPECT_GT(x(0), 15);
}

TEST_F(LaterLevel, ASeeSawArmsOnlyWhenSheHasLandedOnItsMark) {
    Play(17);
    struct Case {
        Vec3 at;
        bool flying, arms;
    };
    for (const Case c : {Case{{21, 7, 30.05f}, false, true}, Case{{21, 7, 30.2f}, false, false},
                         Case{{21, 7, 30.05f}, true, false}}) {
        manager->dynamicObjectBooleanAttribute[0] = false;
        Put(c.at);
        teleport->startTeleport = c.flying;
        Tick();
        EXPECT_EQ(manager->dynamicObjectBooleanAttribute[0], c.arms) << c.at.z;
    }
}

TEST_F(LaterLevel, ThePadsOfTheUpperFloorSayWhichHeightCapHolds) {
    Play(26);
    BuildUpTo(3);
    auto flag = [&] { return manager->dynamicObjectBooleanAttribute[0]; };
    Put(Listed(manager->teleportTransfrom, 9).position());
    Tick();
    EXPECT_TRUE(flag());
    EXPECT_TRUE(teleport->startTeleport);
    Tick(200);  // the flight ends at (32, 9, 124): the cap is 9.1 up there
    EXPECT_NEAR(character->transform().position().y, 9, 0.2f);
    manager->dynamicObjectBooleanAttribute[0] = false;
    Put({21, 7.5f, 127});  // between the floors, back on the lower one
    Tick();
    EXPECT_NEAR(character->transform().position().y, 7.1f, 0.05f);
}

TEST_F(LaterLevel, ASpinningSwitchSwingsItsGroupBackAndForth) {
    Play(29);
    BuildUpTo(4);
    auto yaw = [&] { return engine::ToEuler(Listed(manager->emptyGroupTransfrom, 0).localRotation()).y; };
    auto& first = *manager->advancedSwitchScript.at(0);
    auto& second = *manager->advancedSwitchScript.at(1);
    struct Case {
        bool first, second;
        float yaw;
    };
    for (const Case c :
         {Case{true, false, 270}, Case{true, true, 180}, Case{false, true, 90}, Case{false, false, 0}}) {
        first.switchState = c.first;
        second.switchState = c.second;
        Put({40, 0, 40});
        Tick(240);
        EXPECT_NEAR(engine::WrapDegrees(yaw() - c.yaw + 180) - 180, 0, 1) << c.first << c.second;
    }
}

TEST_F(LaterLevel, GiftCubesAlwaysEndUpGivingTheirSwitches) {
    Play(28);
    BuildUpTo(4);
    draw = 5.5f;  // never a switch by the draw
    const std::size_t before = manager->simpleSwitchScript.size();
    for (int cube = 7; cube <= 12; ++cube) {
        Melt(cube);
        Tick();
        // The fifth cube gives the second switch, the sixth the first.
        EXPECT_EQ(manager->simpleSwitchScript.size() - before, cube < 11 ? 0u : cube == 11 ? 1u : 2u) << cube;
    }
    EXPECT_TRUE(manager->iceCubeBooleanAttribute[7] && manager->iceCubeBooleanAttribute[8]);
}

TEST_F(LaterLevel, TheBossCameraZoneWaitsForBothCubeSwitches) {
    Play(30);
    Put({21, 0, 46});
    cameraState = 1;
    Melt(0);
    Tick();
    Switch(3).switchState = true;
    Tick();
    EXPECT_EQ(cameraState, 1);  // one cube's switch is not enough
    Melt(1);
    Tick();
    EXPECT_EQ(cameraState, 3);
    EXPECT_EQ(Listed(manager->emptyGroupTransfrom, 0).localPosition(), Vec3(-500, -500, -500));
}

TEST_F(LaterLevel, OnceTheSecondArmHasDrawnInItsInnerWallNoLongerShutsHerIn) {
    Play(20);
    engine::Transform& arm = Listed(manager->dynamicObjectTransfrom, 7);
    engine::Transform& wall = Listed(manager->dynamicObjectTransfrom, 9);
    Switch(2).switchState = true;
    Switch(3).switchState = true;
    Tick(300);
    ASSERT_LT(arm.localPosition().x, 8.03f);
    // Left standing at the middle of the arm, the wall would close her in on its outer half.
    EXPECT_FALSE(wall.object().activeSelf());
}

TEST_F(LaterLevel, TheExitBridgeRisesWhicheverCubeSwitchOfLevel25ComesFirst) {
    Play(25);
    BuildUpTo(4);
    engine::Transform& bridge = Listed(manager->lightBridgeGroupTransfrom, 0);
    Melt(9);  // the stack's cube before the slope's
    Tick();
    ASSERT_EQ(manager->simpleSwitchScript.size(), 1u);
    Switch(0).switchState = true;
    Tick(300);
    EXPECT_NEAR(glm::distance(bridge.position(), Vec3(29, 2.75f, 130)), 0, 0.01f);
}

TEST_F(LaterLevel, ACubeMeltedBeforeItLandsGivesItsContentWhereItMelted) {
    Play(25);
    Build(2);
    engine::Transform& cube = Listed(manager->iceCubeTransfrom, 3);
    const Vec3 inTheAir = cube.position();
    ASSERT_FALSE(cube.object().Get<game::IceCube>().frozePosition);
    Melt(3);
    Tick();
    ASSERT_EQ(manager->simpleSwitchTransfrom.size(), 1u);
    const Vec3 given = manager->simpleSwitchTransfrom[0]->position();
    EXPECT_NEAR(given.x, inTheAir.x, 0.01f);
    EXPECT_NEAR(given.z, inTheAir.z, 0.01f);
}

TEST_F(LaterLevel, WhereALevel26SwitchFloatedTellsWhichBlocksItMoves) {
    struct Case {
        int cube;  // -1: the layout's own switch beyond z 130
        int moved;
    };
    for (const Case c : {Case{0, 5}, Case{1, 6}, Case{-1, 3}}) {
        Play(26);
        BuildUpTo(3);
        int index = 0;
        if (c.cube >= 0) {
            Melt(c.cube);
            Tick();
            index = static_cast<int>(manager->simpleSwitchScript.size()) - 1;
        } else {
            // Blocks 5 and 6 out of the way first, so that block 3 is not held in the middle.
            Listed(manager->dynamicObjectTransfrom, 6).SetLocalPosition({24, 8, 131});
            Listed(manager->dynamicObjectTransfrom, 5).SetLocalPosition({18, 8, 140});
        }
        std::array<Vec3, 7> before{};
        for (int k = 3; k <= 6; ++k)
            before[static_cast<std::size_t>(k)] = Listed(manager->dynamicObjectTransfrom, k).localPosition();
        Switch(index).switchState = true;
        Tick(5);
        for (int k = 3; k <= 6; ++k) {
            const bool moved = Listed(manager->dynamicObjectTransfrom, k).localPosition() !=
                               before[static_cast<std::size_t>(k)];
            EXPECT_EQ(moved, k == c.moved || (c.moved == 3 && k == 4))
                << "switch of cube " << c.cube << ", block " << k;
        }
    }
}

TEST_F(LaterLevel, ALegOfLevel13EasesOutThenCoastsInAtTwoUnitsASecond) {
    Play(13);
    Build(2);
    engine::Transform& group = Listed(manager->lightBridgeGroupTransfrom, 0);
    Put(group.position() + Vec3{0, 0.3f, 0});
    Switch(1).triggered = true;
    Tick();
    Switch(1).switchState = true;
    float z = group.position().z;
    int frames = 0;
    while (z <= 111 && frames++ < 600) {
        Tick();
        z = group.position().z;
    }
    ASSERT_GT(z, 111);
    const float coasting = z;
    Tick(15);
    EXPECT_NEAR(group.position().z - coasting, 2 * 15 * world.dt(), 0.01f);
    Tick(120);
    EXPECT_EQ(group.position(), Vec3(21, 7, 116));
    EXPECT_NE(character->transform().parent(), nullptr);  // she stays on the carrier between legs
}

TEST_F(LaterLevel, OnlyLevelsElevenToThirtyHaveLaterRows) {
    for (int id : {0, 1, 10, 31}) EXPECT_EQ(game::scripts::LaterLevelScript(id), nullptr);
    for (int id = 11; id <= 30; ++id) EXPECT_NE(game::scripts::LaterLevelScript(id), nullptr);
}

}  // namespace
