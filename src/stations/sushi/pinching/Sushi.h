#pragma once
// One portion of a piece (the rice, or the topping): it flies from its source to the middle of
// the board and is then pressed once per tap, each pinch playing the next pressing animation.
// After the last pressing animation the portion stays still and the station moves on.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"

namespace stations::pinching {

class Sushi : public engine::Component {
  public:
    enum class SushiState { wait = 0, move = 1, waitToPinch = 2, pinching = 3 };

    static constexpr engine::Vec2 kFingerOffset{2, 0};  // the tap hint beside the portion

    engine::Ref<engine::SkeletonAnimation> boneSushi;  // the body; it is this object that moves
    std::vector<std::string> animationsName;           // one pressing animation per pinch
    float moveSpeed = 10;                              // world units per second (fixed)
    engine::Vec2 destPos{};
    SushiState sushiState = SushiState::wait;
    int pinchCount = 0;

    void Start() override;
    void Update() override;

    // Flies to the world point (x, y).
    void MoveTo(float x, float y);
    // One pinch; nothing unless the hands are ready for it.
    void Pinch();

    [[nodiscard]] int pinchesNeeded() const { return static_cast<int>(animationsName.size()); }

  private:
    void UpdateMove();
    void UpdateWaitToPinch();
    void OnAnimationComplete();
    void Listen();
    bool listening_ = false;
};

}  // namespace stations::pinching
