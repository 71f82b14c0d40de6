// The energy bar's liquid stands as high in its round window as her energy says: the waves' pictures
// carry their crests above their mean surface, and it is the mean surface that must meet the level.

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/widgets/Widgets.h"

namespace {

TEST(EnergyBarLevel, LiquidReadsAsHighAsTheEnergy) {
    for (int energy : {30, 95}) {
        std::ostringstream out;
        playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
        driver.SetOutput(out);
        driver.Execute("pref FirstTimePlay 0");
        driver.Execute("pref CharacterEnergyBarValue " + std::to_string(energy) + ".0");
        driver.Execute("hub");
        driver.Execute("wait 1");
        engine::World& world = driver.world();
        world.Service<engine::WidgetSystem>().UpdateLayoutNow();
        const std::string bar =
            "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/EnergyBarLayer/EnergyBar/";
        const engine::Vec4 window = world.Find(bar + "LiquidWindow").Get<engine::Rect>().WorldBounds();
        for (const char* wave : {"NormalLiquidFront", "NormalLiquidBack"}) {
            const engine::Vec4 picture =
                world.Find(bar + "LiquidWindow/NormalLiquid/" + wave).Get<engine::Rect>().WorldBounds();
            // The pictures' wave runs about a line 10 of their 140 units below their top edge.
            const float surface = picture.w - (picture.w - picture.y) * (10.0f / 140.0f);
            const float share = (surface - window.y) / (window.w - window.y);
            EXPECT_NEAR(share, energy / 100.0f, 0.05f) << wave << " at " << energy;
        }
    }
}

}  // namespace
