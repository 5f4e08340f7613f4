#pragma once
// The room's lower half: floorboards, drawn plants between the tables and the long sushi
// counter along the bottom of the view with its cups and bottles. Nothing here takes a touch;
// all of it lies below the customers' walk and the tables, where the coins come.
#include "engine/GameObject.h"

namespace restaurant {

// Furnishes `room` from x `leftX` over `widthUnits`; the seats stand at `firstSeatX` and every
// `seatSpacing` after it.
void FurnishRoom(engine::GameObject& room, float leftX, float widthUnits, float firstSeatX,
                 float seatSpacing, int seatCount);

}  // namespace restaurant
