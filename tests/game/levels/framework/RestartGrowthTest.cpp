// The heaviest level of each walking world restarted a hundred times from the pause panel, as a player who
// keeps trying would: every restart recycles the level into the pools and builds it again, and nothing
// may pile up on the way. Each rebuilt level is drawn, as in the game's window, so that the renderer's
// copies of meshes and pictures count too.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Driver.h"
#include "LevelPlay.h"
#include "Offscreen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace {

constexpr int kRestarts = 100;
// Restarts before the first count: the first ones fill caches that are then kept (clips, glyphs).
constexpr int kSettling = 5;
// Resident memory may wander by what the allocator keeps; a leak of one level's worth per restart
// would pass this many times over.
constexpr long kResidentSlackKb = 4096;
// A drawn frame's working buffers (several MiB in a software driver) come and go between frames: the
// figure compared is the lowest over this many restarts, near the start and at the end.
constexpr int kFloorRestarts = 10;

// What the allocator holds free goes back first: how much it keeps depends on how the driver's threads
// happened to meet in it, more on a busy machine, and is no memory the game holds.
long ResidentKb() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;  // pages of 4 KiB
}

// The scene's short clips are decoded by a worker after it loads; their memory arrives when that ends,
// on a busy machine well into the restarts. The first count waits until the figure holds still.
long SettledResidentKb() {
    long last = ResidentKb();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long now = ResidentKb();
        if (now == last) return now;
        last = now;
    }
    return last;
}

struct Level {
    const char* world;
    int number;
    game::GameState state;
    std::vector<std::string> setup;  // the tutorials behind her and the level open
};

struct Restarts : fixture::ScenePlay {
    game::GameState playing;

    explicit Restarts(const Level& level) : playing(level.state) {
        Do("pref FirstTimePlay 0");
        for (const std::string& line : level.setup) Do(line);
        Do("hub");
        Do(std::string("enter ") + level.world + " " + std::to_string(level.number));
    }
    bool Playing() {
        return attributes().gameState == playing && backend().levelStarted &&
               !attributes().characterActionLocked;
    }
    /// One frame of the level as it stands, where this machine can draw offscreen (false: it cannot).
    bool Draw() {
        try {
            driver.offscreen().Draw();
            return true;
        } catch (const playtest::CommandError&) {
            return false;
        }
    }
    /// Pause, Restart, and on until she may move in the rebuilt level.
    bool Restart() {
        Tap(canvas().pauseButton->object());
        if (!StepUntil(3, [&] {
                return driver.Locate(canvas().restartButton->object()).has_value() &&
                       canvas().levelSelectionLayerTransform->localScale().x > 0.99f;
            }))
            return false;
        Tap(canvas().restartButton->object());
        if (!StepUntil(3, [&] { return !Playing(); })) return false;
        return StepUntil(30, [&] { return Playing(); });
    }
    std::size_t colliders() {
        return driver.world().Service<engine::physics::PhysicsWorld>().colliders().size();
    }
};

TEST(LevelRestarts, AHundredRestartsOfTheHeaviestLevelsLeaveNoMoreObjectsOrMemory) {
    const Level levels[] = {
        {"introspection",
         30,
         game::GameState::IntrospectionLevel,
         {"pref VaveroRoZavizadedovozTutorialProgressId 30", "pref IntrospectionLevel30 0"}},
        {"illusion",
         1,
         game::GameState::IllusionLevel,
         {"pref ZevoraDuVuzovoroState 1", "pref ZevoraDuVuzovoroTutorialProgressId 16",
          "pref IllusionLevel1 0"}},
    };
    for (const Level& level : levels) {
        Restarts run(level);
        ASSERT_TRUE(run.StepUntil(30, [&] { return run.Playing(); })) << level.world;
        std::size_t objects = 0, colliders = 0;
        long firstFloor = 0, lastFloor = 0;
        const bool drawn = run.Draw();
        for (int i = 1; i <= kRestarts; ++i) {
            ASSERT_TRUE(run.Restart()) << level.world << ": restart " << i;
            if (drawn) run.Draw();
            if (i == kSettling) {
                objects = run.driver.world().objectCount();
                colliders = run.colliders();
                firstFloor = SettledResidentKb();
            } else if (i > kSettling && i < kSettling + kFloorRestarts) {
                firstFloor = std::min(firstFloor, ResidentKb());
            }
            if (i == kRestarts - kFloorRestarts + 1) lastFloor = ResidentKb();
            if (i > kRestarts - kFloorRestarts + 1) lastFloor = std::min(lastFloor, ResidentKb());
        }
        EXPECT_EQ(run.driver.world().objectCount(), objects) << level.world;
        EXPECT_EQ(run.colliders(), colliders) << level.world;
        EXPECT_LT(lastFloor - firstFloor, kResidentSlackKb) << level.world;
        std::printf(
            "%s %d, %d restarts%s: %zu objects (%zu at restart %d), %zu colliders, resident %ld KiB "
            "at the start, %+ld KiB at the end\n",
            level.world, level.number, kRestarts, drawn ? ", each drawn" : " (not drawn: no GL)",
            run.driver.world().objectCount(), objects, kSettling, run.colliders(), firstFloor,
            lastFloor - firstFloor);
    }
}

}  // namespace
