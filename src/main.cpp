// Halvane·Orvessa: opens the window, sets up the engine's services, loads the first scene, runs the loop.

#include <cstdio>
#include <memory>

#include "content/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/MixerBackend.h"
#include "engine/app/Loop.h"
#include "engine/scene/Error.h"

namespace {

void ShowProblem(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

int Play() {
    engine::Window window;
    engine::World world;
    world.AddService<engine::Input>(world);
    auto platform = std::make_unique<engine::SdlPlatform>(world, window.handle(), ShowProblem);
    engine::SdlPlatform& sdl = *platform;
    world.AdoptService<engine::Platform>(std::move(platform));

    engine::AudioSystem::Install(world, engine::OpenMixerBackend());  // silent when there is no device
    content::RegisterScenes(world);
    world.LoadScene(content::kHubScene);

    auto picture = engine::MakePicture(world);
    engine::Loop(world, window, sdl, *picture).Run();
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
