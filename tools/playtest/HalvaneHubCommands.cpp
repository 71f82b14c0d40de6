#include "HalvaneHubCommands.h"

#include "engine/scene/World.h"
#include "game/core/GameObjectManager.h"

namespace playtest {

namespace {

void PutCommand(Driver& driver, const Command& c) {
    c.ExpectWords(3, 3, "put X Y Z");
    auto* registry = driver.world().Find("Scripts").TryGet<game::GameObjectManager>();
    if (!registry || !registry->characterTransform) throw CommandError("put: there is no character yet");
    const engine::Vec3 to{static_cast<float>(c.Number(0, "X")), static_cast<float>(c.Number(1, "Y")),
                          static_cast<float>(c.Number(2, "Z"))};
    const engine::Vec3 moved = to - registry->characterTransform->position();
    registry->characterTransform->SetPosition(to);
    // She is set down as if she had stood there all along: the camera keeps its place beside her instead of
    // following from where she was, which would turn the view toward wherever she came from.
    if (registry->characterCameraTransform)
        registry->characterCameraTransform->SetPosition(registry->characterCameraTransform->position() +
                                                        moved);
}

}  // namespace

void AddHubCommands(Driver& driver) {
    driver.AddCommand("put", PutCommand);
}

}  // namespace playtest
