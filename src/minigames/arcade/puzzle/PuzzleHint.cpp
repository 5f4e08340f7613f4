/*
 * Feeds the stuck hand with the next best move. Each Update reads the board from the screen, and
 * when the blocks' cells have changed it solves the puzzle afresh, compares the length of the new
 * plan with the last one to report progress or a mistake, and offers the plan's first move as a
 * drag.
 */
#include "minigames/arcade/puzzle/PuzzleHint.h"

#include <vector>

#include "engine/Engine.h"
#include "kit/SceneResult.h"
#include "kit/StuckHand.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleBoardView.h"
#include "presentation/TipsDirection.h"

namespace minigames::puzzle {

namespace {

// A text key of the blocks' positions, compared with seen_ so that the solver runs only after a
// block has changed cells.
std::string Cells(const BoardSpec& board) {
    std::string s;
    for (const BlockSpec& b : board.blocks)
        s += std::to_string(b.row) + ":" + std::to_string(b.col) + " ";
    return s;
}

}  // namespace

void PuzzleHint::Start() {
    kit::StuckHand::Create().idleSeconds = kIdleSeconds;
}

void PuzzleHint::Update() {
    if (!kit::StuckHand::exists()) return;
    kit::StuckHand& hand = kit::StuckHand::Instance();
    engine::GameObject* board =
        LevelManager::exists() ? LevelManager::Instance().objLevel.get() : nullptr;
    const std::vector<engine::GameObject*> blocks =
        board ? BlocksInPlay(*board) : std::vector<engine::GameObject*>{};
    // The first visit's lesson shows its own sliding hand: one hand at a time.
    const auto* lesson =
        engine::Engine::Get().world().FindFirstOfType<presentation::TipsDirection>();
    if (kit::ActiveSceneResult() || blocks.empty() || (lesson && lesson->handShown())) {
        hand.ExpectNothing();
        return;
    }
    // A block still under the finger may be passing through cells, so the board is judged only
    // once it is let go.
    for (engine::GameObject* b : blocks)
        if (b->GetComponent<MoveObj>()->moveObjState == MoveObj::MoveObjState::moving) return;
    const PuzzleLevels& rules = LevelManager::Instance().prefLevels;
    const BoardSpec seen = SeeBoard(rules, blocks);
    const std::string cells = Cells(seen);
    if (cells == seen_) return;
    const auto plan = SolvePuzzle(rules, seen);
    const int movesLeft = plan ? static_cast<int>(plan->size()) : -1;
    // With 5 moves left before, a board needing 4 is progress; one needing 5 or more, or with no
    // solution (-1), is a mistake. After an unsolvable board there is nothing to compare with, so
    // neither is reported.
    if (movesLeft_ >= 0) {
        if (movesLeft >= 0 && movesLeft < movesLeft_)
            hand.Progress();
        else
            hand.Mistake();
    }
    seen_ = cells;
    movesLeft_ = movesLeft;
    if (!plan || plan->empty()) {
        hand.ExpectNothing();
        return;
    }
    const PuzzleMove& move = plan->front();
    const auto index = static_cast<std::size_t>(move.block);
    const engine::GameObject& block = *blocks[index];
    // A plan of one move is the winning one, which makes MoveEnd carry the target on into the
    // exit.
    hand.ExpectDrag(block.transform().position().xy(),
                    MoveEnd(block, seen.blocks[index], move, plan->size() == 1));
}

}  // namespace minigames::puzzle
