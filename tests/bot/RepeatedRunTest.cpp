// Runs of many goals in one process: the tour's round, mini-games entered from the title and
// left by their return buttons, and the save checked against the bot's ledger at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "bot/Tour.h"
#include "presentation/SceneNames.h"
#include "save/DataManager.h"
#include "save/InitialContent.h"
#include "support/GameFixture.h"

namespace {

class RepeatedRunTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        app::RegisterScenes(eng().scenes());
    }

    // Plays `goal` `repeat` times from the title until the bot is done (or a game-time cap).
    std::unique_ptr<bot::Autoplay> Play(const std::string& goal, int repeat,
                                        std::function<void(int, int)> onRound = {}) {
        std::string error;
        auto bot = bot::Autoplay::Create(goal, app::SceneTable(), error, repeat);
        EXPECT_TRUE(bot) << error;
        if (!bot) return bot;
        bot->OnRound(std::move(onRound));
        bot->AttachTo(eng());
        eng().scenes().Load(presentation::SceneNames::kTitle);
        for (int frame = 0; frame < 60 * 60 * 20 && !bot->finished(); ++frame) Frames(1);
        if (!bot->finished()) bot->Stop();
        return bot;
    }
};

bool Has(const std::vector<std::string>& goals, const std::string& name) {
    return std::find(goals.begin(), goals.end(), name) != goals.end();
}

}  // namespace

TEST_F(RepeatedRunTest, ATourRoundIsEveryPlayableDishInMenuOrderThenEveryMiniGame) {
    const kit::SceneTable& table = app::SceneTable();
    const std::vector<std::string> round = bot::TourRound(table);
    std::vector<std::string> dishes, games;
    for (const auto& d : save::InitialDishes())
        if (bot::DishProblem(std::string(d.name), table).empty()) dishes.emplace_back(d.name);
    for (const kit::SceneEntry& e : table)
        if (e.kind == kit::SceneKind::miniGame && e.player) games.push_back(e.name);
    ASSERT_FALSE(dishes.empty());
    ASSERT_FALSE(games.empty());
    std::vector<std::string> expected = dishes;
    expected.insert(expected.end(), games.begin(), games.end());
    EXPECT_EQ(round, expected);
    EXPECT_TRUE(Has(round, "虾生寿司"));
    EXPECT_TRUE(Has(round, presentation::SceneNames::kFishing));
    // Stations are reached through their dishes, never on their own.
    for (const kit::SceneEntry& e : table) {
        if (e.kind == kit::SceneKind::station) {
            EXPECT_FALSE(Has(round, e.name)) << e.name;
        }
    }

    // A dish with a station the bot cannot play is left out, and says why.
    kit::SceneTable withoutPlating;
    for (const kit::SceneEntry& e : table)
        if (e.name != presentation::SceneNames::kPlating) withoutPlating.push_back(e);
    EXPECT_FALSE(Has(bot::TourRound(withoutPlating), "虾生寿司"));
    EXPECT_NE(bot::DishProblem("虾生寿司", withoutPlating).find("寿司摆盘"), std::string::npos);
    EXPECT_NE(bot::DishProblem("比萨饼", table).find("unknown dish"), std::string::npos);
}

TEST_F(RepeatedRunTest, AMiniGameIsEnteredFromTheTitleLeftByItsReturnAndTheSaveAddsUp) {
    std::vector<int> rounds;
    const auto bot = Play(presentation::SceneNames::kFruit, 3, [&](int round, int of) {
        EXPECT_EQ(of, 3);
        rounds.push_back(round);
    });
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->exitCode(), 0) << bot->lastLine();
    EXPECT_EQ(rounds, (std::vector<int>{1, 2, 3}));
    const bot::Ledger& ledger = bot->director().ledger();
    EXPECT_EQ(ledger.games(), 3);
    EXPECT_EQ(ledger.orders(), 0);
    // Each won round paid its coin, and the save holds exactly those.
    EXPECT_EQ(ledger.coinsCollected, ledger.gamesWon);
    EXPECT_EQ(save::DataManager::Instance().GetGameData().gold, ledger.gamesWon);
    EXPECT_NE(bot->lastLine().find("the save adds up"), std::string::npos) << bot->lastLine();
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kTitle);
}

TEST_F(RepeatedRunTest, GoldThatNoOrderOrGamePaidIsReportedAndFailsTheRun) {
    // Behind the bot's back, after the first of two orders: five coins from nowhere.
    const auto bot = Play("鱿鱼寿司", 2, [](int round, int) {
        if (round != 1) return;
        save::DataManager& data = save::DataManager::Instance();
        data.SaveGold(data.GetGameData().gold + 5);
    });
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->exitCode(), 1);
    const bot::Ledger& ledger = bot->director().ledger();
    EXPECT_EQ(ledger.orders(), 2);
    const int gold = save::DataManager::Instance().GetGameData().gold;
    EXPECT_EQ(gold, ledger.coinsCollected + 5);
    EXPECT_NE(bot->lastLine().find("the save does not add up: the gold is " + std::to_string(gold) +
                                   ", the ledger says " + std::to_string(ledger.coinsCollected)),
              std::string::npos)
        << bot->lastLine();
}
