#include "HalvaneBenchCommands.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Timing.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"

namespace playtest {

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int CountActive(const engine::Object& object) {
    if (!object.activeSelf()) return 0;
    int count = 1;
    for (const engine::Object* child : object.children()) count += CountActive(*child);
    return count;
}

/// The two calls a set of layouts answers: the whole level at full white, and one partition.
struct LayoutSet {
    std::function<void(int)> generate;
    std::function<void(int)> partition;
};

template <class Data>
LayoutSet SetOf(engine::Object& levelScripts, game::LevelObjectManager& manager) {
    Data* data = levelScripts.TryGet<Data>();
    if (!data) throw CommandError("build: the level scene has no layouts for that level");
    // The flow hands the building interface to the sets it plays; the others get it here.
    if (!data->levelObjectManager) data->levelObjectManager = &manager;
    return {[data](int id) { data->GenerateLevelObjects(id); }, [data](int p) { data->BuildPartition(p); }};
}

LayoutSet FindSet(engine::Object& levelScripts, game::LevelObjectManager& manager, const std::string& mirror,
                  int level) {
    if (mirror == "introspection") {
        if (level <= 10) return SetOf<game::VaveroRoZavizadedovozLevelDataOne>(levelScripts, manager);
        if (level <= 20) return SetOf<game::VaveroRoZavizadedovozLevelDataTwo>(levelScripts, manager);
        return SetOf<game::VaveroRoZavizadedovozLevelDataThree>(levelScripts, manager);
    }
    if (mirror == "illusion") {
        if (level <= 10) return SetOf<game::ZevoraDuVuzovoroLevelDataOne>(levelScripts, manager);
        if (level <= 20) return SetOf<game::ZevoraDuVuzovoroLevelDataTwo>(levelScripts, manager);
        return SetOf<game::ZevoraDuVuzovoroLevelDataThree>(levelScripts, manager);
    }
    throw CommandError("build: the mirror is introspection or illusion");
}

/// `build introspection|illusion N [RUNS]`: with a walking level running, builds level N of that world
/// the way the white does (everything recycled, then the whole level), then each further partition in
/// turn, RUNS times (5); ends on a fresh build, as the level stands when she starts. Prints the medians
/// over the runs of the whole build and of the slowest partition build, and the objects active in the
/// world once every partition stands (the level's weight, on top of the hub's and the interface's).
void BuildCommand(Driver& driver, const Command& c) {
    c.ExpectWords(2, 3, "build introspection|illusion N [RUNS]");
    const std::string& mirror = c.Word(0, "MIRROR");
    const int level = c.Integer(1, "N");
    const int runs = c.words.size() > 2 ? c.Count(2, "RUNS", 1) : 5;
    if (level < 1 || level > 30) throw CommandError("build: N is a level from 1 to 30");
    engine::Object* levelScripts = driver.world().TryFind("LevelScripts");
    auto* manager = levelScripts ? levelScripts->TryGet<game::LevelObjectManager>() : nullptr;
    if (!manager) throw CommandError("build: the level scene is not loaded");
    const LayoutSet set = FindSet(*levelScripts, *manager, mirror, level);

    std::vector<double> buildMs, worstPartitionMs;
    int partitions = 0;
    int active = 0;  // with every partition built, the level's weight
    const auto build = [&] {
        const auto start = Clock::now();
        manager->RecycleAllObjects();
        set.generate(level);
        buildMs.push_back(MsSince(start));
    };
    for (int run = 0; run < runs; ++run) {
        build();
        partitions = static_cast<int>(manager->partitionTransform.size());
        double worst = 0;
        for (int p = 2; p < partitions; ++p) {
            const auto start = Clock::now();
            set.partition(p);
            worst = std::max(worst, MsSince(start));
        }
        worstPartitionMs.push_back(worst);
        if (run == 0)
            for (const engine::Object* root : driver.world().roots()) active += CountActive(*root);
        // What the builds destroyed goes at the end of the step, as in play.
        driver.Step();
    }
    build();
    driver.Step();
    driver.Print({{"buildMs", Rounded(Median(buildMs))},
                  {"worstBuildMs", Rounded(*std::max_element(buildMs.begin(), buildMs.end()))},
                  {"worstPartitionMs", Rounded(Median(worstPartitionMs))},
                  {"partitions", partitions},
                  {"activeObjects", active}});
}

}  // namespace

void AddBenchCommands(Driver& driver) {
    driver.AddCommand("build", BuildCommand);
}

}  // namespace playtest
