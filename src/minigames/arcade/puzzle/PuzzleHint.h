#pragma once
// What the puzzle shows a child who does not know what to do (kit::StuckHand): the next move of
// the shortest way out, a hand sliding that block along its axis. A move that brings the sushi
// nearer the exit is progress; one that takes it farther shows the hand again at once. While
// the first visit's lesson slides its own hand, this one waits.
#include <string>

#include "engine/Component.h"

namespace minigames::puzzle {

class PuzzleHint : public engine::Component {
  public:
    static constexpr float kIdleSeconds = 5.0f;

    void Start() override;
    void Update() override;

  private:
    std::string seen_;    // the blocks' cells when the plan was made
    int movesLeft_ = -1;  // the plan's length then; -1 before the first
};

}  // namespace minigames::puzzle
