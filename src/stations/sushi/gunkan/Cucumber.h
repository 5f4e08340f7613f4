#pragma once
// A cucumber slice. Pressed, it follows the finger, drawn over everything; meeting the piece
// it is taken (it disappears and the piece shows it: GunkanManager counts it); let go anywhere else
// it jumps back towards where it was laid out by at most `step`.
#include "engine/Component.h"
#include "engine/Math.h"
#include "stations/sushi/gunkan/FingerDrag.h"

namespace stations::gunkan {

class Cucumber : public engine::Component {
  public:
    enum class CucumberState { wait = 0, moving = 1, moveToDest = 2, disable = 3 };

    static constexpr int kDraggedOrder = 5;

    CucumberState cucumberState = CucumberState::wait;
    engine::Vec3 defaultPos{};  // where it was laid out
    float step = 10;            // longest jump back on release, world units

    void Start() override { defaultPos = transform().position(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

    // Every picture of the slice at `order`.
    void SetDrawOrder(int order);

  private:
    void UpdateWait();
    void UpdateMoving();
    void UpdateMoveToDest();
    void Meet(engine::Collider2D& other);

    FingerDrag drag_;
    int restOrder_ = 0;  // its draw order before it was picked up
};

}  // namespace stations::gunkan
