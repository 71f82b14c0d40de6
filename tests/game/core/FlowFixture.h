/*
 * Builds a small scene in memory and runs the game's components on it step by step. The
 * constructor of FlowWorld stores any prepared preferences, adds the services, fills the resources
 * and then loads a scene whose builder makes the plain objects, the canvases and last the
 * components. Both builders rest on one helper that finds or makes an object by path and, for
 * widgets, another that adds the part a registry field expects. Tests then advance time through
 * Step or what is built on it, and read results from the components or from the preference store,
 * which is committed after each step.
 */
#pragma once
// A bare hub for the game-flow components: every object and widget that the registries look up, with the
// parts they take from it and nothing else (no meshes, no layout worth the name), and the game's real
// components placed on it. The widgets come from the registry's own rows, so the fixture follows them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/hub/Hub.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/WorldSprite.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Database.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Tween.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/CharacterCanvasRows.h"
#include "game/ui/LanguageTexts.h"
#include "game/ui/Languages.h"
#include "game/ui/Prompt.h"

namespace flow {

// Missing parents are made on the way, so "Character" and "Mirrors" need no entry of their own.
// The first entry is a single path split over two literals: there is no comma after "Bip001
// Head/", and adding one would make two wrong paths.
inline constexpr const char* kWorldPaths[] = {
    "Character/Girl/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head/"
    "ChristmasHat",
    "Character/BlobShadowProjector",
    "ReferenceObject/SubReferenceObject",
    "CharacterCamera/CameraParticles/SnowParticle",
    "MotionBlurPostProcessing",
    "CharacterCameraReferencePoint",
    "Directional Light",
    "AdditionalLight",
    "WaterSurface",
    "Ground/WallGroup",
    "TeleportTrail",
    "BonusSmallPositiveEnergyGroup",
    "BonusMediumPositiveEnergyGroup",
    "ChristmasGiftGroup",
    "SmallPositiveEnergyGroup",
    "MediumPositiveEnergyGroup",
    "EmptyGameObject",
    "Mirrors/VaveroRoZavizadedovoz/FlowParticle",
    "Mirrors/VaveroRoZavizadedovoz/VaveroRoZavizadedovozExpansionParticle",
    "Mirrors/VaveroRoZavizadedovoz/MirrorCameraOne",
    "Mirrors/ZevoraDuVuzovoro/SwirlParticle",
    "Mirrors/ZevoraDuVuzovoro/MirrorCameraTwo",
    "Mirrors/MirrorOfPurification/SmallPositiveEnergyFountainParticle",
    "Mirrors/MirrorOfTrade",
    "Mirrors/MirrorOfFreedom/FeatherParticle",
    "Mirrors/MirrorOfFreedom/WingParticle",
    "Mirrors/MirrorOfFreedom/MirrorOfFreedomReferencePoint",
    "Mirrors/MirrorOfContact/EmailParticle",
    "Mirrors/MirrorOfLanguage/LanguageParticle",
};

/// Where the fixture's mirrors stand, in mirror order; the Mirror of Trade is the hub's centre.
inline constexpr engine::Vec3 kMirrorPositions[game::kHubMirrorCount] = {
    {104.57f, 1.7f, 90.53f}, {96.9f, 1.9f, 93.83f}, {88, 2, 94},       {79, 1.8f, 94},
    {70.17f, 1.74f, 94},     {61.3f, 1.8f, 94},     {52.4f, 1.8f, 94},
};
// Matched to kMirrorPositions index by index, so the two lists must change together. Index 3, the
// Mirror of Trade, also decides where the girl starts. An entry too few would still compile and
// leave a null path for Ensure.
inline constexpr const char* kMirrorPaths[game::kHubMirrorCount] = {
    "Mirrors/VaveroRoZavizadedovoz", "Mirrors/ZevoraDuVuzovoro", "Mirrors/MirrorOfPurification",
    "Mirrors/MirrorOfTrade",         "Mirrors/MirrorOfFreedom",  "Mirrors/MirrorOfContact",
    "Mirrors/MirrorOfLanguage",
};

// Scene objects that carry a WorldSprite. The names under "Sprites/" that the FlowWorld
// constructor puts into the resources are a separate set: those are loaded by name and have no
// object.
inline constexpr const char* kSpriteHolders[] = {
    "Sprites/TopDownCameraSprite",
    "Sprites/ThirdPersonCameraSprite",
    "Sprites/AdvancedSwitchOffSprite",
    "Sprites/AdvancedSwitchOnSprite",
};

// Scene paths, not clip names: "Sounds/CharacterSounds" is an object with a SoundSource, while
// "Sounds/Bubble" in the next list is a resource.
inline constexpr const char* kSoundSources[] = {
    "Music",
    "Sounds/CharacterSounds",
    "Sounds/InterfaceSounds",
    "Sounds/SecondInterfaceSounds",
    "Sounds/ParticleSounds",
    "Sounds/SecondParticleSounds",
    "Sounds/ThirdParticleSounds",
};

/// The sound clips the sound players load when they start.
inline constexpr const char* kClips[] = {
    "Sounds/Bubble",
    "Sounds/Christmas Ring",
    "Sounds/Electricity Sound",
    "Sounds/Energy Boost",
    "Sounds/Energy Transform",
    "Sounds/Finish Level",
    "Sounds/Finish Signing",
    "Sounds/Mysterious Protection",
    "Sounds/Negative Energy Immunity",
    "Sounds/Small Positive Energy",
    "Sounds/Star Sound",
    "Sounds/Switch Sound",
    "Sounds/Teleport Wind Sound",
};

// The default of 4 by 2 pixels serves where only the presence of a sprite matters; the language
// headings ask for 300 by 120.
inline std::shared_ptr<engine::Sprite> TinySprite(const std::string& name, int width = 4, int height = 2) {
    return engine::Sprite::Whole(engine::Image::Make(width, height, name), name);
}

/// The object at a path, made (with any missing parents) where it is absent.
inline engine::Object& Ensure(engine::World& world, std::string_view path, bool asWidget = false) {
    // A null parent means the search is still at the top level, where names are compared with the
    // world's roots instead of an object's children. For "Sounds/CharacterSounds" the first pass
    // handles "Sounds" among the roots, and the second handles "CharacterSounds" among its
    // children and returns.
    engine::Object* parent = nullptr;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string name(
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        engine::Object* next = nullptr;
        if (parent) {
            // The loop runs on after a match, so among siblings of the same name the last one is
            // taken.
            for (engine::Object* child : parent->children())
                if (child->name == name) next = child;
        } else {
            for (engine::Object* root : world.roots())
                if (root->name == name) next = root;
        }
        // A widget needs a parent, so asWidget has no effect on the first name of a path: a
        // missing root is made as a plain object. Canvases must therefore exist before widget
        // paths below them are ensured.
        if (!next)
            next = asWidget && parent ? &engine::CreateWidget(*parent, name) : &world.Create(name, parent);
        if (end == std::string_view::npos) return *next;
        parent = next;
        start = end + 1;
    }
}

/// Gives a found widget the part a registry field takes from it.
inline void Equip(engine::Object& widget, const game::canvas_rows::Slot& slot) {
    // The slot holds one of several pointer-to-member types, and the visit recovers from it which
    // part the canvas field points to. The declval expressions are only inspected for their type,
    // so no CharacterCanvas is needed here.
    std::visit(
        [&](auto field) {
            using Held =
                typename std::remove_reference_t<decltype(std::declval<game::CharacterCanvas&>().*field)>;
            using Kind = std::remove_pointer_t<decltype(std::declval<Held>().raw())>;
            // A field that holds the object or its transform needs nothing added, since the widget
            // already has both.
            if constexpr (!std::is_same_v<Kind, engine::Object> && !std::is_same_v<Kind, engine::Transform>) {
                // Several slots can name the same widget, so a part is added only where it is
                // absent; this also makes it harmless to equip a widget twice.
                if (!widget.TryGet<Kind>()) widget.Add<Kind>();
                // A button gets an image as well, even if no registry field asks for one.
                if constexpr (std::is_same_v<Kind, engine::Button>)
                    if (!widget.TryGet<engine::ImageWidget>()) widget.Add<engine::ImageWidget>();
            }
        },
        slot.field);
}

inline void BuildWorld(engine::World& world) {
    for (const char* path : kWorldPaths) Ensure(world, path);
    // Find works here because the paths just ensured made "Character" as a parent; this line must
    // stay after that loop.
    world.Find("Character").Add<engine::physics::NavAgent>();
    // Most mirrors already exist as parents of their particles, and Ensure returns those instead
    // of making doubles. This loop makes the missing ones and gives all of them their places.
    for (int i = 0; i < game::kHubMirrorCount; ++i)
        Ensure(world, kMirrorPaths[i]).transform().SetPosition(kMirrorPositions[i]);
    // Five units in front of the Mirror of Trade along z and down on the ground: (79, 1.8, 94)
    // plus (0, -1.8, -5) gives (79, 0, 89).
    world.Find("Character").transform().SetPosition(kMirrorPositions[3] + engine::Vec3{0, -1.8f, -5});
    for (const char* path : kSoundSources) Ensure(world, path).Add<engine::SoundSource>();
    for (const char* path : kSpriteHolders) Ensure(world, path).Add<engine::WorldSprite>(TinySprite(path));
    for (const game::LanguageInfo& language : game::kLanguages)
        Ensure(world, language.headingSprite)
            .Add<engine::WorldSprite>(TinySprite(std::string(language.headingSprite), 300, 120));
}

inline void BuildCanvases(engine::World& world) {
    using namespace game::canvas_rows;
    // The widget system must already be a service of the world, which is why FlowWorld adds it
    // before loading the scene.
    auto& widgets = world.Service<engine::WidgetSystem>();
    widgets.CreateCanvas("CharacterCanvas");
    engine::Object& worldCanvas = widgets.CreateCanvas("WorldCanvas", engine::CanvasSpace::World);
    engine::Object& banner = engine::CreateWidget(worldCanvas, "MirrorBanner");
    banner.Add<engine::Group>();
    engine::CreateWidget(banner, "BannerText").Add<engine::TextWidget>();
    engine::CreateWidget(worldCanvas, "EnergyTransformArc");

    // The prefix ends in its separator so that layer names can be appended directly. Cutting the
    // last character gives the path of the total layer itself; left in place, it would make Ensure
    // look for a child with an empty name.
    const std::string prefix = game::CharacterCanvas::kPrefix;
    // The total layer and the hub layer fill the screen, as the canvas's reference size is read from them.
    for (const std::string& layer : {prefix.substr(0, prefix.size() - 1), prefix + "NoneOpeningLayer"}) {
        auto& rect = Ensure(world, layer, true).Get<engine::Rect>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeOffset({0, 0});
    }
    Ensure(world, prefix + "NoneOpeningLayer/FrostedGlassLayer/Localization/ConversionText", true)
        .Add<engine::TextWidget>();
    // Rows with full paths come before the walks, so the layers they create are found again below
    // and not made twice.
    for (const PathRow& row : WidgetPaths()) {
        engine::Object& widget = Ensure(world, prefix + std::string(row.path), true);
        for (const Slot& slot : row.fills) Equip(widget, slot);
    }
    // The walks' roots are the layers whose full paths the registry knows; each named child hangs below
    // its layer, or is the layer itself where the names agree.
    struct Root {
        Field<engine::Object> field;
        const char* path;
    };
    // Every walk in the registry needs its root listed here. The lookup below starts from a null
    // path and only a matching field sets it, so a walk added to the registry calls for a new row
    // in this table.
    const Root roots[] = {
        {&C::mainLayerRoot, "NoneOpeningLayer/MainLayer"},
        {&C::energyBarRoot, "NoneOpeningLayer/EnergyBarLayer"},
        {&C::exitContentRoot, "NoneOpeningLayer/MultiContentPanel/ExitContent"},
        {&C::contactContentRoot, "NoneOpeningLayer/MultiContentPanel/ContactContent"},
        {&C::calendarContentRoot, "NoneOpeningLayer/MultiContentPanel/CalendarContent"},
        {&C::settingContentRoot, "NoneOpeningLayer/MultiContentPanel/SettingContent"},
        {&C::magnetContentRoot, "NoneOpeningLayer/MultiContentPanel/MagnetContent"},
        {&C::shopContentRoot, "NoneOpeningLayer/MultiContentPanel/ShopContent"},
        {&C::skillsContentRoot, "NoneOpeningLayer/MultiContentPanel/SkillsContent"},
        {&C::pathFindingLayerRoot, "NoneOpeningLayer/PathFindingLayer"},
        {&C::frostedGlassLayerRoot, "NoneOpeningLayer/FrostedGlassLayer"},
    };
    for (const Walk& walk : HubWalks()) {
        const char* rootPath = nullptr;
        for (const Root& root : roots)
            if (root.field == walk.root) rootPath = root.path;
        engine::Object& layer = Ensure(world, prefix + rootPath, true);
        for (const WalkRow& row : walk.rows) {
            // Unlike the path rows, a named child is created without looking for an existing one.
            // A name that already stands below the layer would get a second widget beside the
            // first.
            engine::Object& widget =
                layer.name == row.name ? layer : engine::CreateWidget(layer, std::string(row.name));
            for (const Slot& slot : row.fills) Equip(widget, slot);
        }
    }
    for (const char* path :
         {"NoneOpeningLayer/LevelLayer/HourglassBackground", "NoneOpeningLayer/LevelLayer/WindSignBackground",
          "NoneOpeningLayer/LevelSelectionLayer/LevelBackendContent", "TutorialLayer/MainTutorialContent",
          "TutorialLayer/VaveroRoZavizadedovozTutorialContent",
          "TutorialLayer/ZevoraDuVuzovoroTutorialContent", "TutorialLayer/MirrorOfFreedomTutorialContent",
          "NoneOpeningLayer/Joystick/JoystickBackground", "NoneOpeningLayer/Joystick/JoystickController"})
        Ensure(world, prefix + path, true);
    // The scene's starting look: the splash layer's panel still clear, the white panel opaque behind it.
    world.Find(prefix + "SplashLayer/SplashBlackPanel").Get<engine::Group>().SetOpacity(0.0f);
    // Neither panel is listed in this function, so both, with their Group parts, must come from
    // the registry rows equipped above.
    world.Find(prefix + "WhitePanel").Get<engine::Group>().SetOpacity(1.0f);
}

/// The fixture's world, with the game's components placed as the game places them.
struct FlowWorld {
    engine::World world;
    std::shared_ptr<engine::MemoryPreferences> store = std::make_shared<engine::MemoryPreferences>();
    engine::HeadlessPlatform* platform = nullptr;
    engine::Input* input = nullptr;

    /// `prepare` may store preferences before the hub comes up; `adjust` may change the scene before the
    /// components are placed on it.
    explicit FlowWorld(const std::function<void(engine::Preferences&)>& prepare = {},
                       engine::HeadlessOptions options = {},
                       std::function<void(engine::World&)> adjust = {}) {
        // Runs before any service or component exists, so whatever the components read at start-up
        // already sees these values.
        if (prepare) prepare(*store);
        input = &world.AddService<engine::Input>(world);
        auto owned = std::make_unique<engine::HeadlessPlatform>(world, options, store);
        // The raw pointer is taken before the move, because the world owns the platform afterwards
        // and the local pointer is empty.
        platform = owned.get();
        world.AdoptService<engine::Platform>(std::move(owned));
        world.AddService<engine::WidgetSystem>(world);
        engine::physics::Install(world);
        for (const char* name : {"Sprites/PathfindingBackgroung", "Sprites/ContactPanelBackground",
                                 "Sprites/LevelSelectionBackground"})
            world.resources().Put<engine::Sprite>(name, TinySprite(name));
        // The clips carry only a name, enough for a load by that name to find something.
        for (const char* name : kClips) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name;
            world.resources().Put<engine::AudioClip>(name, clip);
        }
        // The builder is kept by the world under the scene's name, so it captures its own copy of
        // adjust and does not refer to the constructor's parameter. Components are placed last
        // because they look up the objects and widgets made before them.
        world.RegisterScene("FlowHub", [adjust](engine::World& w) {
            BuildWorld(w);
            BuildCanvases(w);
            if (adjust) adjust(w);
            content::PlaceComponents(w);
        });
        world.LoadScene("FlowHub");
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.Step();
            // Commits after each step, so a test can read from the store what the components wrote
            // in it. A test that writes without stepping has to commit by itself, as the
            // purification time test does.
            store->Commit();
        }
    }
    // Adding a half rounds to the nearest whole step where a plain cast would cut off: a quotient
    // of 56.99 gives 57 steps, not 56.
    void Wait(double seconds) { Step(static_cast<int>(seconds / engine::World::kStep + 0.5)); }

    // Components are looked up afresh at each call, so these accessors hold no reference that a
    // reloaded scene could leave behind.
    engine::Object& scripts() { return world.Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::Tween& tween() { return scripts().Get<game::Tween>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    game::GameObjectManager& registry() { return scripts().Get<game::GameObjectManager>(); }
    game::Languages& languages() { return scripts().Get<game::Languages>(); }
    game::Database& database() { return scripts().Get<game::Database>(); }

    /// Presses the back key for one step.
    void PressBack() {
        input->Push({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Back});
        Step();
        // The release is only queued here and no step follows it. On a second press, this key-up
        // and the new key-down are both waiting when the next step runs.
        input->Push({.kind = engine::InputEvent::Kind::KeyUp, .key = engine::Key::Back});
    }
    /// Steps until the tween machine is idle (at most `limit` steps); returns the steps taken.
    int StepsUntilIdle(int limit = 300) {
        int steps = 0;
        // Returns 0 if the machine is already idle. A result equal to the limit can mean that it
        // never became idle, so a test that cares should check the state too.
        while (tween().tweenState != game::TweenState::Idle && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    /// Runs the start-up chain to the title and stands the game in the hub with its interface shown, as the
    /// title tap leaves it.
    void ToHub() {
        // Gives up after 600 steps without reporting it, and the lines below then set the hub
        // state regardless of how far the chain came.
        for (int i = 0; i < 30 * 20 && attributes().gameState != game::GameState::Title; ++i) Step();
        // Drops whatever the start-up chain still had running. This comes before ShowMainLayer so
        // that a tween started by that call is not cancelled.
        tween().tweenState = game::TweenState::Idle;
        attributes().gameState = game::GameState::Hub;
        canvas().noneOpeningLayerTransform->SetLocalScale(engine::Vec3{1});
        tween().ShowMainLayer();
        Step();
    }
};

}  // namespace flow
