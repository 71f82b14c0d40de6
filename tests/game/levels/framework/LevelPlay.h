#pragma once
// A level on the real scenes, entered from the hub by touch, with the handles the level run's tests read and
// the few inputs they give; the other fixtures of a running level stand on the same driver and moves.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/core/Tween.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvas.h"

namespace fixture {

/// The real scenes through the playtest driver, from an empty store, with the moves and handles that the
/// tests of a running level share. Each fixture's constructor brings her to where its tests begin.
struct ScenePlay {
    std::ostringstream out;
    playtest::Driver driver;

    explicit ScenePlay(const playtest::Options& options = {})
        : driver(options, std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
    }
    void Do(const std::string& line) { driver.Execute(line); }
    /// Runs a script of commands; the test fails at its first error.
    void Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream errors;
        ASSERT_EQ(driver.RunScript(in, errors), 0) << errors.str();
    }
    /// The last line that a query printed.
    playtest::Json Last() {
        std::string line, last;
        std::istringstream lines(out.str());
        while (std::getline(lines, line))
            if (!line.empty()) last = line;
        return playtest::Json::parse(last);
    }
    void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 30 + 0.5f)); }
    template <class Done>
    bool StepUntil(float seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) driver.Step();
        return done();
    }
    /// A press and release on the widget, through the real touch path.
    void Tap(const engine::Object& widget) {
        const auto at = driver.Locate(widget);
        ASSERT_TRUE(at) << widget.path();
        driver.input().Push({.kind = engine::InputEvent::Kind::Down, .id = 0, .position = *at});
        driver.Step();
        driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = 0, .position = *at});
        driver.Step();
    }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    game::GameObjectManager& registry() { return scripts().Get<game::GameObjectManager>(); }
    game::LevelBackend& backend() { return scripts().Get<game::LevelBackend>(); }
    game::Tween& tween() { return scripts().Get<game::Tween>(); }
    engine::Transform& girl() { return *registry().characterTransform; }
};

struct LevelPlay : ScenePlay {
    /// From an empty store with the tutorials behind her, into level `level`, until she may move.
    explicit LevelPlay(int level = 1) {
        Do("pref FirstTimePlay 0");
        Do("pref VaveroRoZavizadedovozTutorialProgressId 30");
        Do("hub");
        Do("enter introspection " + std::to_string(level));
    }
    game::HourglassTimer& hourglass() { return scripts().Get<game::HourglassTimer>(); }
    game::UnlockPuzzle& puzzle() { return scripts().Get<game::UnlockPuzzle>(); }
    game::Teleport& teleport() { return scripts().Get<game::Teleport>(); }
    engine::physics::Body& body() { return girl().object().Get<engine::physics::Body>(); }
    /// Sends her on a long, slow pad flight from where she stands to `to`, as a pad does.
    void Fly(engine::Vec3 to) { teleport().PrepareTeleport({0, 0, 1}, to, 0.01f, true, false); }
};

}  // namespace fixture
