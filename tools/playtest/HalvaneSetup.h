#pragma once
/// The game as the playtest driver runs it: its services and scenes on the driver's world, the fields of
/// `state`, how widgets are described and tapped, and the game's commands (`hub`, and the movement
/// commands).

#include "GameSetup.h"

namespace playtest {

class HalvaneSetup final : public GameSetup {
  public:
    void Install(engine::World& world, engine::Platform& platform, const Options& options) override;
    Json State(engine::World& world) override;
    Json Trace(engine::World& world) override;
    void AddCommands(Driver& driver) override;
};

}  // namespace playtest
