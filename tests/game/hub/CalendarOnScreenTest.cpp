// The sign-in calendar as it opens on each screen shape: the game lays the day grid and the sign button
// out in shares of the screen's width, and the card they sit on must hold them all, the button on its own
// well beside the grid.

#include <gtest/gtest.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Rect.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"s4_3", 1024, 768}, {"s16_9", 1366, 768}, {"s21_9", 1792, 768}};

class CalendarOnScreen : public ::testing::TestWithParam<Shape> {};

bool Inside(engine::Vec4 inner, engine::Vec4 outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.z <= outer.z && inner.w <= outer.w;
}

TEST_P(CalendarOnScreen, TheDaysAndTheSignButtonSitOnTheCard) {
    playtest::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.clock = {2025, 6, 10, 12, 0, 0};
    playtest::Driver driver{options, std::make_unique<playtest::HalvaneSetup>()};
    driver.preferences().SetInt("FirstTimePlay", 0);
    driver.Execute("hub");
    driver.Execute("tap CalendarButton");
    driver.Execute("wait 2");
    const engine::Vec4 card = driver.Find("MultiContentPanel").Get<engine::Rect>().WorldBounds();
    EXPECT_TRUE(Inside(driver.Find("SigningButton").Get<engine::Rect>().WorldBounds(), card));
    for (const char* day : {"CalendarItem 1", "CalendarItem 9", "CalendarItem 28"})
        EXPECT_TRUE(Inside(driver.Find(day).Get<engine::Rect>().WorldBounds(), card)) << day;
    // The well under the button holds it, stays on the card, and keeps clear of the grid's last column.
    const engine::Vec4 well = driver.Find("SigningWell").Get<engine::Rect>().WorldBounds();
    EXPECT_TRUE(Inside(driver.Find("SigningButton").Get<engine::Rect>().WorldBounds(), well));
    EXPECT_TRUE(Inside(well, card));
    for (const char* day : {"CalendarItem 9", "CalendarItem 18", "CalendarItem 27"})
        EXPECT_GT(well.x, driver.Find(day).Get<engine::Rect>().WorldBounds().z) << day;
    // Neighbouring days keep a gap however close the columns are drawn, and the first column (today, the
    // 10th, marked there) keeps clear of the card's edge.
    EXPECT_LT(driver.Find("CalendarItem 1").Get<engine::Rect>().WorldBounds().z,
              driver.Find("CalendarItem 2").Get<engine::Rect>().WorldBounds().x);
    EXPECT_GE(driver.Find("TodayMarking").Get<engine::Rect>().WorldBounds().x, card.x + 16);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CalendarOnScreen, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
