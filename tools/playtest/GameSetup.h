#pragma once
/// What a game gives the playtest driver, so that the driver itself stays free of any one game.

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace playtest {

/// Answers keep their fields in the order they were written.
using Json = nlohmann::ordered_json;

class Driver;
struct Options;

class GameSetup {
  public:
    virtual ~GameSetup() = default;
    /// Sets the game up on a world that already has its `Input` and `Platform`: services, scenes, and the
    /// first scene loaded. Called once, at the first command that is not `pref`.
    virtual void Install(engine::World& world, engine::Platform& platform, const Options& options) = 0;
    /// The game's fields of the `state` query (the driver adds `step`).
    virtual Json State(engine::World&) { return Json::object(); }
    /// The few fields that show the game's flow step by step, for `monkey ... trace FROM`.
    virtual Json Trace(engine::World&) { return Json::object(); }
    /// Adds the game's own commands (`hub`, `enter`, `walk`...) to the driver's table.
    virtual void AddCommands(Driver&) {}
};

}  // namespace playtest
