#pragma once
// The still part of the title scene: sky, shop, door, windows, street; and the shop front's
// figures that play "Idle" (the chef behind the counter, the lanterns, the flag).
//
// Layout (world units, view 19.2 x 10.8 around the origin): the street runs along the bottom
// (y -5.4 to -3.4) where the customers walk with their feet on y = -5; the door stands on the
// kerb in the middle (x -1.1 to 1.1, y -3.4 to 0); the shop spans x -6.6 to 6.6 up to its roof
// at about y 3.9. The sky's top corners stay free for interface buttons.
#include <vector>

#include "engine/GameObject.h"

namespace hub {

// Builds the shop front and returns its idle figures.
std::vector<engine::ObjectHandle> BuildShopFront();

}  // namespace hub
