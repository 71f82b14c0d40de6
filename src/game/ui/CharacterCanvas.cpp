/*
 * Binds the canvas's fields to the widgets of the scene and then puts the layers into their
 * starting state. Tables of rows say which named widget fills which fields; lookups by path and
 * walks over active nodes both end in `Register`. `Enabled` fixes the order: scripts, layer roots,
 * widgets, tutorial widgets, sprites. Three delayed calls finish the job with the language, the
 * background sprites and the hiding of the layers.
 */
#include "game/ui/CharacterCanvas.h"

#include <string>
#include <type_traits>

#include "engine/particles/WorldSprite.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/BuildSettings.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Settings.h"
#include "game/core/Tween.h"
#include "game/ui/CharacterCanvasRows.h"
#include "game/ui/HubInterfaceEffects.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using namespace canvas_rows;

// The delays set the order of the late steps: language at 0.5, sprites at 1.25, hiding and
// measuring at 2.0. Changing one may swap two steps.
constexpr float kCheckLanguageDelay = 0.5f;
constexpr float kLoadSpritesDelay = 1.25f;
constexpr float kLateInitializeDelay = 2.0f;

/// Fills one field from a found widget: the object, its node, or its component of the field's kind.
void Fill(C& canvas, const Slot& slot, engine::Object& widget) {
    // The slot holds a pointer to member of one of several types, and the visit runs the branch
    // for the type it holds.
    std::visit(
        [&](auto field) {
            using Held = typename std::remove_reference_t<decltype(canvas.*field)>;
            // The choice is made at compile time, because a branch for another type would not
            // compile: a node cannot be assigned to an object field.
            if constexpr (std::is_same_v<Held, engine::Ref<engine::Object>>) {
                canvas.*field = &widget;
            } else if constexpr (std::is_same_v<Held, engine::Ref<engine::Transform>>) {
                canvas.*field = &widget.transform();
            } else {
                using Kind = std::remove_pointer_t<decltype((canvas.*field).raw())>;
                // The component type is derived from the field itself, so a button field asks the
                // widget for its button. A new kind of component field needs no branch of its own
                // here.
                canvas.*field = &widget.Get<Kind>();
            }
        },
        slot.field);
}

/// Fills a row's fields, wires its button and applies its set-up, in that order.
template <class Row>
void Register(C& canvas, const Row& row, engine::Object& widget) {
    // One widget can fill several fields, for instance its node and its text.
    for (const Slot& slot : row.fills) Fill(canvas, slot, widget);
    if (row.click) {
        // The handler keeps its own copy of the function pointer and does not depend on the row.
        // It holds the canvas by reference, so the canvas must live as long as the button can be
        // clicked.
        const Click click = row.click;
        widget.Get<engine::Button>().AddClick([&canvas, click] { click(canvas); });
    }
    // Last, so that a set-up finds the fields filled and the click wired.
    if (row.setup) row.setup(widget);
}

/// Every active node at or below the root, depth first, a parent before its children; an inactive node
/// and everything below it is passed over.
template <class Visit>
void WalkActive(engine::Object& node, const Visit& visit) {
    // The node's own flag is read before the visit, so a set-up that deactivates the node does not
    // keep its children from being visited. An inactive root means that nothing is visited at all.
    if (!node.activeSelf()) return;
    visit(node);
    for (engine::Object* child : node.children()) WalkActive(*child, visit);
}

// Takes the sprite from a world object that serves as its holder; the returned pointer shares
// ownership of it.
std::shared_ptr<engine::Sprite> HeldSprite(engine::World& world, const char* holderPath) {
    return world.Find(holderPath).Get<engine::WorldSprite>().look.sprite;
}

}  // namespace

void canvas_rows::WalkLayer(C& canvas, engine::Object& root, std::span<const WalkRow> rows) {
    // Every row is compared with every active node, without stopping at a match. Two rows of one
    // name both apply, and when two nodes share a name the one visited later ends up in the field.
    WalkActive(root, [&](engine::Object& node) {
        for (const WalkRow& row : rows)
            if (node.name == row.name) Register(canvas, row, node);
    });
}

void CharacterCanvas::Enabled() {
    // The scripts come first because the steps below and the delayed calls use these pointers
    // without a test.
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    tween = &scripts.Get<Tween>();
    languages = &scripts.Get<Languages>();
    controller = &scripts.Get<Controller>();
    settings = &scripts.Get<Settings>();
    hubInterfaceEffects = &scripts.Get<HubInterfaceEffects>();

    // Must precede `WalkHubLayers` and `FindTutorialWidgets`, whose walks start from these roots.
    FindLayerRoots();
    conversionText =
        &world()
             .Find(std::string(kPrefix) + "NoneOpeningLayer/FrostedGlassLayer/Localization/ConversionText")
             .Get<engine::TextWidget>();
    // Must precede `FindTutorialWidgets`, which decides by `firstTimePlay` whether to bind the
    // main tutorial.
    SetImportantValues();
    FindWidgetsByPath();
    WalkHubLayers();
    FindTutorialWidgets();
    energyTransformArcRectTransform = &world().Find("WorldCanvas/EnergyTransformArc").Get<engine::Rect>();
    GetSprites();
    InitializeAttributes();

    After(kCheckLanguageDelay, &CharacterCanvas::CheckLanguage);
    After(kLoadSpritesDelay, &CharacterCanvas::LoadSprites);
    After(kLateInitializeDelay, &CharacterCanvas::LateInitializeAttributes);
}

void CharacterCanvas::FindLayerRoots() {
    struct RootRow {
        Field<engine::Object> field;
        const char* path;
    };
    static const RootRow kRoots[] = {
        {&C::energyBarRoot, "NoneOpeningLayer/EnergyBarLayer"},
        {&C::mainLayerRoot, "NoneOpeningLayer/MainLayer"},
        {&C::exitContentRoot, "NoneOpeningLayer/MultiContentPanel/ExitContent"},
        {&C::contactContentRoot, "NoneOpeningLayer/MultiContentPanel/ContactContent"},
        {&C::calendarContentRoot, "NoneOpeningLayer/MultiContentPanel/CalendarContent"},
        {&C::settingContentRoot, "NoneOpeningLayer/MultiContentPanel/SettingContent"},
        {&C::magnetContentRoot, "NoneOpeningLayer/MultiContentPanel/MagnetContent"},
        {&C::shopContentRoot, "NoneOpeningLayer/MultiContentPanel/ShopContent"},
        {&C::skillsContentRoot, "NoneOpeningLayer/MultiContentPanel/SkillsContent"},
        {&C::levelLayerRoot, "NoneOpeningLayer/LevelLayer"},
        {&C::hourglassRoot, "NoneOpeningLayer/LevelLayer/HourglassBackground"},
        {&C::windSignRoot, "NoneOpeningLayer/LevelLayer/WindSignBackground"},
        {&C::unlockPuzzleLayerRoot, "NoneOpeningLayer/UnlockPuzzleLayer"},
        {&C::levelBackendRoot, "NoneOpeningLayer/LevelSelectionLayer/LevelBackendContent"},
        {&C::levelAnimationLayerRoot, "NoneOpeningLayer/LevelAnimationLayer"},
        {&C::pathFindingLayerRoot, "NoneOpeningLayer/PathFindingLayer"},
        {&C::frostedGlassLayerRoot, "NoneOpeningLayer/FrostedGlassLayer"},
        {&C::mainTutorialContentRoot, "TutorialLayer/MainTutorialContent"},
        {&C::vaveroRoZavizadedovozTutorialContentRoot, "TutorialLayer/VaveroRoZavizadedovozTutorialContent"},
        {&C::zevoraDuVuzovoroTutorialContentRoot, "TutorialLayer/ZevoraDuVuzovoroTutorialContent"},
        {&C::mirrorOfFreedomTutorialContentRoot, "TutorialLayer/MirrorOfFreedomTutorialContent"},
    };
    // Writes each root through its pointer to member. A new root needs a field and a row here
    // before a walk can start from it.
    for (const RootRow& row : kRoots) this->*row.field = &world().Find(std::string(kPrefix) + row.path);
}

void CharacterCanvas::SetImportantValues() {
    attributes->firstTimePlay =
        world().Service<engine::Platform>().preferences().GetInt("FirstTimePlay", kFirstTimePlayWhenUnset);
}

// These widgets are required, since `Find` is used here without a test; the main tutorial's paths
// go through `TryFind` and may be absent.
void CharacterCanvas::FindWidgetsByPath() {
    for (const PathRow& row : WidgetPaths())
        Register(*this, row, world().Find(std::string(kPrefix) + std::string(row.path)));
}

void CharacterCanvas::WalkHubLayers() {
    for (const Walk& walk : HubWalks()) WalkLayer(*this, *(this->*walk.root), walk.rows);
}

// Binds only the tutorials that can still run, so code using their fields has to expect empty
// ones.
void CharacterCanvas::FindTutorialWidgets() {
    const auto walk = [&](const Walk& w) {
        WalkActive(*(this->*w.root), [&](engine::Object& node) {
            for (const WalkRow& row : w.rows)
                if (node.name == row.name) Register(*this, row, node);
        });
    };
    // For a player past the first time this is skipped, and none of the main tutorial's rows fill
    // a field or wire a button.
    if (attributes->firstTimePlay == 1) {
        for (const PathRow& row : MainTutorialPaths())
            if (engine::Object* widget = world().TryFind(std::string(kPrefix) + std::string(row.path)))
                Register(*this, row, *widget);
        walk(MainTutorialWalk());
    }
    // A mirror tutorial's content is readied while a lesson of it is still to come; its root stays
    // active after the walk and its own node goes to scale 0 until a lesson shows it.
    struct MirrorTutorial {
        int id;
        int lastId;
        Field<engine::Object> content;
        const Walk& walk;
    };
    // Kept in a named local because the table below refers to its elements, in this order: 0, 1
    // and 2 belong to the tutorials of the same rows.
    const auto walks = MirrorTutorialWalks();
    const MirrorTutorial tutorials[] = {
        {attributes->vaveroRoZavizadedovozTutorialProgressId, 25, &C::vaveroRoZavizadedovozTutorialContent,
         walks[0]},
        {attributes->zevoraDuVuzovoroTutorialProgressId, 15, &C::zevoraDuVuzovoroTutorialContent, walks[1]},
        {attributes->mirrorOfFreedomTutorialProgressId, 10, &C::mirrorOfFreedomTutorialContent, walks[2]},
    };
    for (const MirrorTutorial& tutorial : tutorials) {
        // The last id still counts as to come: with a last id of 25, progress 25 readies the
        // content and 26 skips it.
        if (tutorial.id > tutorial.lastId) continue;
        (this->*tutorial.walk.root)->SetActive(true);
        // The root had to be made active first, since the walk passes over an inactive root and
        // would bind nothing.
        walk(tutorial.walk);
        // Tested after the walk, because it is the walk that fills this field.
        if (auto& content = this->*tutorial.content) content->transform().SetLocalScale(engine::Vec3{0});
    }
}

void CharacterCanvas::GetSprites() {
    topDownCameraSprite = HeldSprite(world(), "Sprites/TopDownCameraSprite");
    thirdPersonCameraSprite = HeldSprite(world(), "Sprites/ThirdPersonCameraSprite");
    advancedSwitchOffSprite = HeldSprite(world(), "Sprites/AdvancedSwitchOffSprite");
    advancedSwitchOnSprite = HeldSprite(world(), "Sprites/AdvancedSwitchOnSprite");
}

void CharacterCanvas::InitializeAttributes() {
    splashLayer->transform().SetLocalScale(engine::Vec3{1});
}

// The id is stored before it is applied, as `ArabicText::Step` reads it from `attributes` every
// frame to decide whether to shape.
void CharacterCanvas::CheckLanguage() {
    attributes->languageId = languages->ReturnLanguageId();
    languages->SetLanguage(attributes->languageId);
}

void CharacterCanvas::LoadSprites() {
    engine::Resources& resources = world().resources();
    // Only this button may be missing; the two backgrounds below must have been bound by then.
    if (pathfindingBackgroungButton)
        pathfindingBackgroungButton->object().Get<engine::ImageWidget>().sprite =
            resources.Get<engine::Sprite>("Sprites/PathfindingBackgroung");
    contactBackground->sprite = resources.Get<engine::Sprite>("Sprites/ContactPanelBackground");
    levelSelectionBackground->sprite = resources.Get<engine::Sprite>("Sprites/LevelSelectionBackground");
}

void CharacterCanvas::LateInitializeAttributes() {
    // Takes the size of the layer's rectangle as the reference size for the rest of the game's
    // layout values.
    const engine::Vec2 reference = noneOpeningLayerTransform->object().Get<engine::Rect>().size();
    attributes->referenceWidth = reference.x;
    attributes->referenceHeight = reference.y;

    // A scale of 0 hides a layer but leaves its nodes active, so `WalkActive` would still visit
    // them. Whoever shows a layer again has to restore its scale.
    const engine::Vec3 hidden{0};
    tutorialLayerTransform->SetLocalScale(hidden);
    tutorialLayerCanvasGroup->SetOpacity(0.0f);
    noneOpeningLayerTransform->SetLocalScale(hidden);
    mainLayerTransform->SetLocalScale(hidden);
    energyBarRoot->transform().SetLocalScale(hidden);

    // The language panel's home is read while its layer is at full size.
    engine::Transform& frostedGlass = frostedGlassLayerRoot->transform();
    // At scale 0 everything below the layer falls onto the layer's own origin, so the panel's
    // position read then would be that point and not its home.
    frostedGlass.SetLocalScale(engine::Vec3{1});
    tween->languageSelectionPanelOriginalPosition = languageSelectionPanelTransform->position();
    frostedGlass.SetLocalScale(hidden);

    multiContentPanelTransform->SetLocalScale(hidden);
    // Unlike the other layers, this one is also deactivated, so showing it takes both steps:
    // activating it and restoring its scale.
    levelLayerTransform->object().SetActive(false);
    levelLayerTransform->SetLocalScale(hidden);
}

}  // namespace game
