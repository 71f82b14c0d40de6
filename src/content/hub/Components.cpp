#include "content/hub/CharacterComponents.h"
#include "content/hub/Hub.h"

#include "game/core/Attributes.h"
#include "game/core/BuildSettings.h"
#include "game/core/Database.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/ui/ArabicTextConverter.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"
#include "game/ui/Prompt.h"

namespace content {

void PlaceComponents(engine::World& world) {
    engine::Object& scripts = world.Create("Scripts");
    // The managers, in creation order: the shared state and the registries before their readers.
    scripts.Add<game::Attributes>().platformMode = game::kBuildSettings.edition;
    scripts.Add<game::GameObjectManager>();
    scripts.Add<game::Database>();
    scripts.Add<game::CharacterCanvas>();
    scripts.Add<game::Languages>();
    scripts.Add<game::Tween>();
    scripts.Add<game::Prompt>();

    // The widget in which right-to-left texts are shaped and broken into lines.
    world
        .Find(
            "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/FrostedGlassLayer/Localization/"
            "ConversionText")
        .Add<game::ArabicTextConverter>();

    // ---- character, camera and sound components ----
    PlaceCharacterComponents(world, scripts);
    // ---- end of character, camera and sound components ----
}

}  // namespace content
