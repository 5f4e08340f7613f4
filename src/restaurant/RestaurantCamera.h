#pragma once
// The restaurant's camera: follows one object sideways, easing towards its x and never leaving
// the range [minX, maxX] (the room's width). Sits on the main camera's object.
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace restaurant {

class RestaurantCamera : public core::SceneRole<RestaurantCamera> {
  public:
    enum class CameraState { wait = 0, follow = 1 };

    float minX = 0;
    float maxX = 57.6f;
    engine::ObjectHandle objFollow;
    CameraState cameraState = CameraState::wait;

    void Awake() override { RegisterInstance(); }
    void LateUpdate() override;

    void Follow(engine::GameObject& target) {
        objFollow = &target;
        cameraState = CameraState::follow;
    }
    // Puts the camera on `x` at once (within the range); y and z stay.
    void JumpToX(float x);
};

}  // namespace restaurant
