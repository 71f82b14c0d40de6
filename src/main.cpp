// Halvane·Orvessa: opens the window, sets up the engine's services, loads the first scene, runs the loop.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/Scenes.h"
#include "engine/app/Loop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/MixerBackend.h"
#include "engine/scene/Error.h"

namespace {

constexpr const char* kTitle = "Halvane\xc2\xb7Orvessa";
/// The store's folder: the same on every launch, or a player's progress would be lost.
const engine::SdlPlatform::StoreFolder kStoreFolder{"Halvane", "Orvessa"};

void ShowProblem(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

// For the benchmark: the wall-clock time (microseconds) of a moment of the start, so that a script that
// noted the time of launch can tell how long the player waited for it.
void ReportMoment(const char* what) {
    if (!std::getenv("HALVANE_REPORT_START")) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "%s %lld\n", what,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int Play() {
    engine::Window window({.title = kTitle});
    // The splash's ground at once, while the hub is built and the first frame drawn.
    window.ShowColour(content::kSplashInk.x, content::kSplashInk.y, content::kSplashInk.z);
    ReportMoment("first-picture");
    engine::World world;
    world.AddService<engine::Input>(world);
    auto platform = std::make_unique<engine::SdlPlatform>(world, window.handle(), kStoreFolder, ShowProblem);
    engine::SdlPlatform& sdl = *platform;
    world.AdoptService<engine::Platform>(std::move(platform));

    engine::AudioSystem::Install(world, engine::OpenMixerBackend());  // silent when there is no device
    content::RegisterScenes(world);
    world.LoadScene(content::kHubScene);

    auto picture = engine::MakePicture(world);
    engine::Loop loop(world, window, sdl, *picture);
    loop.onFirstFrame = [] { ReportMoment("first-frame"); };
    loop.Run();
    return 0;
}

}  // namespace

int main() {
    try {
        return Play();
    } catch (const engine::StartupError& e) {
        ShowProblem(e.what());
    } catch (const engine::Error& e) {
        ShowProblem(std::string("A game file is missing or broken (") + e.what() +
                    "): rebuild with ./play, which also installs the fonts.");
    } catch (const std::exception& e) {
        ShowProblem(std::string("The game stopped: ") + e.what());
    }
    return 1;
}
