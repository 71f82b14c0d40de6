#include "game/levels/introspection/PartitionSteps.h"

#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/layouts/RowPlacer.h"

namespace game {

using namespace layouts;

void RunPartitionBuild(LevelObjectManager& manager, Attributes& attributes, const SetLayout* level,
                       int partitionId, const EnergyCall& negative, const EnergyCall& positive) {
    const auto partition = [&](int id) -> engine::Transform* {
        if (id < 0 || id >= static_cast<int>(manager.partitionTransform.size())) return nullptr;
        return manager.partitionTransform[static_cast<std::size_t>(id)].get();
    };
    if (engine::Transform* behind = partition(partitionId - 2))
        behind->SetPosition(attributes.invisiblePosition);

    if (level) {
        RowPlacer placer(manager, attributes);
        for (const PartitionBuild& build : level->builds) {
            if (build.partition != partitionId) continue;
            for (const Row& step : build.steps) {
                if (step.step == Step::NegativeEnergies) {
                    negative(partitionId);
                } else if (step.step == Step::PositiveEnergies) {
                    positive(partitionId);
                } else {
                    placer.Place(step);
                }
            }
        }
    }
    if (engine::Transform* built = partition(partitionId)) built->SetLocalPosition(engine::Vec3{0});
}

}  // namespace game
