#pragma once
// A draggable decoration (lemon, leaf). Like a plate piece, but it settles only on the place
// that bears the name of its `collider`, and while dragged it is drawn above everything else.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Collider2D.h"

namespace stations {

class SuShiDecorationAttribute : public engine::Component {
  public:
    enum class SuShiState { wait = 0, moving = 1, disable = 2, moveToDest = 3 };

    static constexpr float kGlideSpeed = 6;  // world units per second onto the place
    static constexpr float kSettleStep = 0.01f;
    static constexpr const char* kLemonName = "柠檬";  // lies under the other decoration
    static constexpr int kPlacedOrder = 4;
    static constexpr int kPlacedLemonOrder = 3;

    SuShiState sushiState = SuShiState::wait;
    engine::Vec3 defaultPos{};
    engine::ObjectHandle objDest;
    engine::ObjectHandle collider;  // its place bears this object's name

    void Start() override { defaultPos = transform().position(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

  private:
    void UpdateWait();
    void UpdateMoving();
    void UpdateMoveToDest();
    void Meet(engine::Collider2D& other);
    void SetDrawOrder(int order);
};

}  // namespace stations
