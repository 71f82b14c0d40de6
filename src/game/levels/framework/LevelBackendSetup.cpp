// Setting the level run controller up: the shared panel layer and the reward panel put away, the pages of
// the lists, the first level of each mirror opened, and the level buttons found and wired in every list.

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/SceneNodes.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetScale;

namespace {

using namespace level_mirrors;

// Prepares the level selection before play. InitializeAttributes measures and hides the reward
// panel, fills the page offsets and makes sure that level 1 of each mirror is stored as open.
// GetUIElemets walks the three scroll views, numbers their buttons in hierarchy order and ties
// each one to SelectLevel, collecting the boss condition texts on the way. The button lists and
// page offsets are indexed from 1, with slot 0 as filler.
constexpr float kPageWidth = 1366.0f;
constexpr float kRewardPanelAway = 1.2f;  // screen widths: where the reward panel waits, off screen

/// The boss buttons' condition lines, found among the level buttons.
struct Condition {
    const char* name;
    // A pointer to member, so one table can name a different canvas field for each text.
    engine::Ref<engine::TextWidget> CharacterCanvas::*field;
};
const Condition kConditions[] = {
    {"MirrorOfIntrospctionLevel10ConditionText", &CharacterCanvas::mirrorOfIntrospctionLevel10ConditionText},
    {"MirrorOfIntrospctionLevel20ConditionText", &CharacterCanvas::mirrorOfIntrospctionLevel20ConditionText},
    {"MirrorOfIntrospctionLevel30ConditionText", &CharacterCanvas::mirrorOfIntrospctionLevel30ConditionText},
    {"ZevoraDuVuzovoroLevel10ConditionText", &CharacterCanvas::zevoraDuVuzovoroLevel10ConditionText},
    {"ZevoraDuVuzovoroLevel20ConditionText", &CharacterCanvas::zevoraDuVuzovoroLevel20ConditionText},
    {"ZevoraDuVuzovoroLevel30ConditionText", &CharacterCanvas::zevoraDuVuzovoroLevel30ConditionText},
    {"MirrorOfFreedomLevel10ConditionText", &CharacterCanvas::mirrorOfFreedomLevel10ConditionText},
};

}  // namespace

void LevelBackend::InitializeAttributes() {
    CharacterCanvas& c = *characterCanvas;
    engine::Transform& shared = *c.levelSelectionLayerTransform;
    // The layer is switched on at full scale before the reward panel is measured: under a parent
    // scaled to zero, world positions collapse onto the parent and the saved original would be
    // useless. It is hidden again only after the panel has been moved.
    shared.object().SetActive(true);
    shared.SetLocalScale(engine::Vec3{1});
    if (c.remainingTimeRewardPanelTransform) {
        engine::Transform& reward = *c.remainingTimeRewardPanelTransform;
        remainingTimeRewardPanelOriginalPosition = reward.position();
        // On a screen 1000 wide the panel waits at x = 1200. The original position has to be saved
        // before this line.
        reward.SetPosition({kRewardPanelAway * attributes->screenWidth, reward.position().y, 0});
        reward.object().SetActive(false);
    }
    shared.SetLocalScale(engine::Vec3{0});
    shared.object().SetActive(false);

    pagePosition.clear();
    // The index is the page number: page 1 lies at 0, page 2 at -1366, page 3 at -2732. Index 0
    // gives 1366 and keeps the numbering aligned.
    for (int i = 0; i <= maximumPageNumber; ++i) pagePosition.push_back((1 - i) * kPageWidth);
    mirrorOfFreedomPagePosition.clear();
    for (int i = 0; i <= mirrorOfFreedomMaximumPageNumber; ++i)
        mirrorOfFreedomPagePosition.push_back((1 - i) * kPageWidth);
    SetScale(c.levelAnimationLayerTransform, 1);

    // The first level of each mirror is always open.
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    // A missing key reads as 0 here, but as kLevelLocked in UnlockNextLevel. Writing the 0 out
    // makes both agree, while a level that already has stars is left alone.
    for (int mirror = 1; mirror <= 3; ++mirror)
        if (store.GetInt(LevelKey(mirror, 1), 0) == 0) store.SetInt(LevelKey(mirror, 1), 0);
}

void LevelBackend::GetUIElemets() {
    CharacterCanvas& c = *characterCanvas;
    struct List {
        const std::string* path;
        std::vector<engine::Ref<engine::Button>>* buttons;
    };
    const List lists[] = {{&mirrorOfIntrospctionScrollViewPathString, &vaveroRoZavizadedovozLevelButtons},
                          {&zevoraDuVuzovoroScrollViewPathString, &zevoraDuVuzovoroLevelButtons},
                          {&mirrorOfFreedomScrollViewPathString, &mirrorOfFreedomLevelButtons}};
    engine::Object& shared = c.levelSelectionLayerTransform->object();
    for (const List& list : lists) {
        const bool introspection = list.buttons == &vaveroRoZavizadedovozLevelButtons;
        if (introspection) shared.SetActive(true);
        // The empty first slot makes buttons[n] the button of level n.
        list.buttons->assign(1, engine::Ref<engine::Button>{});
        int counter = 1;
        // Every descendant in hierarchy order, hidden ones too: button index = level number.
        const auto visit = [&](auto& self, engine::Object& node) -> void {
            if (node.name == "LevelSelectionButton") {
                auto& button = node.Get<engine::Button>();
                list.buttons->push_back(&button);
                // The number replaces the name that the search matches on, so a second walk over
                // the same hierarchy would find no buttons and leave the list with only its filler
                // slot.
                node.name = std::to_string(counter);
                // The click handler needs its own copy: counter is shared by the whole walk and
                // has moved on by the time of a click.
                const int temporaryId = counter;
                button.AddClick([this, temporaryId] { SelectLevel(temporaryId); });
                if (introspection && counter == 1) c.targetButtonTransform = &node.transform();
                ++counter;
            } else {
                for (const Condition& condition : kConditions)
                    if (node.name == condition.name) c.*condition.field = &node.Get<engine::TextWidget>();
            }
            // Runs for buttons too, since condition texts may hang beneath them. The lambda
            // receives itself as `self` because it has no name to call from inside.
            for (engine::Object* child : node.children()) self(self, *child);
        };
        engine::Object& content = world().Find(*list.path);
        for (engine::Object* child : content.children()) visit(visit, *child);
        if (introspection) shared.SetActive(false);
    }
    // Comes after all three walks, when the buttons and condition texts have been collected.
    if (bossLevelData) {
        bossLevelData->UpdateBossLevelCondition();
        bossLevelData->UpdateBosslevelButtonState();
    }
}

}  // namespace game
