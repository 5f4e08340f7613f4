// The menu book and its dish cards.
#include <gtest/gtest.h>

#include "hub/FishBowl.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/ResturantMenu.h"
#include "restaurant/ResturantRole.h"

namespace {

using restaurant::ResturantDish;
using restaurant::ResturantMenu;
using MenuState = ResturantMenu::MenuState;

class MenuTest : public RestaurantTest {
  protected:
    ResturantDish& Card(const std::string& dish) {
        return *world().FindIncludingInactive("Dish_" + dish)->GetComponent<ResturantDish>();
    }
    bool Shown(const engine::ObjectHandle& h) { return h.get() && h->activeInHierarchy(); }
    bool PanelUp() { return Find("PhasePanel") != nullptr; }
};

TEST_F(MenuTest, PagesTurnOneAtATimeWithinTheBook) {
    Order();
    ResturantMenu& menu = ResturantMenu::Instance();
    ASSERT_EQ(menu.curPage, 1);
    ASSERT_EQ(menu.menuState, MenuState::showOver);
    EXPECT_TRUE(Find("Page1"));
    EXPECT_FALSE(Find("btnOpenPage"));
    // The darkened pictures never show.
    EXPECT_FALSE(Find("寿司暗"));

    Tap("btnNextPage");
    EXPECT_EQ(menu.menuState, MenuState::turningNext);
    EXPECT_FALSE(Find("Page1"));
    Tap("btnNextPage");  // while turning: ignored
    EXPECT_EQ(menu.curPage, 2);
    Seconds(0.8);
    EXPECT_EQ(menu.menuState, MenuState::showOver);
    EXPECT_TRUE(Find("Page2"));

    Tap("btnNextPage");
    Seconds(0.8);
    const std::size_t sounds = LogCount("菜单");
    Tap("btnNextPage");
    EXPECT_EQ(menu.curPage, 3);
    EXPECT_TRUE(Logged("已经是最后一页了"));
    EXPECT_EQ(LogCount("菜单"), sounds + 1);
    EXPECT_TRUE(Find("Page3"));

    Tap("btnPreviousPage");
    Seconds(0.8);
    Tap("btnPreviousPage");
    Seconds(0.8);
    ASSERT_EQ(menu.curPage, 1);
    Tap("btnPreviousPage");
    EXPECT_TRUE(Logged("已经是第一页了"));
    EXPECT_EQ(menu.curPage, 1);
    EXPECT_FALSE(menu.book->isPlaying());
    EXPECT_TRUE(Find("Page1"));
}

TEST_F(MenuTest, ADishShortOfFishOpensTheFishBowlInsteadOfStarting) {
    Data().RequireFish("虾", -100);
    Order();
    Tap("选择_虾生寿司");
    hub::FishBowl& bowl = hub::FishBowl::Instance();
    EXPECT_TRUE(bowl.isShown());
    EXPECT_TRUE(Logged("缺虾"));
    EXPECT_TRUE(Logged("高亮虾"));
    Seconds(4);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Logged("开始获取当前菜式"));
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);

    // With shrimp caught the same card starts the dish.
    Data().RequireFish("虾", 3);
    bowl.Close();
    Frames(1);
    Tap("选择_虾生寿司");
    Seconds(0.2);
    EXPECT_TRUE(PanelUp());
}

TEST_F(MenuTest, ADishWhoseStationsAreNotInTheGameCannotBeChosen) {
    Order();
    ResturantDish& squid = Card("鱿鱼寿司");  // its cutting station is not in this game
    EXPECT_FALSE(squid.IsAvailable());
    EXPECT_TRUE(Shown(squid.objComingSoon));
    EXPECT_FALSE(Shown(Card("虾生寿司").objComingSoon));

    Tap("选择_鱿鱼寿司");
    EXPECT_TRUE(Logged("即将推出鱿鱼寿司"));
    EXPECT_NE(Data().GetGameData().selectDishName, "鱿鱼寿司");
    Seconds(4);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
}

TEST_F(MenuTest, ChoosingALockedDishClearsItsLock) {
    Order();
    ResturantDish& shrimp = Card("虾生寿司");
    ASSERT_TRUE(Data().GetDishData("虾生寿司")->isLock);
    EXPECT_TRUE(Shown(shrimp.objLock));
    Tap("选择_虾生寿司");
    EXPECT_FALSE(Data().GetDishData("虾生寿司")->isLock);
    EXPECT_FALSE(Shown(shrimp.objLock));
    EXPECT_EQ(Data().GetGameData().selectDishName, "虾生寿司");
    auto& role = *world().FindFirstOfType<restaurant::ResturantRole>();
    EXPECT_EQ(Data().GetGameData().rolePos->x, role.objSeat->transform().position().x);
    Seconds(0.2);
    EXPECT_TRUE(PanelUp());
}

TEST_F(MenuTest, TheCardsOwnPanelStartsItsStationOnce) {
    Order();
    ResturantDish& shrimp = Card("虾生寿司");
    const int loads = eng().scenes().loadCount();
    shrimp.Show();
    EXPECT_TRUE(Logged("开始进入当前阶段捏寿司"));
    Seconds(2);
    shrimp.EnterCurPhase();  // the start button during the countdown
    Seconds(5);
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kPinching);
    EXPECT_EQ(eng().scenes().loadCount() - loads, 1);
}

}  // namespace
