#pragma once
// The drag-to-place state machine of the plating station's pieces and decorations. Pressed, it
// follows the finger while held; meeting a place it accepts, it takes that place (hidden, so it
// holds one thing), glides onto it and stays; let go anywhere else it jumps back to where it
// began.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Collider2D.h"

namespace stations::plating {

class DragToPlace : public engine::Component {
  public:
    enum class SushiState { wait = 0, moving = 1, disable = 2, moveToDest = 3 };

    static constexpr float kSettleStep = 0.01f;  // a glide step this short lands it

    SushiState sushiState = SushiState::wait;
    engine::Vec3 defaultPos{};  // where it began
    engine::ObjectHandle objDest;

    void Start() override { defaultPos = transform().position(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

  protected:
    // `glideSpeed`: world units per second onto the place.
    explicit DragToPlace(float glideSpeed) : glideSpeed_(glideSpeed) {}

    // Whether the place under `other` is one this can settle on.
    [[nodiscard]] virtual bool Accepts(const engine::Collider2D& other) const = 0;
    // Every frame it follows the finger.
    virtual void OnDragged() {}
    // It has just taken `place`, before the place is hidden.
    virtual void OnClaimed() {}
    // It has settled on its place for good.
    virtual void OnLanded() = 0;

  private:
    void UpdateWait();
    void UpdateMoving();
    void UpdateMoveToDest();
    void Meet(engine::Collider2D& other);

    float glideSpeed_;
};

}  // namespace stations::plating
