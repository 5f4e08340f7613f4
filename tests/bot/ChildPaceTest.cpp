// Fairness for a small child: every dish played whole at a child's pace (a pause to look and
// think before each touch, slow drags, a touch beside the target now and then), a few seeds
// each. The station allowances must pay such a child well: the median run earns three coins
// and no run earns fewer than two. The bot's quick pace stays well ahead, so speed still shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/HostBridge.h"
#include "ads/ScriptedHost.h"
#include "app/SceneTable.h"
#include "bot/Autoplay.h"
#include "bot/Tour.h"
#include "presentation/SceneNames.h"
#include "restaurant/RestaurantRole.h"
#include "save/DataManager.h"
#include "save/InitialContent.h"
#include "support/GameFixture.h"

namespace {

constexpr std::uint32_t kSeeds[] = {11, 22, 33, 44, 55};

struct ChildRun {
    bool paid = false;
    int coins = 0;       // gold the child brought into the counter
    float makeTime = 0;  // the dish's make time and allowance as the customer rates them
    float allTime = 0;
    std::map<std::string, float> stationSeconds;  // by station scene
};

class ChildPaceTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        app::RegisterScenes(eng().scenes());
        // A locked dish's video is watched to its end, as the desktop's host does.
        ads::HostBridge::SetHost(
            std::make_unique<ads::ScriptedHost>(ads::ScriptedHost::Outcome::success));
    }

    ChildRun Play(const std::string& dish, const bot::Pace& pace) {
        ChildRun run;
        std::string error;
        auto bot = bot::Autoplay::Create(dish, app::SceneTable(), error);
        EXPECT_TRUE(bot) << error;
        if (!bot) return run;
        bot->SetPace(pace);
        bot->AttachTo(eng());
        eng().scenes().Load(presentation::SceneNames::kTitle);
        const int goldBefore = save::DataManager::Instance().GetGameData().gold;
        float lastAll = 0, lastMake = 0;
        for (int frame = 0; frame < 60 * 60 * 12 && !bot->finished(); ++frame) {
            Frames(1);
            const save::GameData data = save::DataManager::Instance().GetGameData();
            // Each station records the dish's running make time and adds its allowance; the
            // customer rates the last of these, then clears both.
            if (data.makeTime > lastMake || data.allTime > lastAll) {
                run.stationSeconds[eng().scenes().activeScene()] += data.makeTime - lastMake;
                lastAll = data.allTime;
                lastMake = data.makeTime;
                run.makeTime = data.makeTime;
                run.allTime = data.allTime;
            }
        }
        if (!bot->finished()) bot->Stop();
        EXPECT_EQ(bot->exitCode(), 0) << dish << ": " << bot->lastLine();
        run.paid = bot->exitCode() == 0;
        run.coins = save::DataManager::Instance().GetGameData().gold - goldBefore;
        return run;
    }
};

}  // namespace

TEST_F(ChildPaceTest, EveryDishPaysAChildAtAChildsPaceWellAndTheQuickBotBest) {
    const kit::SceneTable& table = app::SceneTable();
    for (const auto& d : save::InitialDishes()) {
        const std::string dish(d.name);
        if (!bot::DishProblem(dish, table).empty()) continue;
        SCOPED_TRACE(dish);
        std::vector<float> times;
        std::vector<int> coins;
        std::map<std::string, std::vector<float>> stations;
        float allTime = 0;
        for (std::uint32_t seed : kSeeds) {
            const ChildRun run = Play(dish, bot::Pace::Child(seed));
            if (!run.paid) continue;
            times.push_back(run.makeTime);
            allTime = run.allTime;
            // The coins the customer pays (those the child then taps in are counted apart).
            const int paid = restaurant::RestaurantRole::RateDish(run.makeTime, run.allTime).gold;
            coins.push_back(paid);
            std::printf("    seed %u: %.1f s of %.0f s, %d coins paid, %d collected\n",
                        static_cast<unsigned>(seed), run.makeTime, run.allTime, paid, run.coins);
            for (const auto& [scene, s] : run.stationSeconds) stations[scene].push_back(s);
            EXPECT_EQ(run.coins, paid)
                << "seed " << seed << ": every coin paid reaches the counter";
            EXPECT_GE(paid, 2) << "seed " << seed << ": " << run.makeTime << " s of " << run.allTime
                               << " s";
        }
        ASSERT_EQ(times.size(), std::size(kSeeds));
        std::vector<int> sortedCoins = coins;
        std::sort(sortedCoins.begin(), sortedCoins.end());
        EXPECT_EQ(sortedCoins[sortedCoins.size() / 2], 3) << "the median child run";
        std::sort(times.begin(), times.end());
        std::printf("  %s: allowance %.0f s, child median %.1f s, worst %.1f s, coins paid",
                    dish.c_str(), allTime, times[times.size() / 2], times.back());
        for (int c : coins) std::printf(" %d", c);
        std::printf("\n");
        for (auto& [scene, s] : stations) {
            std::sort(s.begin(), s.end());
            std::printf("    %s: median %.1f s, worst %.1f s\n", scene.c_str(), s[s.size() / 2],
                        s.back());
        }

        const ChildRun quick = Play(dish, bot::Pace::Quick());
        std::printf("    the quick bot: %.1f s\n", quick.makeTime);
        EXPECT_EQ(restaurant::RestaurantRole::RateDish(quick.makeTime, quick.allTime).gold, 3)
            << "the quick bot: " << quick.makeTime << " s";
        EXPECT_LT(quick.makeTime, times.front()) << "the quick bot is faster than any child run";
    }
}
