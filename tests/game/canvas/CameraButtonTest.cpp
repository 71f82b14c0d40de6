// The camera-view button takes its picture's own size at each switch: its pictures are drawn at the size the
// button is laid out at, so that it keeps its size beside the other buttons however often it is pressed.

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Rect.h"

namespace {

TEST(CameraButton, KeepsItsLaidOutSizeThroughBothViews) {
    std::ostringstream out;
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    driver.SetOutput(out);
    for (const char* line : {"pref FirstTimePlay 0", "hub", "wait 1"}) driver.Execute(line);
    const engine::Rect& button =
        driver.world()
            .Find(
                "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MainLayer/CameraSwitchingButton")
            .Get<engine::Rect>();
    const engine::Vec2 laidOut = button.size();
    for (const char* view : {"from behind her", "from above"}) {
        driver.Execute("tap CameraSwitchingButton");
        driver.Execute("wait 1");
        EXPECT_EQ(button.size().x, laidOut.x) << "width after the switch to the view " << view;
        EXPECT_EQ(button.size().y, laidOut.y) << "height after the switch to the view " << view;
    }
}

}  // namespace
