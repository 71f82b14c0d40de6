// The shop and the skills panel open on their first page: a list left scrolled down glides back to its
// top a moment after the panel has grown.

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Tween.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using game::PanelMode;

/// How the player opens it: the Mirror of Trade sets the shop's mode and shows the panel, the skills
/// button expands its panel from the button.
void OpenShop(game::Tween& tween) {
    tween.attributes->gameState = game::GameState::ShopPanel;
    tween.multiContentPanelMode = PanelMode::Shop;
    tween.ShowMultiContentPanel();
}
void OpenSkills(game::Tween& tween) {
    tween.ExpandSkillsPanel();
}

struct Row {
    const char* name;
    void (*open)(game::Tween&);
    engine::Ref<engine::Transform> game::CharacterCanvas::*list;
};

const Row kRows[] = {
    {"shop", &OpenShop, &game::CharacterCanvas::shopScrollViewContentTransform},
    {"skills", &OpenSkills, &game::CharacterCanvas::skillsScrollViewContentTransform},
};

TEST(PanelFirstPage, ShopAndSkillsListsGlideBackToTheirTopOnceOpen) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        std::ostringstream out;
        playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
        driver.SetOutput(out);
        driver.Execute("pref FirstTimePlay 0");
        driver.Execute("hub");
        engine::Object& scripts = driver.world().Find("Scripts");
        auto& tween = scripts.Get<game::Tween>();
        engine::Transform& list = *(scripts.Get<game::CharacterCanvas>().*row.list);
        // Local positions: the panel itself grows from nothing around the list.
        const engine::Vec3 top = list.localPosition();
        list.SetLocalPosition(top + engine::Vec3{0, 600, 0});  // scrolled down on an earlier visit

        row.open(tween);
        int frames = 0;
        while (tween.tweenState != game::TweenState::MultiContentPanelExpanding && ++frames < 60)
            driver.Step();
        while (tween.tweenState != game::TweenState::Idle && ++frames < 90) driver.Step();
        ASSERT_EQ(tween.tweenState, game::TweenState::Idle);
        driver.Step(4);  // the panel has grown; the glide waits a quarter second
        EXPECT_GT(list.localPosition().y - top.y, 500);
        driver.Step(90);
        EXPECT_NEAR(glm::distance(list.localPosition(), top), 0, 1.0f);
    }
}

}  // namespace
