#include "engine/platform/ThreadCore.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>

#include <atomic>
#endif

namespace engine {

#if defined(__linux__)
namespace {

// The cores the process may use, taken before the game's thread was kept to one of them.
cpu_set_t everyCore;
std::atomic<bool> kept{false};

}  // namespace

void KeepThreadOnItsCore() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
    const int core = sched_getcpu();
    if (core < 0 || !CPU_ISSET(core, &allowed)) return;
    if (!kept.load()) everyCore = allowed;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    if (pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0) kept.store(true);
}

void LetThreadUseEveryCore() {
    if (kept.load()) pthread_setaffinity_np(pthread_self(), sizeof everyCore, &everyCore);
}
#else
void KeepThreadOnItsCore() {}
void LetThreadUseEveryCore() {}
#endif

}  // namespace engine
