#pragma once
// The exit on the right of the board: the target block reaching it slides out, the clock stops
// at once, and two seconds later the level is won.
#include "engine/Component.h"

namespace minigames::puzzle {

class PuzzleExit : public engine::Component {
  public:
    static constexpr float kWinDelaySeconds = 2;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void WaitToLoadNextLevel(float seconds);

  private:
    bool reached_ = false;
};

}  // namespace minigames::puzzle
