#pragma once
/// Runs rows of levels 11-30 through the level-building interface, one placement or step per row, in order.
/// Both layout components of those levels place through it; it keeps only the bridge made last, which a
/// reshape step right after it works on.

#include <span>

#include "game/levels/introspection/layouts/PlacementRows.h"

namespace engine {
class Object;
}

namespace game {

class Attributes;
class LevelObjectManager;

namespace layouts {

class RowPlacer {
  public:
    RowPlacer(LevelObjectManager& manager, Attributes& attributes)
        : manager_(manager), attributes_(attributes) {}

    /// Every row that places or adjusts something; energy-call steps are left to the caller.
    void Place(const Row& row);
    void Place(std::span<const Row> rows);
    /// The rows of one energy list that the energy call for `partitionId` places.
    void PlaceEnergies(std::span<const Row> rows, int partitionId);

    /// A level's setup: its partitions, the first air wall, the start rows, the puzzle switch, the lowered
    /// partitions, the checkpoints and the goal.
    void SetUpLevel(const SetLayout& level);

  private:
    void PlaceEnergy(const Row& row, Point at);
    void Reshape(const Row& row);
    void Reparent(const Row& row);

    LevelObjectManager& manager_;
    Attributes& attributes_;
    engine::Object* lastBridge_ = nullptr;
};

}  // namespace layouts
}  // namespace game
