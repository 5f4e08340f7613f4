/*
 * Reads the boards from JSON and searches a board for its shortest solution. The from_json readers
 * fill the specs for LoadPuzzleLevels, which turns a failure into an empty list. SolvePuzzle is a
 * breadth-first search over states, each holding one cell number per block; Occupy spreads a state
 * over the grid, both to check the start and to find free cells.
 */
#include "minigames/arcade/puzzle/PuzzleBoard.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <queue>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace minigames::puzzle {

// Readers of the board table (found by argument-dependent lookup, so in this namespace).
void from_json(const nlohmann::json& j, BlockSpec& b) {
    b.row = j.at("row").get<int>();
    b.col = j.at("col").get<int>();
    b.length = j.at("length").get<int>();
    const std::string axis = j.at("axis").get<std::string>();
    // A misspelt axis is thrown rather than defaulted. The throw, like a missing required key,
    // reaches LoadPuzzleLevels and drops the whole table, not just this board.
    if (axis != "leftRight" && axis != "UpDown")
        throw nlohmann::json::other_error::create(501, "unknown axis " + axis, &j);
    b.axis = axis == "UpDown" ? MoveDirection::UpDown : MoveDirection::leftRight;
    b.target = j.value("target", false);
}

void from_json(const nlohmann::json& j, BoardSpec& b) {
    b.fewestMoves = j.value("fewestMoves", 0);
    b.blocks = j.at("blocks").get<std::vector<BlockSpec>>();
}

namespace {

// One position of every block, as the cell of its top-left end.
using State = std::vector<int>;  // row * size + col per block

struct Grid {
    int size;
    std::vector<int> owner;  // block index per cell, -1 free
};

Grid Occupy(const PuzzleLevels& rules, const BoardSpec& board, const State& s, bool& ok) {
    Grid g{rules.size, std::vector<int>(static_cast<std::size_t>(rules.size * rules.size), -1)};
    ok = true;
    for (std::size_t i = 0; i < board.blocks.size(); ++i) {
        const BlockSpec& b = board.blocks[i];
        // Undoes row * size + col: on a board of size 6, cell 14 is row 2, column 2.
        const int r0 = s[i] / rules.size, c0 = s[i] % rules.size;
        for (int k = 0; k < b.length; ++k) {
            const int r = b.axis == MoveDirection::UpDown ? r0 + k : r0;
            const int c = b.axis == MoveDirection::leftRight ? c0 + k : c0;
            // Tested before indexing, since a column past the right edge would land on the next
            // row's first cell. The grid is returned half filled here, so it is of use only when
            // ok is true.
            if (r < 0 || c < 0 || r >= rules.size || c >= rules.size) {
                ok = false;
                return g;
            }
            int& cell = g.owner[static_cast<std::size_t>(r * rules.size + c)];
            if (cell != -1) ok = false;
            cell = static_cast<int>(i);
        }
    }
    return g;
}

}  // namespace

PuzzleLevels LoadPuzzleLevels(const std::string& path) {
    PuzzleLevels levels;
    try {
        const nlohmann::json j = core::ConfigManagerByJson::LoadJson(path);
        levels.size = j.value("size", 6);
        levels.exitRow = j.value("exitRow", 2);
        levels.levels = j.at("levels").get<std::vector<BoardSpec>>();
    } catch (const std::exception& e) {
        engine::LogWarning("puzzle boards unreadable (" + path + "): " + e.what());
        // Clears the list so that callers see no boards; size and exitRow keep whatever was read
        // before the failure.
        levels.levels.clear();
    }
    return levels;
}

// A slide of any length counts as one move, so the first solved state taken from the queue has the
// fewest slides. A move is the block's index and a signed number of cells. A board already solved
// gives an empty path, while nullopt means it is invalid or has no solution.
std::optional<std::vector<PuzzleMove>> SolvePuzzle(const PuzzleLevels& rules,
                                                   const BoardSpec& board) {
    const int n = rules.size;
    int target = -1;
    State start;
    for (std::size_t i = 0; i < board.blocks.size(); ++i) {
        const BlockSpec& b = board.blocks[i];
        if (b.target) target = static_cast<int>(i);
        start.push_back(b.row * n + b.col);
    }
    if (target < 0) return std::nullopt;
    const BlockSpec& t = board.blocks[static_cast<std::size_t>(target)];
    // The exit is in the right wall at exitRow, and a block never leaves its line, so any other
    // target could not reach it.
    if (t.axis != MoveDirection::leftRight || t.row != rules.exitRow) return std::nullopt;
    bool ok = true;
    (void)Occupy(rules, board, start, ok);
    if (!ok) return std::nullopt;

    struct Came {
        State from;
        PuzzleMove move;
    };
    // Serves both as the visited set and as the way back: each state keeps the state and the move
    // it was first reached by.
    std::map<State, Came> seen;
    std::queue<State> open;
    seen[start] = {start, {}};
    open.push(start);
    const auto solvedAt = [&](const State& s) {
        // Solved when the target's right end touches the right edge: on size 6 a block of length 2
        // at column 4 gives 4 + 2 = 6.
        return s[static_cast<std::size_t>(target)] % n + t.length == n;
    };
    while (!open.empty()) {
        State s = open.front();
        open.pop();
        if (solvedAt(s)) {
            std::vector<PuzzleMove> path;
            // Walks back from the solved state to the start, so the moves come out last first and
            // have to be reversed.
            for (State at = s; at != start; at = seen[at].from) path.push_back(seen[at].move);
            std::reverse(path.begin(), path.end());
            return path;
        }
        const Grid g = Occupy(rules, board, s, ok);
        for (std::size_t i = 0; i < board.blocks.size(); ++i) {
            const BlockSpec& b = board.blocks[i];
            const bool across = b.axis == MoveDirection::leftRight;
            const int r0 = s[i] / n, c0 = s[i] % n;
            for (int dir : {-1, 1}) {
                // Slides one cell further per turn and tests just the newly entered cell, as the
                // nearer ones were found free before. The first wall or block ends this direction,
                // because nothing can be jumped. For length 2 the first cell tested is offset 2
                // going forward and -1 going back.
                for (int k = 1;; ++k) {
                    // The cell the block's leading end moves into.
                    const int lead = dir > 0 ? b.length - 1 + k : -k;
                    const int r = across ? r0 : r0 + lead;
                    const int c = across ? c0 + lead : c0;
                    if (r < 0 || c < 0 || r >= n || c >= n) break;
                    if (g.owner[static_cast<std::size_t>(r * n + c)] != -1) break;
                    State next = s;
                    next[i] = across ? r0 * n + (c0 + dir * k) : (r0 + dir * k) * n + c0;
                    // Goes on instead of stopping: a position seen before does not block the way,
                    // and a longer slide may still reach a new one.
                    if (seen.count(next)) continue;
                    seen[next] = {s, {static_cast<int>(i), dir * k}};
                    open.push(next);
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace minigames::puzzle
