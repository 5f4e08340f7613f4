#pragma once
// The board as its blocks lie on screen: each block's cells rounded from where it is drawn,
// and where a block's centre lies when it sits square on its cells. The bot's player plans
// its moves from it, and the stuck hand shows the next move of that plan.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "minigames/arcade/puzzle/PuzzleBoard.h"

namespace minigames::puzzle {

// Where the centre of block `b` lies when it sits square on its cells.
[[nodiscard]] engine::Vec2 CellCentre(const PuzzleLevels& rules, const BlockSpec& b);
// The board as the blocks (objects carrying MoveObj) now lie, in the order of `objects`.
[[nodiscard]] BoardSpec SeeBoard(const PuzzleLevels& rules,
                                 const std::vector<engine::GameObject*>& objects);
// The blocks of the spawned board `board` still in play, in the board's order; empty while the
// target slides out.
[[nodiscard]] std::vector<engine::GameObject*> BlocksInPlay(engine::GameObject& board);
// Where block `block` of `seen` goes for `move`: from its place now, `cells` along its axis,
// and for the target's last move on into the exit.
[[nodiscard]] engine::Vec2 MoveEnd(const engine::GameObject& block, const BlockSpec& seen,
                                   const PuzzleMove& move, bool lastMove);

}  // namespace minigames::puzzle
