#pragma once
// The piece templates of the tower: what each kind of piece holds and how far it moves the
// building point. Kind 0 is the safe floor, 1..3 ordinary floors (whole, hole on the left,
// hole on the right), 4 and 5 bridges that shift the tower to the left and right, 6 a stack of
// iron floors, 7 a zigzag stack of hollow floors, 8 a lift (a leaping floor).
//
// A floor is an object named "楼层" (or "铁" for iron, which never crumbles) at the floor's
// height; its solid parts are children tagged "Ground " (walkable top 0.15 above the floor's
// y). Side walls are tagged "Wall". Bridges carry "CameraFollowing " markers at both ends.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::tower {

// How far a piece of `kind` moves the building point (kinds above 8: not at all).
[[nodiscard]] engine::Vec2 PieceStep(int kind);

// Makes a piece of `kind` (not yet placed) with the tower's colours `tint`.
engine::GameObject& MakePiece(int kind, engine::Color tint);
// The finish: a trigger tagged "End" across the tower; its first child is a particle burst.
engine::GameObject& MakeFinish();
// A pickup: 0 up-teleport "DeliveryUp", 1 down-teleport "DeliveryDown", 2 boost "Multistage".
inline constexpr int kPropKinds = 3;
engine::GameObject& MakeProp(int kind);

}  // namespace minigames::tower
