#pragma once
// The puzzle's boards as data: a square grid, blocks that each slide along one axis, the target
// block in the exit row, which leaves through the right edge. Also the solver that plans the
// fewest moves (a move slides one block any number of cells); the tests and the bot use it.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace minigames::puzzle {

enum class MoveDirection { leftRight = 0, UpDown = 1 };

struct BlockSpec {
    int row = 0;  // top row 0
    int col = 0;  // left column 0
    int length = 2;
    MoveDirection axis = MoveDirection::leftRight;
    bool target = false;
};

struct BoardSpec {
    int fewestMoves = 0;  // as the table says, for checking
    std::vector<BlockSpec> blocks;
};

struct PuzzleLevels {
    int size = 6;
    int exitRow = 2;
    std::vector<BoardSpec> levels;
};

void from_json(const nlohmann::json& j, BlockSpec& b);
void from_json(const nlohmann::json& j, BoardSpec& b);

// The table of boards ("config/huarongdaoLevels"); empty with a warning when it is unreadable.
[[nodiscard]] PuzzleLevels LoadPuzzleLevels(const std::string& path);

struct PuzzleMove {
    int block = 0;  // index into the board's blocks
    int cells = 0;  // along the block's axis: + right or down, - left or up
};

// The fewest moves that bring the target block to the right edge (its last move ends on the
// edge); nothing when the board cannot be solved or is not valid (blocks overlapping or outside
// the grid, no target, the target off the exit row or not sliding left-right).
[[nodiscard]] std::optional<std::vector<PuzzleMove>> SolvePuzzle(const PuzzleLevels& rules,
                                                                 const BoardSpec& board);

}  // namespace minigames::puzzle
