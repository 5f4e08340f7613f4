/*
 * Plays the puzzle one drag at a time and keeps no plan between calls. Play gathers the board's
 * MoveObj children, SeeBoard turns their positions into whole cells, and CellCentre does the
 * reverse to tell whether a block sits square. A crooked block is straightened first; otherwise
 * the first move of a fresh plan is carried out. Because each call starts from the screen again, a
 * drag that falls short is corrected by the next one.
 */
#include "minigames/arcade/puzzle/PuzzlePlayer.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "kit/SceneResult.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"

namespace minigames::puzzle {

namespace {

// Cells beyond the right edge the target is pushed on its last move, into the exit.
constexpr float kIntoExitCells = 1.2f;
// Farther than this from its cells' centre a block counts as between cells.
constexpr float kSquareUnits = 0.06f;

}  // namespace

// Uses the same arithmetic as the board builder's Geometry, and the two must stay in step or
// blocks at rest would look misplaced. Example for size 6: a block of length 2 lying across from
// row 2, col 0 has its centre at col 0.5, which gives x -4.0, y 0.35.
engine::Vec2 PuzzlePlayer::CellCentre(const PuzzleLevels& rules, const BlockSpec& b) {
    const float width = static_cast<float>(rules.size) * kCellUnits;
    const float span = static_cast<float>(b.length);
    const bool across = b.axis == MoveDirection::leftRight;
    const float col = static_cast<float>(b.col) + (across ? (span - 1) * 0.5f : 0.0f);
    const float row = static_cast<float>(b.row) + (across ? 0.0f : (span - 1) * 0.5f);
    return {kBoardCentreX - width * 0.5f + (col + 0.5f) * kCellUnits,
            kBoardCentreY + width * 0.5f - (row + 0.5f) * kCellUnits};
}

// Inverts CellCentre and rounds to the nearest cell. With size 6, a block of length 2 lying across
// at x -3.9 gives a centre column of about 0.58, less 0.5 for its span, so col 0. Every object
// passed in must have a MoveObj, since the pointer is used unchecked; Play filters for that.
BoardSpec PuzzlePlayer::SeeBoard(const PuzzleLevels& rules,
                                 const std::vector<engine::GameObject*>& objects) {
    BoardSpec board;
    const float width = static_cast<float>(rules.size) * kCellUnits;
    const float left = kBoardCentreX - width * 0.5f;
    const float top = kBoardCentreY + width * 0.5f;
    for (engine::GameObject* o : objects) {
        const MoveObj* m = o->GetComponent<MoveObj>();
        BlockSpec b;
        b.axis = m->moveDirection;
        b.length = m->length;
        b.target = o->FindChild("mainTarget") != nullptr;
        const engine::Vec2 p = o->transform().position().xy();
        const float span = static_cast<float>(b.length);
        const bool across = b.axis == MoveDirection::leftRight;
        const float colCentre = (p.x - left) / kCellUnits - 0.5f;
        const float rowCentre = (top - p.y) / kCellUnits - 0.5f;
        b.col = static_cast<int>(std::lround(across ? colCentre - (span - 1) * 0.5f : colCentre));
        b.row = static_cast<int>(std::lround(across ? rowCentre : rowCentre - (span - 1) * 0.5f));
        board.blocks.push_back(b);
    }
    return board;
}

void PuzzlePlayer::Play(bot::BotActions& act) {
    if (kit::ActiveSceneResult()) {
        act.Note("the level is over");
        return;
    }
    if (!LevelManager::exists()) {
        act.Note("waiting for the puzzle board");
        return;
    }
    const LevelManager& manager = LevelManager::Instance();
    engine::GameObject* board = manager.objLevel.get();
    if (!board) {
        act.Note("waiting for the puzzle board");
        return;
    }
    std::vector<engine::GameObject*> blocks;
    for (engine::GameObject* child : board->children())
        if (const MoveObj* m = child->GetComponent<MoveObj>()) {
            // While a finished block is leaving, its position no longer describes a cell on the
            // grid, so the whole turn is skipped.
            if (m->moveObjState == MoveObj::MoveObjState::finished) {
                act.Note("the sushi is sliding out of the exit");
                return;
            }
            blocks.push_back(child);
        }
    const BoardSpec seen = SeeBoard(manager.prefLevels, blocks);
    // A block left between two cells (stopped by another one, or let go early) is first put
    // square on its nearest cell, so that the plan below matches the board.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const engine::Vec2 at = blocks[i]->transform().position().xy();
        const engine::Vec2 square = CellCentre(manager.prefLevels, seen.blocks[i]);
        // An offset of up to 0.06 units is accepted, so small drag errors do not cause endless
        // straightening.
        if (engine::Vec2::Distance(at, square) <= kSquareUnits) continue;
        act.Note("putting " + blocks[i]->name() + " square on its cells");
        if (!act.Press(*blocks[i])) return;
        act.SlideHeldTo(square, kSlideSecondsPerCell);
        act.HoldFor(kRestSeconds);
        act.Lift();
        // One block is straightened per call; the others wait until the board has been read again.
        return;
    }
    const auto plan = SolvePuzzle(manager.prefLevels, seen);
    // The emptiness check also protects front() below, which needs at least one move.
    if (!plan || plan->empty()) {
        act.Note("no plan for the board as it lies (" + std::to_string(blocks.size()) + " blocks)");
        return;
    }
    const PuzzleMove move = plan->front();
    // The solver's block number indexes both lists, because SeeBoard keeps the order of the
    // objects it is given.
    engine::GameObject& block = *blocks[static_cast<std::size_t>(move.block)];
    const BlockSpec& seenBlock = seen.blocks[static_cast<std::size_t>(move.block)];
    float cells = static_cast<float>(move.cells);
    // The plan ends at the right edge, short of the exit trigger. A last move of 3 cells therefore
    // becomes 4.2 cells, or 5.46 units, while the note still reports 3.
    if (seenBlock.target && plan->size() == 1) cells += kIntoExitCells;
    const bool across = seenBlock.axis == MoveDirection::leftRight;
    const engine::Vec2 from = block.transform().position().xy();
    // Screen rows go down, world y goes up: a move down is toward lower y.
    const engine::Vec2 to = from + (across ? engine::Vec2{cells * kCellUnits, 0}
                                           : engine::Vec2{0, -cells * kCellUnits});
    act.Note("sliding " + block.name() + " by " + std::to_string(move.cells) + " cells (" +
             std::to_string(plan->size()) + " moves to go)");
    if (!act.Press(block)) return;
    // Moves to the left or up are negative, so the time uses the absolute distance: 4.2 cells take
    // 1.05 seconds.
    act.SlideHeldTo(to, kSlideSecondsPerCell * std::fabs(cells));
    act.HoldFor(kRestSeconds);
    act.Lift();
}

}  // namespace minigames::puzzle
