#pragma once
// A draggable plate piece. It follows the finger while held; touching a free place (tagged
// "Circle") it glides onto it and stays; let go anywhere else it jumps back to where it began.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Collider2D.h"

namespace stations {

class SushiAttribute : public engine::Component {
  public:
    enum class SuShiState { wait = 0, moving = 1, disable = 2, moveToDest = 3 };

    static constexpr const char* kPlaceTag = "Circle";
    static constexpr float kGlideSpeed = 15;  // world units per second onto the place
    static constexpr float kSettleStep = 0.01f;

    SuShiState sushiState = SuShiState::wait;
    engine::Vec3 defaultPos{};  // where it began
    engine::ObjectHandle objDest;

    void Start() override { defaultPos = transform().position(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

  private:
    void UpdateWait();
    void UpdateMoving();
    void UpdateMoveToDest();
    void Meet(engine::Collider2D& other);
};

}  // namespace stations
