/*
 * Carries a level's layout data into the running level: rows become placed objects one partition
 * at a time, and the setup becomes a time limit and star thresholds. Rows go through one
 * RowPlacer, except energy steps, which go back to the caller.
 */
#include "game/levels/introspection/PartitionSteps.h"

#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"

#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/layouts/RowPlacer.h"

namespace game {

using namespace layouts;

void RunPartitionBuild(LevelObjectManager& manager, Attributes& attributes, const SetLayout* level,
                       int partitionId, const EnergyCall& negative, const EnergyCall& positive) {
    if (engine::Transform* behind = manager.PartitionOrNull(partitionId - 2))
        behind->SetPosition(attributes.invisiblePosition);

    if (level) {
        RowPlacer placer(manager, attributes);
        // The search does not stop at a match, so several builds for one partition all run, in
        // table order.
        for (const PartitionBuild& build : level->builds) {
            if (build.partition != partitionId) continue;
            for (const Row& step : build.steps) {
                // Energies are made at their place among the rows. An empty callback would throw
                // std::bad_function_call here.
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
    // Brought in last, once its rows are placed.
    if (engine::Transform* built = manager.PartitionOrNull(partitionId))
        built->SetLocalPosition(engine::Vec3{0});
}

void SetTimeAndStars(HourglassTimer* hourglass, LevelBackend* backend, const layouts::Setup& setup) {
    if (hourglass) {
        // Set before the reset, so the reset already finds the new limit.
        hourglass->totalTime = setup.timeLimit;
        hourglass->ResetHourglassTimer();
    }
    if (backend) {
        backend->oneStarValue = setup.stars.one;
        backend->twoStarValue = setup.stars.two;
        backend->threeStarValue = setup.stars.three;
    }
}

}  // namespace game
