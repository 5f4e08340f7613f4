#pragma once
// The one place that decides what a touch means for the scene under the interface: a press or
// release that an interface widget took (a button over the scene, a panel) never counts for
// the scene. Every scene role asks here instead of reading the input itself.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace core {

// The object of the first 2D touch area under the primary touch in the frame it went down;
// null when nothing went down, a widget took it or nothing lies under it.
[[nodiscard]] engine::GameObject* PressedObject();
// The same for the frame the primary touch was released (a tap on a scene object).
[[nodiscard]] engine::GameObject* ReleasedObject();
// The object of the first 2D touch area under the primary touch now, while it is down (a
// drag that must stay on what it grabbed); null when no touch is down, a widget holds it or
// nothing lies under it.
[[nodiscard]] engine::GameObject* TouchedObject();
// A touch was released this frame (any finger, anywhere, not taken by a widget).
[[nodiscard]] bool TouchReleased();
// The primary touch went down this frame and no widget took it.
[[nodiscard]] bool TouchPressed();
// The primary touch is down now.
[[nodiscard]] bool TouchHeld();
// Screen points of every touch that went down this frame with no interface widget under it
// (several fingers at once give several points), first-down first.
[[nodiscard]] std::vector<engine::Vec2> TouchesBegan();
// The world point under the primary touch, through the main camera (origin without a camera).
[[nodiscard]] engine::Vec2 TouchWorldPoint();

}  // namespace core
