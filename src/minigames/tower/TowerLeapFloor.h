#pragma once
// A leaping floor: when the runner lands on it (or enters it while rising) it moves up one or
// two floors in 0.5 s. Passing the piece's stop (an area tagged "Wall2") takes the leap away:
// it stays an ordinary floor where it came to.
#include "engine/Component.h"

namespace minigames::tower {

class TowerLeapFloor : public engine::Component {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void Leap();
    // The stop is a static area and the floor moves without dynamics, so the physics reports
    // no meeting of the two: the floor looks for its piece's stop on the way it went.
    void CheckStop(float fromY);
    void Stop();
    bool gone_ = false;
    bool leaping_ = false;
};

}  // namespace minigames::tower
