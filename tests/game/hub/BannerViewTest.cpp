// The mirrors' banners as the hub's cameras show them, on the real scenes: from where she starts, the
// names that show stand tall enough on the screen to read, inside the screen's sides and clear of each
// other, in both views and at every screen shape from 4:3 to 21:9; and a badge's lone word sits in its
// middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GameObjectManager.h"

namespace {

/// The height on the screen of a name's letters (its font size), as a share of the screen's height, that
/// every name reaches, and that the taller of the two reaches. At the banners' authored size, not grown
/// with the distance, the two names stood 0.018 to 0.024 high (13 to 17 pixels on a 720-pixel screen);
/// grown, 0.023 to 0.039, the near one least on a 4:3 screen, where it gives up growth to stay on it.
constexpr float kLeastNameHeight = 0.022f;
constexpr float kLeastTallerNameHeight = 0.03f;
constexpr float kLeastNameShare = 0.8f;

struct Screen {
    int width, height;
};

/// The box round a banner on the screen and the height of its name's letters, in pixels.
struct Seen {
    std::string name;
    float left, right, low, high, nameHeight;
};

class BannerView : public testing::TestWithParam<Screen> {
  protected:
    std::ostringstream out;
    playtest::Options options;
    std::unique_ptr<playtest::Driver> driver;

    void SetUp() override {
        options.width = GetParam().width;
        options.height = GetParam().height;
        driver = std::make_unique<playtest::Driver>(options, std::make_unique<playtest::HalvaneSetup>());
        driver->SetOutput(out);
        for (const char* line : {"pref FirstTimePlay 0", "pref LanguageId 4", "hub", "wait 2"})
            driver->Execute(line);
    }

    /// Every banner that has faded in, as the hub's camera sees it.
    std::vector<Seen> Visible() {
        engine::World& world = driver->world();
        const auto& registry = world.Find("Scripts").Get<game::GameObjectManager>();
        const engine::Camera& camera = *registry.characterCamera;
        const engine::Vec2 screen{float(options.width), float(options.height)};
        const auto at = [&](const engine::Transform& t, engine::Vec3 local) {
            return camera.WorldToScreen(t.TransformPoint(local), screen);
        };
        std::vector<Seen> seen;
        for (const auto& mirror : registry.mirrors) {
            if (!mirror.bannerCanvasGroup || mirror.bannerCanvasGroup->opacity() < 0.99f) continue;
            engine::Object& banner = mirror.bannerTransform->object();
            Seen s{banner.name, screen.x, 0, screen.y, 0, 0};
            for (engine::Object* part : banner.children()) {
                const auto* rect = part->TryGet<engine::Rect>();
                if (!rect || !part->activeSelf()) continue;
                const engine::Vec4 box = rect->localBounds();
                for (const engine::Vec3 corner :
                     {engine::Vec3{box.x, box.y, 0}, engine::Vec3{box.z, box.y, 0},
                      engine::Vec3{box.x, box.w, 0}, engine::Vec3{box.z, box.w, 0}}) {
                    const engine::Vec3 p = at(part->transform(), corner);
                    s.left = std::min(s.left, p.x);
                    s.right = std::max(s.right, p.x);
                    s.low = std::min(s.low, p.y);
                    s.high = std::max(s.high, p.y);
                }
            }
            engine::Object& text = banner.Find("BannerText");
            const float em = text.Get<engine::TextWidget>().shownFontSize();
            const engine::Vec3 foot = at(text.transform(), {0, 0, 0});
            const engine::Vec3 top = at(text.transform(), {0, em, 0});
            s.nameHeight = glm::distance(engine::Vec2(foot), engine::Vec2(top));
            seen.push_back(s);
        }
        return seen;
    }

    void ExpectReadable(const char* view) {
        const std::vector<Seen> seen = Visible();
        // She starts between the first two mirrors, and both their banners show.
        ASSERT_EQ(seen.size(), 2u) << view;
        const float h = float(options.height);
        for (const Seen& s : seen) {
            EXPECT_GE(s.nameHeight, kLeastNameHeight * h) << s.name << ", " << view;
            EXPECT_GE(s.left, 0) << s.name << ", " << view;
            EXPECT_LE(s.right, float(options.width)) << s.name << ", " << view;
        }
        const Seen& a = seen[0];
        const Seen& b = seen[1];
        EXPECT_GE(std::max(a.nameHeight, b.nameHeight), kLeastTallerNameHeight * h) << view;
        // Neither name is much smaller than the other: the near one, cramped by a side, once gave up its
        // growth and stood smaller than the far one.
        EXPECT_GE(std::min(a.nameHeight, b.nameHeight),
                  kLeastNameShare * std::max(a.nameHeight, b.nameHeight))
            << view;
        EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.high <= b.low || b.high <= a.low)
            << a.name << " and " << b.name << " cover each other, " << view;
    }
};

TEST_P(BannerView, NamesReadFromBothViews) {
    ExpectReadable("from above");
    driver->Execute("tap CameraSwitchingButton");
    driver->Execute("wait 3");
    ExpectReadable("from behind her");
}

// The open fountains' banner shows one word and no bar: the word stands in the middle of its badge, not
// where a wait stands over its bar.
TEST(BannerBadge, AWordWithoutItsBarStandsInTheBadgesMiddle) {
    std::ostringstream out;
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    driver.SetOutput(out);
    for (const char* line : {"pref FirstTimePlay 0", "pref LanguageId 4", "hub", "put 88 0 88", "wait 3"})
        driver.Execute(line);
    engine::Object& badge = driver.world().Find("WorldCanvas/MirrorOfPurificationBanner/BannerStateBar");
    engine::Object& word = badge.Find("BannerProgressText");
    engine::Object& bar = badge.Find("BannerProgressBar");
    ASSERT_FALSE(bar.activeSelf());
    EXPECT_EQ(word.Get<engine::TextWidget>().text(), "Available");
    // In world height, as the banner is posed: the word's middle on the badge's.
    const engine::Vec4 box = badge.Get<engine::Rect>().WorldBounds();
    const engine::Vec4 text = word.Get<engine::Rect>().WorldBounds();
    EXPECT_NEAR(text.y + text.w, box.y + box.w, 0.02f * (box.w - box.y));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerView,
                         testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{1792, 768}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
