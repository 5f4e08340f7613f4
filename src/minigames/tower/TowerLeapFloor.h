#pragma once
// A leaping floor: when the runner lands on it (or enters it while rising) it moves up one or
// two floors in 0.5 s. An area tagged "Wall2" takes the leap away (it stays an ordinary floor).
#include "engine/Component.h"

namespace minigames::tower {

class TowerLeapFloor : public engine::Component {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void Leap();
    bool gone_ = false;
};

}  // namespace minigames::tower
