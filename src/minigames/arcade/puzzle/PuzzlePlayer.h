#pragma once
// The bot's player of the sliding-block puzzle: reads the board as it lies on screen (each
// block's cells from where it is drawn), plans the fewest moves with the puzzle's solver, and
// drags the first block of the plan by its cells; then looks again. The target's last move
// pushes it on through the exit.
#include "kit/bot/ScenePlayer.h"
#include "minigames/arcade/puzzle/PuzzleBoard.h"

namespace minigames::puzzle {

class PuzzlePlayer : public bot::ScenePlayer {
  public:
    static constexpr float kSlideSecondsPerCell = 0.25f;
    static constexpr float kRestSeconds = 0.2f;

    void Play(bot::BotActions& act) override;
};

}  // namespace minigames::puzzle
