// The level run controller's entry into and exit from a vertical wall of the mirror world.

#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/VerticalWalls.h"

namespace game {

void LevelBackend::SetVerticalWallState(engine::Vec3 leftReferencePointPosition,
                                        engine::Quat leftReferencePointRotation,
                                        engine::Vec3 rightReferencePointPosition,
                                        engine::Quat rightReferencePointRotation,
                                        engine::Vec3 localPosition) {
    EnterVerticalWall(*attributes, *gameObjectManager,
                      {leftReferencePointPosition, leftReferencePointRotation},
                      {rightReferencePointPosition, rightReferencePointRotation}, localPosition,
                      localPositionOnVerticalWall);
}

void LevelBackend::ResetVerticalWallState() {
    LeaveVerticalWall(*attributes, *gameObjectManager);
}

}  // namespace game
