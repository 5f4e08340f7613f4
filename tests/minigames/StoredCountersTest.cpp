// Levels and play counts read from the preferences at the very ends of int: each is read into
// its range and grows without wrapping (the sanitizer build fails on any signed overflow).
#include <climits>
#include <functional>

#include "engine/io/Preferences.h"
#include "minigames/arcade/fruit/FruitGameManager.h"
#include "minigames/arcade/fruit/FruitNames.h"
#include "minigames/arcade/puzzle/LevelManager.h"
#include "minigames/arcade/puzzle/PuzzleNames.h"
#include "minigames/fishing/FishManager.h"
#include "minigames/fishing/FishingNames.h"
#include "stations/StationFixture.h"

namespace {

using StoredCountersTest = StationTest;

// Each row stores one extreme value, loads the scene, ends a round by a shortcut and compares what
// is stored afterwards. A new counter needs a row for each end of int.
TEST_F(StoredCountersTest, CountersAtTheEndsOfIntStayInRangeThroughARound) {
    const auto winFruit = [] {
        auto& game = minigames::fruit::FruitGameManager::Instance();
        // No fruit is shot: the hit count is set straight to the goal of the level in play. The
        // goal comes from game.difficulty, not from the stored number, so it fits whatever level
        // the game settled on.
        game.shootNumNow = minigames::fruit::FruitGameManager::TargetFor(game.difficulty);
    };
    const auto solvePuzzle = [] { minigames::puzzle::LevelManager::Instance().NextLevel(); };
    const auto endFishing = [] { minigames::fishing::FishManager::Instance().TimeOut(); };
    struct Case {
        const char* scene;
        const char* key;
        int stored;
        std::function<void()> play;
        int after;  // the stored value after the round
    };
    // A play count of INT_MIN counts as 0 and ends at 1, which shows that the round was counted;
    // INT_MAX has no room to grow and stays. The fruit level stops at 9999 even after a win.
    // Either extreme of the puzzle level plays as level 1, so solving it stores 2.
    const Case cases[] = {
        {minigames::fishing::kSceneName, minigames::fishing::kPlayTimesKey, INT_MAX, endFishing,
         INT_MAX},
        {minigames::fishing::kSceneName, minigames::fishing::kPlayTimesKey, INT_MIN, endFishing, 1},
        {minigames::fruit::kSceneName, minigames::fruit::kPlayTimesKey, INT_MAX, winFruit, INT_MAX},
        {minigames::fruit::kSceneName, minigames::fruit::kPlayTimesKey, INT_MIN, winFruit, 1},
        {minigames::fruit::kSceneName, minigames::fruit::kDifficultyKey, INT_MAX, winFruit, 9999},
        {minigames::fruit::kSceneName, minigames::fruit::kDifficultyKey, INT_MIN, winFruit, 1},
        {minigames::puzzle::kSceneName, minigames::puzzle::kPlayTimesKey, INT_MAX, solvePuzzle,
         INT_MAX},
        {minigames::puzzle::kSceneName, minigames::puzzle::kPlayTimesKey, INT_MIN, solvePuzzle, 1},
        {minigames::puzzle::kSceneName, minigames::puzzle::kLevelKey, INT_MAX, solvePuzzle, 2},
        {minigames::puzzle::kSceneName, minigames::puzzle::kLevelKey, INT_MIN, solvePuzzle, 2},
    };
    for (const Case& c : cases) {
        // Keys repeat between rows, so the stored value is needed to tell which one failed.
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Clears what the previous row's round saved, so that only this row's key is set when the
        // scene loads.
        engine::Preferences::Get().DeleteAll();
        engine::Preferences::Get().SetInt(c.key, c.stored);  // as read from the file
        // The clock is shared between rows, and a finished round can leave it at scale 0.
        eng().clock().SetTimeScale(1);
        Load(c.scene);
        c.play();
        Frames(2);
        EXPECT_EQ(engine::Preferences::Get().GetInt(c.key), c.after);
    }
}

}  // namespace
