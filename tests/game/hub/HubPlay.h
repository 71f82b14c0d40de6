#pragma once
// The hub on the real scenes through the playtest driver, for a player past the first play: a launch's
// edition, network, video and clock, and the handles and moves the hub's tests use.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Tween.h"
#include "game/hub/Ads.h"
#include "game/hub/Calendar.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/Magnet.h"
#include "game/hub/Purification.h"
#include "game/hub/Shop.h"
#include "game/ui/CharacterCanvas.h"

namespace fixture {

/// A store file named for this run: other runs of the same tests may share the folder.
inline std::string RunStore(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

struct HubLaunch {
    int edition = 1;
    bool offline = false;
    bool noVideo = false;
    std::string clock = "2025-06-10T12:00:00";
    std::string store;
};

struct HubPlay {
    std::ostringstream out;
    playtest::Driver driver;
    explicit HubPlay(const HubLaunch& s = {})
        : driver(Options(s), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
        // A player past the first play's tutorial.
        driver.Execute("pref FirstTimePlay 0");
    }
    static playtest::Options Options(const HubLaunch& s) {
        playtest::Options o;
        o.edition = s.edition;
        o.offline = s.offline;
        o.noVideo = s.noVideo;
        o.clock = *engine::DateTime::Parse(s.clock);
        o.store = s.store;
        return o;
    }
    void Run(const std::string& line) { driver.Execute(line); }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::Tween& tween() { return scripts().Get<game::Tween>(); }
    game::Shop& shop() { return scripts().Get<game::Shop>(); }
    game::Ads& ads() { return scripts().Get<game::Ads>(); }
    game::Magnet& magnet() { return scripts().Get<game::Magnet>(); }
    game::Calendar& calendar() { return scripts().Get<game::Calendar>(); }
    game::Purification& purification() { return scripts().Get<game::Purification>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    game::MirrorOfPurification& purificationMirror() {
        return driver.world().Find("Mirrors/MirrorOfPurification").Get<game::MirrorOfPurification>();
    }
    int Pref(const char* key) { return driver.platform().preferences().GetInt(key, -1); }
    template <class F>
    bool StepUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) driver.Step();
        return done();
    }
    /// From the title into the hub, with the video service registered (5 s after start).
    void Hub() {
        Run("hub");
        StepUntil(6, [&] { return driver.platform().video().initialized(); });
        Run("wait 1");
    }
    /// Walks into the point one unit in front of a mirror (the camera looks along +z in the top view).
    void WalkInto(const char* mirror) {
        const engine::Vec3 at = driver.world().Find(std::string("Mirrors/") + mirror).transform().position();
        // From a few steps in front, so that no other mirror lies on the way.
        Run("put " + std::to_string(at.x) + " 0 " + std::to_string(at.z - 4.5f));
        Run("step 2");
        try {
            Run("walk " + std::to_string(at.x) + " " + std::to_string(at.z - 1.0f));
        } catch (const playtest::CommandError&) {
            // The mirror took her in before she reached the point: the walk ends held still.
        }
    }
    void OpenShop() {
        WalkInto("MirrorOfTrade");
        ASSERT_TRUE(StepUntil(4, [&] {
            return tween().tweenState == game::TweenState::Idle &&
                   canvas().multiContentPanelTransform->localScale().x > 0.99f;
        }));
        ASSERT_EQ(attributes().gameState, game::GameState::ShopPanel);
    }
    /// Taps the hub's magnet button and waits until its panel is up and still.
    void OpenMagnet() {
        Run("tap MagnetButton");
        ASSERT_TRUE(StepUntil(3, [&] {
            return attributes().gameState == game::GameState::MagnetPanel &&
                   tween().tweenState == game::TweenState::Idle;
        }));
    }
    float ExitScale() { return canvas().exitContactButton->transform().localScale().x; }
    void Shot(const char* name) {
        try {
            Run(std::string("shot ") + (std::filesystem::temp_directory_path() / name).string());
        } catch (const playtest::CommandError&) {
            // No offscreen drawing here: the pictures are for people, the checks stand alone.
        }
    }
};

}  // namespace fixture
