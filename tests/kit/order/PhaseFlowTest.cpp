// The phase flow between the restaurant and the stations, and the make timer.
#include <gtest/gtest.h>

#include "kit/order/GameManager.h"
#include "kit/order/SushiMakeTimer.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantRole.h"

namespace {

using kit::GameManager;
using kit::SushiMakeTimer;

// Fixture for whole orders played in game time. Many waits below are sums of station work, closing
// zoom, panel, countdown and cover, so changing one of those lengths shifts the checks that follow
// it.
class PhaseFlowTest : public RestaurantTest {
  protected:
    // The scene the loader has been asked for, empty while nothing was asked. It shows a request
    // while the cover is still up, before the active scene changes.
    [[nodiscard]] const std::string& Asked() {
        return presentation::SceneLoader::Instance().GetSceneName();
    }
};

TEST_F(PhaseFlowTest, MakeTimerShowsMinutesAndSeconds) {
    // Fractions are cut off, not rounded: 59.9 stays 00:59 and 75.4 is 01:15. A negative time
    // shows as zero.
    const std::pair<float, const char*> cases[] = {{0, "00:00"},       {59.9f, "00:59"},
                                                   {75.4f, "01:15"},   {600, "10:00"},
                                                   {3599.5f, "59:59"}, {-3, "00:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(kit::SushiMakeTimer::FormatTime(seconds), shown) << seconds;
}

TEST_F(PhaseFlowTest, TheTimeOfEveryStationAddsUp) {
    Data().SaveSelectDish("虾生寿司");
    Station(presentation::SceneNames::kPinching, 30);
    Station(presentation::SceneNames::kPlating, 50);
    eng().scenes().Load(presentation::SceneNames::kPinching);
    // A little more than the station's 30 s of work. The make time must stop at 30 when the work
    // is done, not run on.
    Seconds(30.2);
    EXPECT_NEAR(Data().GetGameData().makeTime, 30, 0.1);
    EXPECT_FLOAT_EQ(Data().GetGameData().allTime, 60);
    Seconds(0.9 + GameManager::kPanelAfterZoomSeconds + 3 + 1.2);  // zoom, panel, countdown, cover
    ASSERT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kPlating);
    // The clock carries on from the first station's 30 s. The zoom, panel and countdown in between
    // have added nothing.
    EXPECT_EQ(kit::SushiMakeTimer::Instance().textTime->text, "00:30");
    Seconds(50);
    EXPECT_NEAR(Data().GetGameData().makeTime, 80, 0.2);
    // Each of the two stations adds 60 to the allowed time, while the make time grows by the work
    // done: 30 + 50 = 80.
    EXPECT_FLOAT_EQ(Data().GetGameData().allTime, 120);
}

TEST_F(PhaseFlowTest, ADishVisitsItsStationsInOrderAndComesBackToBeServed) {
    Station("切菜", 1);
    Station(presentation::SceneNames::kPinching, 1);
    Station(presentation::SceneNames::kPlating, 1);
    std::vector<std::string> visited;
    save::Dish onReturn;
    save::GameState stateOnReturn{};
    // Registers the restaurant anew so that the save is read before the scene is built, as
    // building it may already change the state. Each load overwrites the copies, so the last
    // return is what gets checked.
    eng().scenes().Register(presentation::SceneNames::kRestaurant, [&] {
        if (auto dish = Data().GetDishData("鱿鱼寿司")) onReturn = *dish;
        stateOnReturn = Data().GetGameData().gameState;
        restaurant::BuildRestaurantScene();
    });
    Order();
    // Counted after the order is taken, so that only the loads of the dish's own round are in the
    // difference.
    const int loadsBefore = eng().scenes().loadCount();
    Tap("选择_鱿鱼寿司");
    // Before the first station: an ad break, then 3 s of countdown and 1 s of cover.
    for (int i = 0; i < 60 * 30 && visited.size() < 4; ++i) {
        Frames(1);
        const std::string& active = eng().scenes().activeScene();
        if (visited.empty() || visited.back() != active) visited.push_back(active);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{presentation::SceneNames::kRestaurant, "切菜",
                                                 presentation::SceneNames::kPinching,
                                                 presentation::SceneNames::kPlating}));
    // The last station's work, its zoom and the panel's wait.
    Seconds(1 + 0.9 + GameManager::kPanelAfterZoomSeconds + 0.1);
    EXPECT_TRUE(Logged("全部阶段完成，2秒后返回餐馆上菜"));
    Seconds(1.8);
    // 1.9 s after the last phase the plating station must still be there. The return comes after 2
    // s of waiting and the cover.
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kPlating);
    Seconds(1.2);
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
    // Three stations and the restaurant make four loads, so no scene was loaded twice.
    EXPECT_EQ(eng().scenes().loadCount() - loadsBefore, 4);
    // The phase stays at 3 on the way back, which tells the restaurant that the last station was
    // reached.
    EXPECT_EQ(onReturn.curPhase, 3);
    EXPECT_EQ(stateOnReturn, save::GameState::onGameFinished);
    // Ads before the first and the third station, none after the last phase.
    EXPECT_EQ(LogCount("LoadNShow(1)"), 2u);
    EXPECT_EQ(restaurant::RestaurantRole::Instance().roleState,
              restaurant::RestaurantRole::RoleState::eatting);
}

TEST_F(PhaseFlowTest, GoButtonLoadsTheStationOnceOnTheNextFrame) {
    Order();
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(0.5);
    ASSERT_TRUE(Find("PhasePanel"));
    EXPECT_TRUE(Find("objCloseBtn"));
    EXPECT_TRUE(kit::GameManager::Instance().countdownPending());
    const int loads = eng().scenes().loadCount();

    Tap("objGo");
    // The press alone asks for nothing; the request goes out on the next frame.
    EXPECT_TRUE(Asked().empty());
    Frames(1);
    EXPECT_EQ(Asked(), presentation::SceneNames::kPinching);
    Tap("objGo");  // pressed again behind the cover: nothing more
    Seconds(1.0);
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kPinching);
    // Longer than the 3 s countdown, so a countdown still running after the button would show up
    // as a second load.
    Seconds(4);
    EXPECT_EQ(eng().scenes().loadCount() - loads, 1);
}

TEST_F(PhaseFlowTest, ATapOnThePanelGoesOnAfterItsFirstSecond) {
    Order();
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(0.5);
    ASSERT_TRUE(Find("PhasePanel"));
    // On the scroll's picture, away from the buttons: too early, nothing yet.
    TapAt({-1.2f, 0.6f});
    Frames(1);
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(kit::GameManager::Instance().countdownPending());
    // With the first half second this makes about 1.1 s, just past the time in which the panel
    // ignores taps.
    Seconds(0.6);
    TapAt({-1.2f, 0.6f});
    Frames(1);
    EXPECT_EQ(Asked(), presentation::SceneNames::kPinching);
    EXPECT_FALSE(Data().GetDishData("虾生寿司")->curPhase == 0);
}

TEST_F(PhaseFlowTest, TheCloseButtonStillGivesUpWhenThePanelTakesTaps) {
    Order();
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    // Past the first second the whole panel takes taps, so a tap on the close button could also
    // count as going on. Closing must win.
    Seconds(1.5);
    Tap("objCloseBtn");
    // A request would come a frame after the tap, so one frame more is given before checking that
    // there is none.
    Frames(2);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(kit::GameManager::Instance().countdownPending());
}

TEST_F(PhaseFlowTest, ReturnFromThePausePanelWinsOverThePhaseCountdown) {
    Data().SaveSelectDish("虾生寿司");
    Station("捏寿司", 1);
    Station("寿司摆盘", 1);
    eng().scenes().Load("捏寿司");
    Frames(1);
    // Waits for the station's work, zoom and panel, for at most 10 s. The check after the loop
    // tells a countdown from a timeout.
    for (int i = 0; i < 60 * 10 && !kit::GameManager::Instance().countdownPending(); ++i) Frames(1);
    ASSERT_TRUE(kit::GameManager::Instance().countdownPending());
    Seconds(2.5);  // half a second left: it runs out while the cover is up for the return

    TapWidget("PauseButton");
    TapWidget("ReturnButton");
    EXPECT_EQ(Asked(), presentation::SceneNames::kTitle);
    Seconds(3);
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kTitle);
    // Had the countdown been let through, the loader would now name the plating station instead of
    // the title.
    EXPECT_EQ(Asked(), presentation::SceneNames::kTitle);
}

TEST_F(PhaseFlowTest, CloseButtonGivesUpTheDishBeforeItsFirstStation) {
    Order();
    // Times other than zero, so that the zeros checked after closing prove a reset.
    Data().SaveMakeTimeAndAllTime(12, 60);
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(0.5);
    // Choosing the dish already counts its first phase, before any station is loaded. Closing
    // therefore has to take it back to 0.
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 1);
    Tap("objCloseBtn");
    EXPECT_FALSE(Find("PhasePanel"));
    EXPECT_TRUE(Find("objMenu"));
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 0);
    EXPECT_FLOAT_EQ(Data().GetGameData().makeTime, 0);
    EXPECT_FLOAT_EQ(Data().GetGameData().allTime, 0);
    // Longer than the countdown and the cover together, so a countdown left running would have
    // changed the scene by now.
    Seconds(4);
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
    EXPECT_TRUE(Asked().empty());

    // The dish can be chosen again.
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(0.5);
    EXPECT_TRUE(Find("PhasePanel"));
}

TEST_F(PhaseFlowTest, ReplayingTheRestaurantGivesUpTheChosenDishAsClosingThePanelDoes) {
    Order();
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(0.5);
    ASSERT_EQ(Data().GetDishData("虾生寿司")->curPhase, 1);
    TapWidget("PauseButton");
    TapWidget("ReplayButton");
    Frames(1);
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 0);
    EXPECT_FLOAT_EQ(Data().GetGameData().allTime, 0);

    // The next order of that dish starts at its first station again.
    Tap("ResturantRole");
    Seconds(5.2);
    Tap("ResturantRole");
    Seconds(1.0);
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(3);
    // If the replay had left the phase at 1, this choice would count on to 2 and name the plating
    // station.
    EXPECT_EQ(kit::GameManager::Instance().sceneName, "捏寿司");
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 1);
}

TEST_F(PhaseFlowTest, AStationStartedOnItsOwnCountsAsTheDishsPhase) {
    // No dish chosen, no phase counted: the default dish, and this station is its first phase.
    Station(presentation::SceneNames::kPinching, 1);
    eng().scenes().Load(presentation::SceneNames::kPinching);
    // The station's 1 s of work with a margin, its closing zoom, then the wait for the panel.
    Seconds(1.2 + 0.9 + 1.5);
    EXPECT_EQ(Data().GetGameData().selectDishName, "虾生寿司");
    // The manager already names the next station and the phase is already 2 while the panel is up,
    // before that scene is loaded.
    EXPECT_EQ(kit::GameManager::Instance().sceneName, presentation::SceneNames::kPlating);
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 2);
}

}  // namespace
