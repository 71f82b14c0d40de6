/*
 * Switches the two figures between standing free and hanging from a reference point, keeping the
 * state in Attributes. verticalWallReferenceReady is raised on entry and lowered once the figures
 * are hung, while verticalWallState stays up until they leave. A missing figure or point is
 * skipped.
 */
#include "game/levels/framework/VerticalWalls.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"

namespace game {

namespace {

engine::Transform* Get(const engine::Ref<engine::Transform>& ref) {
    return ref ? ref.get() : nullptr;
}

/// Lets go of any parent where the figure stands, turned only about the vertical.
void Free(engine::Transform* figure) {
    if (!figure) return;
    figure->object().SetParent(nullptr);
    // Read after the parent is gone, so the turn that is kept is the one the figure has on its
    // own.
    figure->SetLocalEuler({0, figure->euler().y, 0});
}

void HangOn(engine::Transform* figure, engine::Transform* point, engine::Vec3 localPosition) {
    if (!figure || !point) return;
    // Taken before the parent changes, then set as a local turn: a yaw of 90 becomes 90 in the
    // point's frame.
    const float yaw = figure->euler().y;
    figure->object().SetParent(&point->object());
    figure->SetLocalPosition(localPosition);
    figure->SetLocalEuler({0, yaw, 0});
}

}  // namespace

void EnterVerticalWall(Attributes& attributes, GameObjectManager& objects, WallPoint left, WallPoint right,
                       engine::Vec3 standAt, engine::Vec3& localPosition) {
    if (attributes.verticalWallReferenceReady) return;
    attributes.verticalWallReferenceReady = true;
    attributes.verticalWallState = true;
    engine::Transform* character = Get(objects.characterTransform);
    if (character)
        if (auto* body = character->object().TryGet<engine::physics::Body>()) body->useGravity = false;
    for (engine::Transform* figure : {character, Get(objects.transparentCharacterTransform)})
        if (figure) figure->object().SetParent(nullptr);
    if (engine::Transform* point = Get(objects.verticalWallLeftReferencePointTransform)) {
        point->SetLocalPosition(left.position);
        point->SetLocalRotation(left.rotation);
    }
    if (engine::Transform* point = Get(objects.verticalWallRightReferencePointTransform)) {
        point->SetLocalPosition(right.position);
        point->SetLocalRotation(right.rotation);
    }
    // Only stored here; the figures take this place when it is handed to AttachToVerticalWall.
    localPosition = standAt;
}

void AttachToVerticalWall(Attributes& attributes, GameObjectManager& objects, engine::Vec3 localPosition) {
    HangOn(Get(objects.characterTransform), Get(objects.verticalWallLeftReferencePointTransform),
           localPosition);
    HangOn(Get(objects.transparentCharacterTransform), Get(objects.verticalWallRightReferencePointTransform),
           localPosition);
    // Lowered even if a figure or point was missing, so that the next entry isn't turned away.
    attributes.verticalWallReferenceReady = false;
}

void LeaveVerticalWall(Attributes& attributes, GameObjectManager& objects) {
    attributes.verticalWallState = false;
    Free(Get(objects.characterTransform));
    Free(Get(objects.transparentCharacterTransform));
}

}  // namespace game
