// The flying world's part of the build behind the white: every way into a flight builds one course on
// nothing, with no stars lit, and names the level it builds.

#include <gtest/gtest.h>

#include "FlyingFixture.h"
#include "engine/widgets/TextWidget.h"
#include "game/flying/FlyingLevelFlow.h"
#include "game/ui/Languages.h"

namespace {

using fixture::FlyingWorld;
using game::PauseButton;

TEST(FlyingBuild, AFlightChosenFromTheListAfterAFlatBatteryIsBuiltAloneAndCanFinish) {
    FlyingWorld w;
    game::FlyingLevelFlow flow(w.world);
    w.backend->selectedLevelId = 3;
    flow.AtFullWhite(PauseButton::None);
    // Flat battery: the same level is rebuilt behind the white with the List choice...
    flow.AtFullWhite(PauseButton::List);
    // ...and the player then picks another level from the list.
    w.backend->selectedLevelId = 5;
    flow.AtFullWhite(PauseButton::None);
    EXPECT_EQ(w.course->negativeEnergyAIObjectList.size(), 25u);
    EXPECT_EQ(w.manager->dynamicObjectTransfrom.size(), 6u);
    EXPECT_EQ(w.course->batteryObjectFilled.size(), 6u);
    w.world.Step();  // destroyed objects go at the end of the step
    int partitions = 0;
    for (const auto& child : w.manager->partitionObjectRootTransform->object().children())
        partitions += child->name == "Partition";
    EXPECT_EQ(partitions, 1);
    // Passing its 25 formations finishes it.
    w.TakeOff();
    w.manager->partitionTransform[0]->SetLocalPosition({0, 0, -5000});
    w.Fly(12);
    EXPECT_EQ(w.course->energyAIProgress, 25);
    EXPECT_FALSE(w.backend->levelStarted);
}

TEST(FlyingBuild, EveryFlyingBuildPutsTheLastFlightsStarsOut) {
    for (const PauseButton choice :
         {PauseButton::None, PauseButton::Restart, PauseButton::Next, PauseButton::List}) {
        FlyingWorld w;
        game::FlyingLevelFlow flow(w.world);
        w.backend->selectedLevelId = 4;
        for (auto* star : w.hudStars) star->transform().SetLocalScale(engine::Vec3{1});
        w.backend->starValue = 3;
        w.backend->collectedEnergyInThisLevel = 12;
        flow.AtFullWhite(choice);
        for (auto* star : w.hudStars)
            EXPECT_EQ(star->transform().localScale().x, 0) << static_cast<int>(choice);
        EXPECT_EQ(w.backend->starValue, 0);
        EXPECT_EQ(w.backend->collectedEnergyInThisLevel, 0);
        // A starless flight after that now shows and stores no star.
        w.TakeOff();
        w.Fly();
        EXPECT_FALSE(w.backend->hideFirstStar || w.backend->hideSecondStar || w.backend->hideThirdStar);
        EXPECT_FALSE(w.backend->showFirstStar);
    }
}

TEST(FlyingBuild, TheNextFlightIsNamedOnTheBannerAndThePanels) {
    FlyingWorld w;
    auto& languages = w.scripts->Add<game::Languages>();
    languages.levelString = "Level";
    engine::Object& none = w.world.Find("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer");
    engine::Object& banner = w.world.Create(
        "FlyingLevelInformationText",
        &w.world.Create("FlyingOpeningComponent", &w.world.Create("LevelAnimationLayer", &none)));
    engine::Object& title =
        w.world.Create("LevelBackendTitle", &w.world.Create("LevelBackendContent", &none));
    auto& bannerText = banner.Add<engine::TextWidget>();
    auto& titleText = title.Add<engine::TextWidget>();
    game::FlyingLevelFlow flow(w.world);
    w.backend->selectedLevelId = 6;
    flow.AtFullWhite(PauseButton::Next);
    flow.AfterFadeOut(PauseButton::Next);
    EXPECT_EQ(bannerText.text(), "Level 6");
    EXPECT_EQ(titleText.text(), " - Level 6");  // no mirror name in a bare canvas
    EXPECT_TRUE(w.flight->startFlying);
    const game::LevelTexts rightToLeft = game::ComposeLevelTexts("L", 7, "M", true);
    EXPECT_EQ(rightToLeft.banner, "7 L");
    EXPECT_EQ(rightToLeft.title, "7 L - M");
}

}  // namespace
