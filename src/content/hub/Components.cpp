#include "content/hub/CharacterComponents.h"
#include "content/hub/Hub.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/widgets/Widgets.h"

#include "content/canvas/Kit.h"
#include "game/core/Attributes.h"
#include "game/core/BuildSettings.h"
#include "game/core/Database.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/flying/WingSkillButton.h"
#include "game/hub/Ads.h"
#include "game/hub/Calendar.h"
#include "game/hub/EnergyBar.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/Magnet.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/hub/Purification.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/framework/UnlockPuzzlePatternData.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/ArabicText.h"
#include "game/ui/ArabicTextConverter.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"
#include "game/ui/Prompt.h"

namespace content {

namespace {

/// The widgets that shape their own right-to-left text: the skills' descriptions and the wing descriptions.
constexpr std::string_view kShapedInPlace[] = {
    "MystriousProtectionDescriptionRightToLeftText",
    "EnergyTransformDescriptionRightToLeftText",
    "NegativeEnergyImmunityDescriptionRightToLeftText",
    "WingsDescriptionRightToLeftText",
};

/// The seven mirrors, then the managers of the hub's rewards (the calendar after the energy manager,
/// which it asks for the bonus pieces as it starts).
void PlaceMirrorComponents(engine::World& world, engine::Object& scripts) {
    world.Find("Mirrors/MirrorOfLanguage").Add<game::MirrorOfLanguage>();
    world.Find("Mirrors/MirrorOfPurification").Add<game::MirrorOfPurification>();
    world.Find("Mirrors/MirrorOfTrade").Add<game::MirrorOfTrade>();
    world.Find("Mirrors/MirrorOfContact").Add<game::MirrorOfContact>();
    world.Find("Mirrors/VaveroRoZavizadedovoz").Add<game::VaveroRoZavizadedovoz>();
    world.Find("Mirrors/ZevoraDuVuzovoro").Add<game::ZevoraDuVuzovoro>();
    world.Find("Mirrors/MirrorOfFreedom").Add<game::MirrorOfFreedom>();

    auto& calendar = scripts.Add<game::Calendar>();
    // The stamp comes down in twelve frames: the seal settles from a wide faint ring to its full ink, the
    // tick drawn in over the second half; the last frame is the stamp of a signed day itself.
    canvas::Sprites sprites;
    for (int frame = 1; frame < game::Calendar::kStampFrames; ++frame) {
        const std::string number = std::to_string(frame);
        calendar.finishSigningImages.push_back(
            sprites.Get("stamp-" + std::string(2 - number.size(), '0') + number));
    }
    calendar.finishSigningImages.push_back(sprites.Get("stamp"));
    scripts.Add<game::Magnet>();
    scripts.Add<game::Purification>();
    scripts.Add<game::Timer>();
    scripts.Add<game::Ads>();
    scripts.Add<game::Shop>();
}

}  // namespace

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

    // ---- energy, the bar and the skills ----
    scripts.Add<game::PositiveEnergyManager>();
    scripts.Add<game::EnergyManager>();
    scripts.Add<game::EnergyBar>();
    scripts.Add<game::Skills>();
    // ---- the level run: countdown, opening banner, unlock puzzle ----
    scripts.Add<game::HourglassTimer>();
    scripts.Add<game::LevelOpeningAnimation>();
    scripts.Add<game::UnlockPuzzle>();
    scripts.Add<game::UnlockPuzzlePatternData>();
    scripts.Add<game::LevelBackend>();
    scripts.Add<game::BossLevelData>();
    // ---- end of energy, the bar and the skills ----

    // ---- the hub's mirrors, calendar, magnet, fountains and shop ----
    PlaceMirrorComponents(world, scripts);
    // ---- end of the hub's mirrors, calendar, magnet, fountains and shop ----

    // The right-to-left shapers, once the skills they report to exist.
    for (engine::TextWidget* text : world.Find("CharacterCanvas").GetInTree<engine::TextWidget>(true))
        if (std::find(std::begin(kShapedInPlace), std::end(kShapedInPlace), text->object().name) !=
            std::end(kShapedInPlace))
            text->object().Add<game::ArabicText>();
    // ---- the flying world: wind before the flight that reads it ----
    if (engine::Object* skill = world.TryFind(
            "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/LevelLayer/WingSkillButton"))
        skill->Add<game::WingSkillButton>();
    scripts.Add<game::RandomWindSystem>();
    scripts.Add<game::FlyingSystem>();
    // ---- end of the flying world ----

    // ---- the guided tutorials, last: they read every manager above ----
    scripts.Add<game::Tutorial>();
}

}  // namespace content
