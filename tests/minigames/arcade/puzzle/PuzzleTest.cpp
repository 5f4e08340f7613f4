// The sliding-block puzzle: every board of the table can be solved, blocks slide on their axis
// only and stop at walls and each other, the clock and its time-out, the level flow, and whole
// levels played by the bot through touches.
#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/SceneResult.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/MoveObj.h"
#include "minigames/arcade/puzzle/PuzzleBoard.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/arcade/puzzle/PuzzlePlayer.h"
#include "stations/StationFixture.h"

namespace {

namespace pz = minigames::puzzle;

class PuzzleTest : public StationTest {
  protected:
    engine::Preferences& Prefs() { return engine::Preferences::Get(); }
    pz::LevelManager& Manager() { return pz::LevelManager::Instance(); }
    engine::GameObject* Block(int i) { return world().Find(pz::kBlockPrefix + std::to_string(i)); }
};

TEST(PuzzleBoards, EveryBoardIsSolvableInTheFewestMovesItsTableNames) {
    const pz::PuzzleLevels levels = pz::LoadPuzzleLevels(pz::kLevelsTable);
    ASSERT_GE(levels.levels.size(), 15u);
    for (std::size_t i = 0; i < levels.levels.size(); ++i) {
        const auto plan = pz::SolvePuzzle(levels, levels.levels[i]);
        ASSERT_TRUE(plan) << "board " << i + 1;
        EXPECT_EQ(static_cast<int>(plan->size()), levels.levels[i].fewestMoves)
            << "board " << i + 1;
    }
}

TEST(PuzzleBoards, TheSolverRefusesBoardsThatCannotBePlayed) {
    const pz::PuzzleLevels rules;
    using A = pz::MoveDirection;
    struct Case {
        const char* why;
        pz::BoardSpec board;
    };
    const Case cases[] = {
        {"no target", {0, {{2, 0, 2, A::leftRight, false}}}},
        {"target off the exit row", {0, {{3, 0, 2, A::leftRight, true}}}},
        {"blocks overlap", {0, {{2, 0, 2, A::leftRight, true}, {1, 1, 2, A::UpDown, false}}}},
        {"outside the grid", {0, {{2, 5, 2, A::leftRight, true}}}},
        {"walled in", {0, {{2, 0, 2, A::leftRight, true}, {0, 4, 6, A::UpDown, false}}}},
    };
    for (const Case& c : cases) EXPECT_FALSE(pz::SolvePuzzle(rules, c.board)) << c.why;
}

TEST(PuzzleClock, ReadsMinutesAndSeconds) {
    EXPECT_EQ(pz::LevelManager::FormatTime(60), "01:00");
    EXPECT_EQ(pz::LevelManager::FormatTime(59.9f), "00:59");
    EXPECT_EQ(pz::LevelManager::FormatTime(9), "00:09");
    EXPECT_EQ(pz::LevelManager::FormatTime(-1), "00:00");
}

TEST_F(PuzzleTest, ABlockSlidesOnItsAxisOnlyStopsAtABlockAndStaysWhenLetGo) {
    // Board 2: the target in the exit row, a vertical block in column 4 below it.
    Prefs().SetInt(pz::kLevelKey, 2);
    Load(pz::kSceneName);
    engine::GameObject* target = Block(0);
    engine::GameObject* upright = Block(1);
    ASSERT_TRUE(target && upright);
    const engine::Vec2 start = target->transform().position().xy();
    // Dragged up and to the left: it moves left only.
    DragAlong({start, start + engine::Vec2{-2.6f, 1.5f}}, 30);
    const engine::Vec2 after = target->transform().position().xy();
    EXPECT_NEAR(after.y, start.y, 1e-3f);
    EXPECT_LT(after.x, start.x - 1.0f);
    // The vertical block pushed up into the target's row is stopped by the wall at the top.
    const engine::Vec2 u = upright->transform().position().xy();
    DragAlong({u, u + engine::Vec2{2.0f, 9.0f}}, 40);
    const engine::Vec2 u2 = upright->transform().position().xy();
    EXPECT_NEAR(u2.x, u.x, 1e-3f);
    const float top = pz::kBoardCentreY + 3 * pz::kCellUnits;
    EXPECT_LE(u2.y + 1.5f * pz::kCellUnits, top + 0.05f);
    Frames(30);
    EXPECT_EQ(upright->transform().position().xy().y, u2.y);  // let go: it stays
}

TEST_F(PuzzleTest, TheClockRunsOutAfterSixtySecondsWithTheLevelKeptAndNoPlayCounted) {
    Load(pz::kSceneName);
    Seconds(29.5);
    EXPECT_EQ(Manager().textTime->text, "00:30");
    Seconds(31);
    ASSERT_TRUE(kit::ActiveSceneResult());
    EXPECT_FALSE(kit::ActiveSceneResult()->success);
    EXPECT_EQ(Prefs().GetInt(pz::kLevelKey), 1);
    EXPECT_EQ(Prefs().GetInt(pz::kPlayTimesKey), 0);
}

TEST_F(PuzzleTest, TheBotSolvesEveryBoardAndTheLastOneStartsTheBoardsAgain) {
    const int boards = static_cast<int>(pz::LoadPuzzleLevels(pz::kLevelsTable).levels.size());
    for (int level = 1; level <= boards; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        eng().clock().SetTimeScale(1);
        int code = -1;
        const std::string line = PlayWithBot(pz::kSceneName, &code);
        ASSERT_EQ(code, 0) << line;
        EXPECT_EQ(line.rfind("寿司迷宫 won in ", 0), 0u) << line;
        EXPECT_EQ(Prefs().GetInt(pz::kLevelKey), level == boards ? 1 : level + 1);
        EXPECT_EQ(Prefs().GetInt(pz::kPlayTimesKey), std::min(level, boards - 1));
    }
}

// The solved block slides out through the exit and fades on the way, never over the clock
// beside the board (it used to slide across it).
TEST_F(PuzzleTest, TheSolvedBlockFadesAsItLeavesAndNeverCoversTheClock) {
    int code = -1;
    Load(pz::kSceneName);
    // The stopwatch, left of the time it shows.
    const engine::GameObject* clock = Find("clock");
    ASSERT_NE(clock, nullptr);
    const float clockLeft =
        clock->transform().position().x - clock->GetComponent<engine::SpriteRenderer>()->size.x / 2;
    const std::string line = PlayWithBot(pz::kSceneName, &code);
    ASSERT_EQ(code, 0) << line;
    pz::MoveObj* solved = nullptr;
    for (pz::MoveObj* block : world().FindAllOfType<pz::MoveObj>())
        if (block->moveObjState == pz::MoveObj::MoveObjState::finished) solved = block;
    ASSERT_NE(solved, nullptr);
    engine::ObjectHandle handle(&solved->gameObject());
    for (int frame = 0; frame < 120 && handle; ++frame) {
        for (const auto* sprite : handle->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (sprite->color.a < 0.05f) continue;
            const float right = sprite->transform().position().x +
                                sprite->size.x * sprite->transform().lossyScale().x / 2;
            EXPECT_LT(right, clockLeft) << "frame " << frame;
        }
        Frames(1);
    }
}

}  // namespace
