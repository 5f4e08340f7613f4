// The menu book and its dish cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ads/HostBridge.h"
#include "ads/HostNames.h"
#include "ads/ScriptedHost.h"
#include "ads/UIRewardVideo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageLocalization.h"
#include "restaurant/FishBowl.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantMenu.h"
#include "restaurant/RestaurantRole.h"

namespace {

using restaurant::RestaurantDish;
using restaurant::RestaurantMenu;
using MenuState = RestaurantMenu::MenuState;

// The tests tap cards and page buttons by object name, then read the outcome from the menu's
// state, the log and the save data.
class MenuTest : public RestaurantTest {
  protected:
    // The lookup includes inactive objects, so a card can be read whichever page is open. `dish`
    // must name an existing card, because the result is dereferenced at once.
    RestaurantDish& Card(const std::string& dish) {
        return *world().FindIncludingInactive("Dish_" + dish)->GetComponent<RestaurantDish>();
    }
    // An empty handle counts as not shown, and so does an object whose parent is hidden.
    bool Shown(const engine::ObjectHandle& h) { return h.get() && h->activeInHierarchy(); }
    bool PanelUp() { return Find("PhasePanel") != nullptr; }
};

// Walks the book 1, 2, 3, is refused at the end, then walks back 3, 2, 1 and is refused again.
// Order() leaves the book open and at rest on page 1.
TEST_F(MenuTest, PagesTurnOneAtATimeWithinTheBook) {
    Order();
    RestaurantMenu& menu = RestaurantMenu::Instance();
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
    // The page number has already moved to 2 while the turn is still running. Had the second tap
    // counted as well, it would be 3 here.
    EXPECT_EQ(menu.curPage, 2);
    // Waits out the turn, since a tap during it is dropped and the next step would then start from
    // the wrong page.
    Seconds(0.8);
    EXPECT_EQ(menu.menuState, MenuState::showOver);
    EXPECT_TRUE(Find("Page2"));

    Tap("btnNextPage");
    Seconds(0.8);
    // Counted once the second turn is over, so the difference below comes from the refused tap
    // alone: it logs 菜单 once although the page stays at 3.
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
    // A refused tap must not start the turning animation, so the book is at rest right after it
    // and page 1 stays in view.
    EXPECT_FALSE(menu.book->isPlaying());
    EXPECT_TRUE(Find("Page1"));
}

TEST_F(MenuTest, ADishShortOfFishOpensTheFishBowlInsteadOfStarting) {
    // Done before Order(), so the book opens on a save that is already short of shrimp.
    Data().RequireFish("虾", -100);
    Order();
    // A locked card would offer the video instead, so the lock is lifted to let the tap reach the
    // fish check.
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    restaurant::FishBowl& bowl = restaurant::FishBowl::Instance();
    EXPECT_TRUE(bowl.isShown());
    EXPECT_TRUE(Logged("缺虾"));
    EXPECT_TRUE(Logged("高亮虾"));
    // A started dish shows its panel within 0.2 s, as the end of this test checks. Four seconds
    // would therefore also reveal a late panel or a scene change.
    Seconds(4);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Logged("开始获取当前菜式"));
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);

    // With shrimp caught the same card starts the dish.
    Data().RequireFish("虾", 3);
    // The bowl is closed and given a frame before the card is tapped again.
    bowl.Close();
    Frames(1);
    Unlock("虾生寿司");
    Tap("选择_虾生寿司");
    Seconds(0.2);
    EXPECT_TRUE(PanelUp());
}

// Being unavailable is separate from being locked: it has its own mark on the card and its own
// answer to a tap.
TEST_F(MenuTest, ADishWhoseStationsAreNotInTheGameCannotBeChosen) {
    Order();
    RestaurantDish& squid = Card("鱿鱼寿司");  // its cutting station is not in this game
    EXPECT_FALSE(squid.IsAvailable());
    EXPECT_TRUE(Shown(squid.objComingSoon));
    EXPECT_FALSE(Shown(Card("虾生寿司").objComingSoon));

    Tap("选择_鱿鱼寿司");
    EXPECT_TRUE(Logged("即将推出鱿鱼寿司"));
    // The refusal must come before the choice is stored, or the save would hold a dish that cannot
    // be made.
    EXPECT_NE(Data().GetGameData().selectDishName, "鱿鱼寿司");
    Seconds(4);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
}

// A locked card offers the video before the dish can be chosen: every answer of the host, and
// the player's cancel, played through the scripted host.
TEST_F(MenuTest, ALockedDishIsOfferedTheVideoAndOnlyTheRewardUnlocksIt) {
    using Outcome = ads::ScriptedHost::Outcome;
    // The bridge takes ownership through the unique_ptr. This raw pointer stays only to script the
    // answers and count the requests, so it must not be used after another host is set.
    auto* host = new ads::ScriptedHost(Outcome::success);
    ads::HostBridge::SetHost(std::unique_ptr<ads::Host>(host));
    Order();
    RestaurantDish& shrimp = Card("虾生寿司");
    ASSERT_TRUE(Data().GetDishData("虾生寿司")->isLock);
    EXPECT_TRUE(Shown(shrimp.objLock));
    EXPECT_TRUE(Shown(shrimp.objUnlockOffer));
    auto& panel = ads::UIRewardVideo::Instance();
    auto locked = [&] { return Data().GetDishData("虾生寿司")->isLock; };
    // Gives an empty text when the panel's label is not found, so the text checks fail with a
    // message instead of crashing.
    auto question = [&] {
        engine::GameObject* t = Find("RewardVideoText");
        return t ? t->GetComponent<engine::Text>()->text : std::string();
    };
    // Needs the panel on screen, because the button is dereferenced unchecked. The loop therefore
    // asserts shown() first.
    auto playWorks = [&] { return Find("btnPlay")->GetComponent<engine::Button>()->interactable; };

    // One round: a tap on the locked card sends the load request, and pressing play sends the show
    // request. `show` has no effect in rounds where the player cancels.
    struct Case {
        const char* name;
        Outcome load;    // the answer to the load request
        Outcome show;    // the answer to play
        bool pressPlay;  // false: the player cancels the question
        bool asked;      // the question shows with play working
        bool unlocked;
    };
    // The rows share one save and one card, so the row that unlocks the dish must stay last. After
    // it a tap would choose the dish instead of raising the question.
    const Case cases[] = {
        {"no video", Outcome::loadfail, Outcome::success, false, false, false},
        {"player cancels", Outcome::success, Outcome::success, false, true, false},
        {"video cancelled", Outcome::success, Outcome::cancel, true, true, false},
        {"no video to play", Outcome::success, Outcome::loadfail, true, true, false},
        {"video watched", Outcome::success, Outcome::success, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->SetOutcome(ads::HostMethod::kLoadOppoRewardVideoAD, c.load);
        host->SetOutcome(ads::HostMethod::kShowOppoRewardVideoAD, c.show);
        // Each tap must send exactly one new load request, even when an earlier round already got
        // a video.
        const int loads = host->CountOf(ads::HostMethod::kLoadOppoRewardVideoAD);
        Tap("选择_虾生寿司");
        Frames(1);  // the host's answer comes on the next frame
        EXPECT_EQ(host->CountOf(ads::HostMethod::kLoadOppoRewardVideoAD), loads + 1);
        EXPECT_FALSE(PanelUp());  // never chosen while locked
        ASSERT_TRUE(panel.shown());
        // Game time stands still while the panel is up and must run again once it closes,
        // whichever way the round ended.
        EXPECT_FLOAT_EQ(eng().clock().timeScale(), 0.0f);
        EXPECT_EQ(playWorks(), c.asked);
        // The same panel serves both answers: with a video loaded it asks whether to watch,
        // without one it says the dish is not open yet and play is disabled.
        EXPECT_NE(question().find(c.asked ? "是否观看免费视频解锁" : "尚未开放"), std::string::npos)
            << question();
        EXPECT_NE(question().find("虾生寿司"), std::string::npos);
        TapWidget(c.pressPlay && c.asked ? "btnPlay" : "btnCancle");
        Frames(1);
        // Only the row "no video to play" gets here: loading succeeded, so play was pressed, but
        // showing failed. The panel stays up with play disabled and needs a cancel to close.
        if (c.pressPlay && c.show == Outcome::loadfail) {
            ASSERT_TRUE(panel.shown());  // the host had nothing to play after all
            EXPECT_FALSE(playWorks());
            TapWidget("btnCancle");
        }
        Frames(2);
        EXPECT_FALSE(panel.shown());
        EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1.0f);
        // The saved lock and the lock drawn on the card must change together.
        EXPECT_EQ(locked(), !c.unlocked);
        EXPECT_EQ(Shown(shrimp.objLock), !c.unlocked);
        EXPECT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
    }
    // Unlocked, the card chooses the dish; the unlock is saved for the next start.
    Tap("选择_虾生寿司");
    Seconds(0.2);
    EXPECT_TRUE(PanelUp());
    // The new run shows whether the unlock was stored. The other dish staying locked shows that
    // the reward covers just the dish asked about.
    StartRun();
    EXPECT_FALSE(Data().GetDishData("虾生寿司")->isLock);
    EXPECT_TRUE(Data().GetDishData("三文鱼牛油果青瓜卷寿司")->isLock);
}

// In English a locked dish has one name: the card says what the unlock question says.
TEST_F(MenuTest, InEnglishTheCardAndTheUnlockQuestionNameTheDishAlike) {
    auto* host = new ads::ScriptedHost(ads::ScriptedHost::Outcome::success);
    ads::HostBridge::SetHost(std::unique_ptr<ads::Host>(host));
    // Set before Order() loads the scene, so the cards are built with English already in force.
    presentation::LanguageLocalization::SetLanguage("English", true);
    Order();
    // The name is drawn by a sprite renderer on the card's child "Name". A card without that child
    // gives an empty text, which fails the comparison below.
    auto cardName = [&](const std::string& dish) {
        const engine::GameObject* label = Card(dish).gameObject().FindChild("Name");
        return label ? label->GetComponent<engine::SpriteRenderer>()->text : std::string();
    };
    for (const char* dish : {"虾生寿司", "三文鱼牛油果青瓜卷寿司", "金枪鱼芒果青瓜卷寿司"}) {
        std::string name = cardName(dish);
        // A long name breaks in two lines that fit the card's width.
        std::istringstream lines(name);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 16u) << line;
        // A line break stands in place of a space, so putting the space back must give exactly the
        // name in the language table.
        std::replace(name.begin(), name.end(), '\n', ' ');
        EXPECT_EQ(name, presentation::LanguageLocalization::Text(dish)) << dish;
    }
    Tap("选择_虾生寿司");
    Frames(1);
    ASSERT_TRUE(ads::UIRewardVideo::Instance().shown());
    const std::string question = Find("RewardVideoText")->GetComponent<engine::Text>()->text;
    // The card's text is searched for as drawn, so a line break in it would have to appear in the
    // question too.
    EXPECT_NE(question.find(cardName("虾生寿司")), std::string::npos) << question;
}

}  // namespace
