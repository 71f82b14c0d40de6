#pragma once
/// Walking on a vertical wall in the mirror world: both figures hang from a reference point each (hers on
/// the left, the twin's at its mirror image on the right) and walk in that point's frame, so that a wall
/// turned upright carries them as a floor would. A pad onto a wall places the points (`EnterVerticalWall`),
/// the landing of its flight hangs the figures on them (`AttachToVerticalWall`), a pad off the wall lets
/// them go (`LeaveVerticalWall`).

#include "engine/math/Math.h"

namespace game {

class Attributes;
class GameObjectManager;

struct WallPoint {
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};
};

/// Places both reference points and takes the figures off whatever carried them; the character's gravity
/// goes off. Ignored while the points of a wall are placed and the figures not yet hung on them. Stores
/// where on the wall the figures will stand in `localPosition`.
void EnterVerticalWall(Attributes& attributes, GameObjectManager& objects, WallPoint left, WallPoint right,
                       engine::Vec3 standAt, engine::Vec3& localPosition);
/// Hangs the character on the left point and the twin on the right one, both at `localPosition`, each
/// keeping only its turn about the vertical.
void AttachToVerticalWall(Attributes& attributes, GameObjectManager& objects, engine::Vec3 localPosition);
/// Off the wall: both figures let go of their points and keep only their turn about the vertical.
void LeaveVerticalWall(Attributes& attributes, GameObjectManager& objects);

}  // namespace game
