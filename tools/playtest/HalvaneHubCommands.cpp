#include "HalvaneHubCommands.h"

#include "engine/scene/World.h"
#include "game/core/GameObjectManager.h"

namespace playtest {

namespace {

void PutCommand(Driver& driver, const Command& c) {
    c.ExpectWords(3, 3, "put X Y Z");
    auto* registry = driver.world().Find("Scripts").TryGet<game::GameObjectManager>();
    if (!registry || !registry->characterTransform) throw CommandError("put: there is no character yet");
    registry->characterTransform->SetPosition({static_cast<float>(c.Number(0, "X")),
                                               static_cast<float>(c.Number(1, "Y")),
                                               static_cast<float>(c.Number(2, "Z"))});
}

}  // namespace

void AddHubCommands(Driver& driver) {
    driver.AddCommand("put", PutCommand);
}

}  // namespace playtest
