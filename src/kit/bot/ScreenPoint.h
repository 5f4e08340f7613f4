#pragma once
// Where a finger goes: world points and objects in design screen pixels (1920 x 1080, or 1080 x 1920 in a portrait
// scene; origin top left, y down), through the main camera as it stands now. The camera may move or zoom
// between two frames, so convert at the moment the touch is injected.
#include <optional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace bot {

// Nothing when the scene has no camera.
[[nodiscard]] std::optional<engine::Vec2> WorldToScreen(engine::Vec2 world);
[[nodiscard]] std::optional<engine::Vec2> ScreenToWorld(engine::Vec2 screen);

// The point to touch an object at: an interface widget at the centre of its rect; a scene
// object at the centre of its own touch area (its collider) when that centre lies inside the
// area, else at its world position. Nothing without a camera (scene objects only).
[[nodiscard]] std::optional<engine::Vec2> TouchPoint(const engine::GameObject& object);

// True when the point lies in the design view, at least `marginPixels` inside its edges.
[[nodiscard]] bool OnScreen(engine::Vec2 screen, float marginPixels = 0);

}  // namespace bot
