// The coins the customer pays: appearing, being tapped, flying to the counter, being saved.
#include <gtest/gtest.h>

#include "kit/order/GoldManager.h"
#include "restaurant/Gold.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantRole.h"

namespace {

using restaurant::Gold;
using GoldState = Gold::GoldState;

class GoldTest : public RestaurantTest {
  protected:
    // A served customer rated 3 coins; returns once the coins have been spawned.
    std::vector<Gold*> ThreeCoins() {
        Data().SaveGold(5);
        Data().SaveSelectDish("虾生寿司");
        Data().SaveGameState(save::GameState::onGameFinished);
        Data().SaveRoleTransform({11.5f, restaurant::RestaurantRole::kSeatedY, 0}, {1, 1, 1},
                                 {0, 0, 0});
        Data().SaveMakeTimeAndAllTime(20, 60);
        OpenRestaurant();
        Seconds(1.2 + 1.4 + 0.1);  // one bite, then the rating animation
        return world().FindAllOfType<Gold>();
    }
    void TapCoin(const Gold& coin) { TapAt(coin.transform().position().xy()); }
    int Saved() { return Data().GetGameData().gold; }
    int Shown() { return kit::GoldManager::Instance().gold; }
};

TEST_F(GoldTest, CoinsTappedQuicklyFlyTogetherAndAreSavedOneByOne) {
    std::vector<Gold*> coins = ThreeCoins();
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(Shown(), 5);
    // The coins lie at x offsets -1, 0 and +1 from the customer, on the table.
    EXPECT_FLOAT_EQ(coins[0]->transform().position().x, 10.5f);
    EXPECT_FLOAT_EQ(coins[2]->transform().position().x, 12.5f);
    EXPECT_FLOAT_EQ(coins[1]->transform().position().y, 0);

    // Still appearing: a tap does nothing.
    TapCoin(*coins[0]);
    EXPECT_EQ(coins[0]->goldState, GoldState::appear);
    Seconds(0.5);
    ASSERT_EQ(coins[0]->goldState, GoldState::idle);

    for (Gold* coin : coins) TapCoin(*coin);
    Seconds(0.32);  // each waits 0.25 s after its tap, then flies
    int flying = 0;
    for (Gold* coin : coins) flying += coin->goldState == GoldState::beTouch;
    EXPECT_EQ(flying, 3);
    // A coin in flight ignores further taps.
    const std::size_t picks = LogCount("点中GoldTouch");
    TapCoin(*coins[2]);
    EXPECT_EQ(LogCount("点中GoldTouch"), picks);

    // Each arrival adds one to the counter and to the save at once.
    int last = Shown();
    std::size_t left = world().FindAllOfType<Gold>().size();
    while (left > 0) {
        Frames(1);
        const std::size_t now = world().FindAllOfType<Gold>().size();
        ASSERT_EQ(Shown() - last, static_cast<int>(left - now));
        ASSERT_EQ(Saved(), Shown());
        last = Shown();
        left = now;
    }
    EXPECT_EQ(Shown(), 8);
    EXPECT_EQ(Saved(), 8);
    EXPECT_EQ(kit::GoldManager::Instance().textGoldNum->text, "8");
}

TEST_F(GoldTest, TheLastCoinCountsThePlayAndReturnsToTheTitle) {
    std::vector<Gold*> coins = ThreeCoins();
    Seconds(0.5);
    TapCoin(*coins[0]);
    TapCoin(*coins[1]);
    Seconds(1.5);
    EXPECT_EQ(Data().GetGameData().playGameTimes, 0);
    EXPECT_EQ(restaurant::RestaurantRole::Instance().gold, 1);

    TapCoin(*coins[2]);
    Seconds(1.0);
    EXPECT_EQ(Data().GetGameData().playGameTimes, 1);
    EXPECT_TRUE(Logged("游玩次数达到1"));
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
    Seconds(1.0 + 1.1);  // 1 s until the title is asked for, 1 s behind the cover
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kTitle);
}

}  // namespace
