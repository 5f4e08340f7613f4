/*
 * Moves the camera sideways only, either eased towards the followed object each frame or at once
 * through JumpToX(), with both paths clamped to the same range.
 */
#include "restaurant/RestaurantCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace restaurant {

void RestaurantCamera::LateUpdate() {
    if (cameraState != CameraState::follow) return;
    engine::GameObject* target = objFollow.get();
    if (!target) return;
    engine::Vec3 p = transform().position();
    // At 60 frames per second this covers a twelfth of the remaining distance per frame. The cap
    // matters for frames longer than 0.2 s, which would otherwise carry the camera past its
    // target.
    const float t = std::min(1.0f, 5.0f * engine::Engine::Get().clock().deltaTime());
    const float x = p.x + (target->transform().position().x - p.x) * t;
    p.x = engine::Clamp(x, minX, maxX);
    transform().SetPosition(p);
}

void RestaurantCamera::JumpToX(float x) {
    engine::Vec3 p = transform().position();
    p.x = engine::Clamp(x, minX, maxX);
    transform().SetPosition(p);
}

}  // namespace restaurant
