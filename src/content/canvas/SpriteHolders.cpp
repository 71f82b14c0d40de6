// Pictures the game reads from the scene or the resources rather than from a widget: the title heading per
// language, the camera-view and switch pictures, and the button faces that change with the game's state.

#include "content/canvas/Builders.h"
#include "engine/particles/WorldSprite.h"
#include "game/ui/LanguageTexts.h"

namespace content::canvas {

using namespace engine;

namespace {

// Holders stand far below the flat and draw nothing: only their sprite is read.
constexpr Vec3 kHolderPlace{0, -1000, 0};

// One row of the holder table: `name` becomes the object's name under the "Sprites" root, and
// `sprite` is the picture it carries. Two names may share a picture, as both downward-looking
// camera views do.
struct Holder {
    const char* name;
    const char* sprite;
};
constexpr Holder kHolders[] = {
    {"TopDownCameraSprite", "button-cameratop"},       {"LookingDownCameraSprite", "button-cameratop"},
    {"ThirdPersonCameraSprite", "button-camerathird"}, {"AdvancedSwitchOffSprite", "icon-switchoff"},
    {"AdvancedSwitchOnSprite", "icon-switchon"},
};

// `path` is the resource key the picture is stored under. `sprite` names the picture and also
// decides its border, so renaming one can change how it is cut.
struct SwappedSprite {
    const char* path;
    const char* sprite;
};
constexpr SwappedSprite kSwapped[] = {
    {"Sprites/PathfindingBackgroung", "panel"},
    {"Sprites/ContactPanelBackground", "panel"},
    {"Sprites/LevelSelectionBackground", "panel"},
    {"Sprites/Settings/MusicOn", "button-musicon"},
    {"Sprites/Settings/MusicOff", "button-musicoff"},
    {"Sprites/Settings/SoundOn", "button-soundon"},
    {"Sprites/Settings/SoundOff", "button-soundoff"},
    {"Sprites/Skills/SkillsButton", "button-skills"},
    {"Sprites/Skills/RedSkillsButton", "button-skills-red"},
    {"Sprites/Calendar/CalendarButton", "button-calendar"},
    {"Sprites/Calendar/RedCalendarButton", "button-calendar-red"},
    {"Sprites/Calendar/StickSigningButton", "pill-festive"},
    {"Sprites/Calendar/FinishSigning", "pill"},
    {"Sprites/Magnet/MagnetButton", "button-magnet"},
    {"Sprites/Magnet/RedMagnetButton", "button-magnet-red"},
    {"Sprites/PlayAdButton", "pill-accent"},
};
// Spelled with a capital because the name goes unchanged into the resource path, while the
// picture's name takes it in lower case: ".../MonthImages/March" holds "month-march".
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Only its length is used, to cut the language out of a holder's name; the ending itself is not
// compared.
constexpr std::string_view kHeadingSuffix = "HeadingSprite";
constexpr Vec4 kPlateBorder{40, 40, 40, 40};
constexpr Vec4 kPanelBorder{48, 48, 48, 48};

// The sprite stays readable on the component while its colour's zero alpha keeps the holder
// invisible.
void AddHolder(Kit& kit, Object& root, std::string_view name, const std::string& sprite) {
    Object& holder = kit.world.Create(std::string(name), &root);
    holder.Add<WorldSprite>(kit.sprites.Get(sprite)).color = Vec4{1, 1, 1, 0};
}

// Works on its own copy. The cast matters because `std::tolower` is undefined for a negative
// `char`.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void BuildSpriteHolders(Kit& kit) {
    Object& root = kit.world.Create("Sprites");
    root.transform().SetPosition(kHolderPlace);
    // Each language's title picture is named after its holder: "Sprites/GermanHeadingSprite" holds
    // "heading-german".
    for (const auto& info : game::kLanguages) {
        const std::string_view path = info.headingSprite;
        // With no slash, `find` gives `npos`, and adding one wraps to 0, so the whole path serves
        // as the name.
        const std::string_view name = path.substr(path.find('/') + 1);
        // "GermanHeadingSprite" has 19 characters and the suffix 13, which leaves the first 6,
        // "German".
        const std::string language(name.substr(0, name.size() - kHeadingSuffix.size()));
        AddHolder(kit, root, name, "heading-" + Lower(language));
    }
    for (const Holder& h : kHolders) AddHolder(kit, root, h.name, h.sprite);
}

void RegisterInterfaceSprites(Kit& kit) {
    auto& resources = kit.world.resources();
    for (const SwappedSprite& s : kSwapped) {
        const std::string name = s.sprite;
        const bool panel = name == "panel";
        // `rfind` from position 0 can match only at the start, so this is a prefix test: "pill",
        // "pill-festive" and "pill-accent" pass.
        const bool plate = name.rfind("pill", 0) == 0;
        // Button faces fall through to a zero border.
        const Vec4 border = panel ? kPanelBorder : plate ? kPlateBorder : Vec4{0};
        resources.Put<Sprite>(s.path, kit.sprites.Get(name, border));
    }
    for (const char* month : kMonths)
        resources.Put<Sprite>(std::string("Sprites/Calendar/MonthImages/") + month,
                              kit.sprites.Get("month-" + Lower(month)));
}

}  // namespace content::canvas
