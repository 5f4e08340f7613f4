/*
 * Plays one drag per call and keeps no plan in between. A call reads the blocks from the screen,
 * then either squares the first block found between cells or solves the board afresh and carries
 * out only the first move of that plan. Since the next call starts again from what is drawn, a
 * drag that falls short spoils no later move.
 */
#include "minigames/arcade/puzzle/PuzzlePlayer.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "kit/SceneResult.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleBoardView.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"

namespace minigames::puzzle {

namespace {

// Farther than this from its cells' centre a block counts as between cells.
constexpr float kSquareUnits = 0.06f;

}  // namespace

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
    const std::vector<engine::GameObject*> blocks = BlocksInPlay(*board);
    if (blocks.empty()) {
        act.Note("the sushi is sliding out of the exit");
        return;
    }
    const BoardSpec seen = SeeBoard(manager.prefLevels, blocks);
    // A block left between two cells (stopped by another one, or let go early) is first put
    // square on its nearest cell, so that the plan below matches the board.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const engine::Vec2 at = blocks[i]->transform().position().xy();
        const engine::Vec2 square = CellCentre(manager.prefLevels, seen.blocks[i]);
        if (engine::Vec2::Distance(at, square) <= kSquareUnits) continue;
        act.Note("putting " + blocks[i]->name() + " square on its cells");
        // When the press does not take hold nothing is held, so the slide, rest and lift are
        // skipped.
        if (!act.Press(*blocks[i])) return;
        act.SlideHeldTo(square, kSlideSecondsPerCell);
        act.HoldFor(kRestSeconds);
        act.Lift();
        return;
    }
    const auto plan = SolvePuzzle(manager.prefLevels, seen);
    // No plan at all and a plan without moves end alike: there is no first move to read below.
    if (!plan || plan->empty()) {
        act.Note("no plan for the board as it lies (" + std::to_string(blocks.size()) + " blocks)");
        return;
    }
    const PuzzleMove move = plan->front();
    engine::GameObject& block = *blocks[static_cast<std::size_t>(move.block)];
    const BlockSpec& seenBlock = seen.blocks[static_cast<std::size_t>(move.block)];
    const engine::Vec2 from = block.transform().position().xy();
    // The last argument is true only when this is the plan's single remaining move, the one that
    // must carry the target on through the exit.
    const engine::Vec2 to = MoveEnd(block, seenBlock, move, plan->size() == 1);
    act.Note("sliding " + block.name() + " by " + std::to_string(move.cells) + " cells (" +
             std::to_string(plan->size()) + " moves to go)");
    if (!act.Press(block)) return;
    // The time grows with the distance: two cells are 2.6 units, 2.6 / 1.3 = 2, so the slide takes
    // 0.5 s.
    act.SlideHeldTo(to, kSlideSecondsPerCell * engine::Vec2::Distance(from, to) / kCellUnits);
    act.HoldFor(kRestSeconds);
    act.Lift();
}

}  // namespace minigames::puzzle
