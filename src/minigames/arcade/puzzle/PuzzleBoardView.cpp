/*
 * Translates between the blocks on screen and the grid that the solver works on. BlocksInPlay
 * collects the objects, SeeBoard rounds them to cells in the same order, and MoveEnd turns a
 * planned move back into a world position. Because that order is kept, a PuzzleMove's block index
 * is valid for both the object list and the seen board.
 */
#include "minigames/arcade/puzzle/PuzzleBoardView.h"

#include <cmath>

#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"

namespace minigames::puzzle {

namespace {

// Cells beyond the right edge the target is pushed on its last move, into the exit.
constexpr float kIntoExitCells = 1.2f;

}  // namespace

engine::Vec2 CellCentre(const PuzzleLevels& rules, const BlockSpec& b) {
    const float width = static_cast<float>(rules.size) * kCellUnits;
    const float span = static_cast<float>(b.length);
    const bool across = b.axis == MoveDirection::leftRight;
    const float col = static_cast<float>(b.col) + (across ? (span - 1) * 0.5f : 0.0f);
    const float row = static_cast<float>(b.row) + (across ? 0.0f : (span - 1) * 0.5f);
    return {kBoardCentreX - width * 0.5f + (col + 0.5f) * kCellUnits,
            kBoardCentreY + width * 0.5f - (row + 0.5f) * kCellUnits};
}

BoardSpec SeeBoard(const PuzzleLevels& rules, const std::vector<engine::GameObject*>& objects) {
    BoardSpec board;
    const float width = static_cast<float>(rules.size) * kCellUnits;
    const float left = kBoardCentreX - width * 0.5f;
    const float top = kBoardCentreY + width * 0.5f;
    for (engine::GameObject* o : objects) {
        // The result is used without a test, so each object passed in must carry a MoveObj, as
        // those from BlocksInPlay do.
        const MoveObj* m = o->GetComponent<MoveObj>();
        BlockSpec b;
        b.axis = m->moveDirection;
        b.length = m->length;
        b.target = o->FindChild("mainTarget") != nullptr;
        const engine::Vec2 p = o->transform().position().xy();
        const float span = static_cast<float>(b.length);
        const bool across = b.axis == MoveDirection::leftRight;
        // Undoes the arithmetic of CellCentre. A horizontal block of length 2 at column 3 has its
        // centre at 3.5, and taking off half a cell gives 3 again; dragged to 3.4 it still rounds
        // to 3, at 3.6 to 4.
        const float colCentre = (p.x - left) / kCellUnits - 0.5f;
        const float rowCentre = (top - p.y) / kCellUnits - 0.5f;
        b.col = static_cast<int>(std::lround(across ? colCentre - (span - 1) * 0.5f : colCentre));
        b.row = static_cast<int>(std::lround(across ? rowCentre : rowCentre - (span - 1) * 0.5f));
        board.blocks.push_back(b);
    }
    return board;
}

std::vector<engine::GameObject*> BlocksInPlay(engine::GameObject& board) {
    std::vector<engine::GameObject*> blocks;
    for (engine::GameObject* child : board.children())
        if (const MoveObj* m = child->GetComponent<MoveObj>()) {
            if (m->moveObjState == MoveObj::MoveObjState::finished) return {};
            blocks.push_back(child);
        }
    return blocks;
}

engine::Vec2 MoveEnd(const engine::GameObject& block, const BlockSpec& seen, const PuzzleMove& move,
                     bool lastMove) {
    float cells = static_cast<float>(move.cells);
    // The solver's last move stops at the grid's edge, short of the exit trigger, so the drag
    // shown has to go further.
    if (seen.target && lastMove) cells += kIntoExitCells;
    const bool across = seen.axis == MoveDirection::leftRight;
    const engine::Vec2 from = block.transform().position().xy();
    // Screen rows go down, world y goes up: a move down is toward lower y.
    return from +
           (across ? engine::Vec2{cells * kCellUnits, 0} : engine::Vec2{0, -cells * kCellUnits});
}

}  // namespace minigames::puzzle
