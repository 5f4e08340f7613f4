#pragma once
// The tap test of the scene's characters and coins: in a frame in which the primary touch is
// released, the object of the first collider under that point. Releases of presses that an
// interface widget took (a button over the scene) are not taps on the scene.
#include "engine/GameObject.h"

namespace restaurant {

// Null when nothing was released this frame or nothing lies under the point.
[[nodiscard]] engine::GameObject* ReleasedTapHit();

}  // namespace restaurant
