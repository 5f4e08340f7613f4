// The automatic pop-ups, the rating pop-up and the store jump with its one-time hint.
#include <gtest/gtest.h>

#include <any>

#include "AdsFixture.h"
#include "ads/AdsServices.h"
#include "ads/HostNames.h"
#include "ads/LoadMoreOfUs.h"
#include "ads/MoreOfUsCanvas.h"
#include "ads/ParentalGate.h"
#include "ads/PopupTemplates.h"
#include "ads/RateUsCanvas.h"
#include "ads/UINotifier.h"
#include "core/MessageCenter.h"
#include "engine/io/Preferences.h"

namespace {

using namespace ads;

class PopupsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        RegisterPopupTemplates();
        PopupTemplates::Register(LoadMoreOfUs::kMiniHintTemplate, [this] { ++miniHints_; });
        EmptyScene("寿司游戏入口");
        (void)LoadMoreOfUs::Instance();
    }
    void OpenApp(const std::string& package) {
        core::MessageCenter::DispatchMessage("MoreOfUsCanvas_OpenApp",
                                             core::MessageEntity({}, {std::any(package)}));
    }
    int miniHints_ = 0;
};

TEST_F(PopupsTest, TheRecommendationWaitsForAGoodMomentAndTheRatingComesAfterSixMinutes) {
    Seconds(181);
    EXPECT_FALSE(Up("RecommendCanvas"));  // due, but no notifier screen and the game runs
    // A notifier screen comes up: the recommendation shows at once.
    auto& screen = world().CreateObject("Screen");
    screen.AddComponent<UINotifier>();
    Frames(1);
    ASSERT_TRUE(Up("RecommendCanvas"));
    TapWidget("RecommendClose");
    Frames(1);
    EXPECT_FALSE(Up("RecommendCanvas"));
    screen.SetActive(false);
    Seconds(360 - 180);  // the rating is due now, but the game runs and no notifier is up
    EXPECT_FALSE(Up("RateUsCanvas"));
    // A pause panel stops the clock: also a good moment.
    eng().clock().SetTimeScale(0);
    Frames(1);
    ASSERT_TRUE(Up("RateUsCanvas"));
    EXPECT_TRUE(Logged("RateUsCanvas-》Show"));
    // It asks the child to fetch a grown-up; it asks no child for stars.
    EXPECT_EQ(std::string(RateUsCanvas::kVoice), ParentalGate::kVoice);
    eng().clock().SetTimeScale(1);
    // Each once per run.
    screen.SetActive(true);
    Seconds(600);
    EXPECT_EQ(engine::Logger::Get().Count("弹出 自动弹出评分Canvas"), 1u);
    EXPECT_EQ(engine::Logger::Get().Count("弹出 自动弹出游戏推荐Canvas"), 1u);
}

TEST_F(PopupsTest, TheRatingsLikeOpensTheGamesOwnPageAndNoOnlyRemovesIt) {
    for (bool like : {false, true}) {
        SCOPED_TRACE(like);
        ASSERT_TRUE(PopupTemplates::Make(LoadMoreOfUs::kRateTemplate));
        Frames(1);
        TapWidget(like ? "RateUsLike" : "RateUsNo");
        Frames(1);
        EXPECT_FALSE(Up("RateUsCanvas"));
        // Nothing leaves the game before a grown-up has passed the gate.
        EXPECT_EQ(ParentalGate::Open() != nullptr, like);
        EXPECT_EQ(Calls(HostMethod::kRateMe), 0);
        if (like) PassGate();
        EXPECT_EQ(Calls(HostMethod::kRateMe), like ? 1 : 0);
    }
}

TEST_F(PopupsTest, TheMiniGameHintComesOnlyInTheMainScene) {
    eng().scenes().Register("别处", [] { engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF)); });
    eng().scenes().Load("别处");
    Frames(1);
    Seconds(600);
    EXPECT_EQ(miniHints_, 0);
    eng().scenes().Load("寿司游戏入口");
    Frames(2);
    EXPECT_EQ(miniHints_, 1);
    Seconds(10);
    EXPECT_EQ(miniHints_, 1);
}

TEST_F(PopupsTest, TheFirstStoreJumpSpeaksItsHintAndLaterJumpsGoAtOnce) {
    (void)MoreOfUsCanvas::Instance();
    auto& prefs = engine::Preferences::Get();
    OpenApp("com.example.dinopark");
    EXPECT_EQ(prefs.GetString("FirstOpenMore", "YES"), "NO");
    ASSERT_TRUE(Up("DownTipsForOnce"));
    Seconds(3.5);
    EXPECT_EQ(ParentalGate::Open(), nullptr);
    Seconds(1);  // 4 s after the hint: the jump, through the gate
    EXPECT_FALSE(Up("DownTipsForOnce"));
    PassGate();
    ASSERT_EQ(Calls(HostMethod::kRateUs), 1);
    EXPECT_EQ(host().calls().back().args, (std::vector<std::string>{"", "com.example.dinopark"}));
    // Every later jump goes at once, and a lower-case "yes" still counts as the first one.
    OpenApp("com.example.icecream");
    EXPECT_FALSE(Up("DownTipsForOnce"));
    PassGate();
    EXPECT_EQ(Calls(HostMethod::kRateUs), 2);
    prefs.SetString("FirstOpenMore", "yes");
    OpenApp("com.example.farmhelper");
    ASSERT_TRUE(Up("DownTipsForOnce"));
    // A press anywhere jumps before the 4 s are up.
    eng().input().InjectDown({100, 100});
    Frames(1);
    eng().input().InjectUp({100, 100});
    Frames(1);
    EXPECT_FALSE(Up("DownTipsForOnce"));
    PassGate();
    EXPECT_EQ(Calls(HostMethod::kRateUs), 3);
}

}  // namespace
