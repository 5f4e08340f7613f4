#pragma once
// Touch tests shared by the sushi stations. Presses and releases that an interface widget took
// (the pause button and its panel) never count for the scene.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace stations {

// In the frame a press begins: the object of the first 2D touch area under it; else null.
[[nodiscard]] engine::GameObject* PressedObject();
// A touch was released this frame (any finger, anywhere on the screen).
[[nodiscard]] bool TouchReleased();
// The primary touch is down now.
[[nodiscard]] bool TouchHeld();
// The world point under the primary touch, through the main camera.
[[nodiscard]] engine::Vec2 TouchWorldPoint();

}  // namespace stations
