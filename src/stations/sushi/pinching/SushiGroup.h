#pragma once
// One piece (its portions are its children). When complete it glides into its container slot,
// shrinking to a fifth of its size on the way, and then lives in that slot. Held on a later
// station's plate, it raises its portions above the other pieces.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/carried/CarriedPiece.h"

namespace stations::pinching {

class SushiGroup : public engine::Component, public kit::CarriedPiece {
  public:
    enum class SushiGroupState { wait = 0, move = 1, moveOver = 2 };

    static constexpr float kMoveSpeed = 10;    // world units per second
    static constexpr float kSlotScale = 0.2f;  // its size in the slot

    engine::Vec2 destPos{};
    engine::Vec2 disToDest{};  // start to destination, for the shrinking
    engine::ObjectHandle objDest;
    SushiGroupState sushiGroupState = SushiGroupState::wait;

    void MoveTo(engine::GameObject& obj);
    void Update() override;

    void MaxOrder() override { RaisePortions(kHeldRaise); }
    void NormalOrder() override { RaisePortions(-kHeldRaise); }

  private:
    void RaisePortions(int drawOrders);
};

}  // namespace stations::pinching
