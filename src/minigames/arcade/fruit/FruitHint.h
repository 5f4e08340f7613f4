#pragma once
// What the fruit game shows a child who does not know what to do (kit::StuckHand, on real time:
// the game stands still while the cannon waits): a finger on the cannon while nobody holds it,
// and while it is held a slide of the cannon round the rim toward the fruit nearest the rim.
// Grabbing the cannon and every hit are progress. While the first visit's lesson shows its
// finger, this one waits.
#include "engine/Component.h"

namespace minigames::fruit {

class FruitHint : public engine::Component {
  public:
    static constexpr float kIdleSeconds = 4.0f;

    void Start() override;
    void Update() override;

  private:
    int hits_ = 0;
    bool held_ = false;
};

}  // namespace minigames::fruit
