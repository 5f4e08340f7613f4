// The restaurant's hand when a child is stuck: what it points at in each step of a visit, when
// it comes (after four idle seconds, at once after a tap beside) and when it goes.
#include "restaurant/RestaurantGuide.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "kit/StuckHand.h"
#include "presentation/VoiceManager.h"
#include "restaurant/Gold.h"
#include "restaurant/MenuBook.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantRole.h"

namespace {

using restaurant::RestaurantGuide;
using restaurant::RestaurantRole;
using Step = RestaurantGuide::Step;

class RestaurantGuideTest : public RestaurantTest {
  protected:
    static kit::StuckHand& Hand() { return kit::StuckHand::Instance(); }
    static RestaurantGuide& Guide() {
        return *engine::Engine::Get().world().FindFirstOfType<RestaurantGuide>();
    }
    static RestaurantRole& Role() { return RestaurantRole::Instance(); }
    static std::string LastVoice() {
        auto* player = presentation::VoiceManager::Instance().voiceSource();
        return player && player->clip ? player->clip->name() : "";
    }
    // Idle until just before and just after the hand's time: it comes only then.
    void ExpectHandAfterIdle(engine::Vec2 at) {
        Seconds(kit::StuckHand::kDefaultIdleSeconds - 0.5);
        EXPECT_FALSE(Hand().isShown());
        Seconds(0.7);
        ASSERT_TRUE(Hand().isShown());
        EXPECT_LT(engine::Vec2::Distance(Hand().fingertip(), at), 0.05f);
    }
    void TapBeside() { TapAt(Role().transform().position().xy() + engine::Vec2{0, -3.2f}); }
};

TEST_F(RestaurantGuideTest, TheHandPointsAtTheCustomerToSitAndToOrderThenAtADishToChoose) {
    Unlock("虾生寿司");  // the one dish whose stations this test has
    OpenRestaurant();
    ASSERT_EQ(Guide().step(), Step::sitDown);
    ExpectHandAfterIdle(Role().transform().position().xy());
    EXPECT_EQ(LastVoice(), "点击凳子坐下");  // said again with the hand

    Tap("ResturantRole");
    Frames(1);
    EXPECT_FALSE(Hand().isShown());  // on the way: nothing to do
    Seconds(5.2);
    ASSERT_EQ(Guide().step(), Step::order);
    EXPECT_FALSE(Hand().isShown());
    TapBeside();  // a tap on the floor: the hand comes at once
    EXPECT_TRUE(Hand().isShown());
    EXPECT_LT(engine::Vec2::Distance(Hand().fingertip(), Role().transform().position().xy()),
              0.05f);

    Tap("ResturantRole");
    Seconds(1.0);
    ASSERT_EQ(Guide().step(), Step::chooseDish);
    EXPECT_FALSE(Hand().isShown());
    Seconds(kit::StuckHand::kDefaultIdleSeconds);
    ASSERT_TRUE(Hand().isShown());
    // On the choose button of a dish the child can cook now, never a locked card's video offer.
    std::string pointed;
    for (const auto& dish : Data().GetGameData().playerMenu) {
        const engine::GameObject* button = Find(restaurant::kChooseButtonPrefix + dish.name);
        if (button &&
            engine::Vec2::Distance(button->transform().position().xy(), Hand().fingertip()) < 0.05f)
            pointed = dish.name;
    }
    ASSERT_FALSE(pointed.empty());
    EXPECT_FALSE(Data().GetDishData(pointed)->isLock);
}

TEST_F(RestaurantGuideTest, AfterEatingTheHandPointsAtACoinUntilEveryCoinIsTapped) {
    Data().SaveSelectDish("虾生寿司");
    Data().SaveGameState(save::GameState::onGameFinished);
    Data().SaveRoleTransform({11.5f, RestaurantRole::kSeatedY, 0}, {1, 1, 1}, {0, 0, 0});
    Data().SaveMakeTimeAndAllTime(20, 60);
    OpenRestaurant();
    EXPECT_EQ(Guide().step(), Step::nothing);  // eating: nothing to do yet
    Seconds(1.2 + 1.4 + 0.6);                  // one bite, the rating, the coins pop up
    ASSERT_EQ(Guide().step(), Step::collectCoin);
    std::vector<restaurant::Gold*> coins = world().FindAllOfType<restaurant::Gold>();
    ASSERT_EQ(coins.size(), 3u);
    ExpectHandAfterIdle(coins[0]->transform().position().xy());
    EXPECT_EQ(LastVoice(), RestaurantGuide::kCoinVoice);

    TapAt(coins[0]->transform().position().xy());
    Frames(1);
    EXPECT_FALSE(Hand().isShown());  // a coin in: the clock starts again
    TapBeside();
    ASSERT_TRUE(Hand().isShown());  // beside the coins: at once, on the next one
    EXPECT_LT(engine::Vec2::Distance(Hand().fingertip(), coins[1]->transform().position().xy()),
              0.05f);
    TapAt(coins[1]->transform().position().xy());
    TapAt(coins[2]->transform().position().xy());
    Seconds(1.0);
    EXPECT_EQ(Guide().step(), Step::nothing);
    EXPECT_FALSE(Hand().isShown());
}

}  // namespace
