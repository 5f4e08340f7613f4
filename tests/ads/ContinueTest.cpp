// The continue-after-video offer, served to a stand-in game scene, through every answer of the
// scripted host.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/HostNames.h"
#include "ads/WatchVideoContinue.h"
#include "core/MessageCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

using namespace ads;

// What the stand-in game was told by the panel.
struct StandIn {
    // The three outcomes are counted apart, so a test can tell a refusal from a failed video and
    // catch a callback that runs twice.
    int declined = 0;
    int videoFailed = 0;
    std::vector<int> resumed;
    // Game time of the latest resume; it stays at -1 while none has come.
    double resumedAt = -1;
};

class ContinueTest : public AdsTest {
  protected:
    // The callbacks capture the fixture, so whatever the panel reports ends up in game_. The flag
    // is handed on to the panel: with true it asks the host to prepare videos, with false it does
    // not.
    void Build(bool watchVideoContinue) {
        eng().scenes().Register("替身小游戏", [this, watchVideoContinue] {
            engine::CreateMainCamera(engine::Color::Hex(0xFFFFFF));
            ContinueGame game;
            game.declined = [this] { ++game_.declined; };
            game.videoFailed = [this] { ++game_.videoFailed; };
            game.resume = [this](int index) {
                game_.resumed.push_back(index);
                game_.resumedAt = eng().clock().time();
            };
            BuildWatchVideoContinue(std::move(game), watchVideoContinue);
        });
        eng().scenes().Load("替身小游戏");
        Frames(2);
    }
    // The run fails: the game stops and offers the continue, as the dodge game does.
    WatchVideoContinue& Fail(int index) {
        WatchVideoContinue* offer = WatchVideoContinue::Instance();
        // A fatal gtest assertion needs a function returning void; this one returns a reference,
        // hence EXPECT.
        EXPECT_NE(offer, nullptr);
        eng().clock().SetTimeScale(0);
        offer->SetContinueUI(index);
        eng().clock().SetTimeScale(1);  // the offer's tweens run on game time
        Seconds(1.2);
        return *offer;
    }
    StandIn game_;
};

TEST_F(ContinueTest, PreparingVideosRecordsWhetherOneLoaded) {
    // Starts at the opposite of what the failed load must leave behind, so the later check can
    // only pass if the answer really wrote the flag.
    WatchVideoContinue::IsLoadSuccess = true;
    host().SetOutcome(Outcome::loadfail);
    Build(true);
    EXPECT_EQ(Calls(HostMethod::kInitVideoAds), 1);
    EXPECT_TRUE(Logged("看看执行不"));
    Frames(1);
    EXPECT_FALSE(WatchVideoContinue::IsLoadSuccess);
    host().SetOutcome(Outcome::success);
    // Asks again through the bridge without rebuilding the scene: the same panel must take the
    // second answer and turn its flag back to true.
    HostBridge::Call(HostMethod::kInitVideoAds);
    Frames(1);
    EXPECT_TRUE(WatchVideoContinue::IsLoadSuccess);
}

TEST_F(ContinueTest, AWatchedVideoCountsDownThreeTwoOneAndThenResumes) {
    Build(false);
    EXPECT_EQ(Calls(HostMethod::kInitVideoAds), 0);
    WatchVideoContinue& offer = Fail(4);
    ASSERT_TRUE(Up("WatchVideoContinue"));
    EXPECT_NE(Find("ContinueBoardText")->GetComponent<engine::Text>()->text.find("看个视频"),
              std::string::npos);
    TapWidget("ContinueYes");
    // TapWidget has already run the press and release frames, so the call is counted here, while
    // the answer is still a frame away.
    EXPECT_EQ(Calls(HostMethod::kShowVideoAD), 1);
    EXPECT_TRUE(Logged("看广告继续"));
    Frames(1);  // the host's answer
    EXPECT_FALSE(Up("WatchVideoContinue"));
    ASSERT_TRUE(offer.countingDown());
    const double start = eng().clock().time();
    std::vector<std::string> seen;
    // Samples the label on each frame and keeps a text only when it differs from the last one, so
    // 3, 3, 2, 2, 1 is stored as 3, 2, 1. The five-second limit ends the loop if the countdown
    // never does.
    while (offer.countingDown() && eng().clock().time() - start < 5) {
        if (engine::GameObject* t = Find("ContinueTime")) {
            const std::string text = t->GetComponent<engine::Text>()->text;
            if (seen.empty() || seen.back() != text) seen.push_back(text);
        }
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1"}));
    // The index given to SetContinueUI must come back unchanged, and just once: a second resume
    // would make the vector longer.
    ASSERT_EQ(game_.resumed, std::vector<int>{4});
    EXPECT_NEAR(game_.resumedAt - start, 3.2, 0.1);
    EXPECT_FALSE(Up("ContinueTime"));
    EXPECT_EQ(game_.declined + game_.videoFailed, 0);
}

// Each row names the host's outcome, the button pressed and the one callback expected. A missing
// video counts as declined, while a video that fails has a callback of its own.
TEST_F(ContinueTest, EveryOtherAnswerLeadsToTheGamesFailurePath) {
    const struct {
        const char* name;
        Outcome outcome;
        bool pressYes;
        int declined, videoFailed;
    } cases[] = {
        {"no", Outcome::success, false, 1, 0},
        {"video failed", Outcome::failure, true, 0, 1},
        {"no video", Outcome::loadfail, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so the counters are cleared or the previous
        // case would add to this one.
        game_ = {};
        host().SetOutcome(c.outcome);
        Build(false);
        Fail(2);
        eng().clock().SetTimeScale(0);  // a game that froze for the offer
        TapWidget(c.pressYes ? "ContinueYes" : "ContinueNo");
        Frames(1);
        // With no video to show, a notice takes the offer's place, and its OK button has to be
        // tapped before the callbacks are checked.
        if (c.outcome == Outcome::loadfail) {
            ASSERT_TRUE(Up("ContinueNoVideo"));
            EXPECT_FALSE(Up("WatchVideoContinue"));
            TapWidget("ContinueNoVideoOk");
            EXPECT_FALSE(Up("ContinueNoVideo"));
        }
        EXPECT_EQ(game_.declined, c.declined);
        EXPECT_EQ(game_.videoFailed, c.videoFailed);
        EXPECT_TRUE(game_.resumed.empty());
        EXPECT_FALSE(Up("WatchVideoContinue"));
        // Time was stopped just before the tap, so a scale of 1 here shows that the panel itself
        // set the game going again, whichever way the offer ended.
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(ContinueTest, AClosedOrUnansweredVideoLeavesTheOfferUpWithNoStillWorking) {
    int closedMessages = 0;
    core::MessageCenter::AddMsgListener(
        "CloseWatchVideo", core::MsgHandler::Of(this, "Closed", [&](const core::MessageEntity*) {
            ++closedMessages;
        }));
    // cancel stands for a video closed early, silent for a host that never answers. In both the
    // offer must stay up and No must still work, so the player is not stuck.
    for (Outcome outcome : {Outcome::cancel, Outcome::silent}) {
        SCOPED_TRACE(ScriptedHost::Name(outcome));
        game_ = {};
        host().SetOutcome(outcome);
        Build(false);
        Fail(1);
        TapWidget("ContinueYes");
        Seconds(2);
        EXPECT_TRUE(Up("WatchVideoContinue"));
        EXPECT_TRUE(game_.resumed.empty());
        TapWidget("ContinueNo");
        EXPECT_EQ(game_.declined, 1);
    }
    // One message over both rounds: a missing answer must not be announced as a closed video.
    EXPECT_EQ(closedMessages, 1);
    // The handler is named by owner and name, with an empty function. It has to go before the test
    // ends because its lambda refers to the local counter.
    core::MessageCenter::RemoveMsgListener("CloseWatchVideo",
                                           core::MsgHandler::Of(this, "Closed", {}));
}

TEST_F(ContinueTest, TheTwoChoicesLookAlikeAndNeitherMovesOrIsPointedAt) {
    Build(false);
    Fail(0);
    // Twice the appear time and a little more, so the entrance is over and any later movement
    // belongs to the buttons themselves.
    Seconds(2 * WatchVideoContinue::kAppearSeconds + 0.1);
    engine::GameObject* yes = Find("ContinueYes");
    engine::GameObject* no = Find("ContinueNo");
    ASSERT_TRUE(yes && no);
    const auto* yesImage = yes->GetComponent<engine::Image>();
    const auto* noImage = no->GetComponent<engine::Image>();
    ASSERT_TRUE(yesImage && noImage);
    EXPECT_EQ(yesImage->color, noImage->color);
    EXPECT_EQ(yes->GetComponent<engine::Widget>()->sizePixels,
              no->GetComponent<engine::Widget>()->sizePixels);
    // Angle and scale are checked on each of 90 frames, since a pulse or wobble could be back at
    // rest by the last one.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        for (const engine::GameObject* button : {yes, no}) {
            ASSERT_FLOAT_EQ(button->transform().localEulerAngles.z, 0);
            ASSERT_FLOAT_EQ(button->transform().localScale.x, 1);
        }
    }
    // The search takes in inactive objects, so even a hidden hint waiting to be shown fails the
    // test.
    EXPECT_EQ(world().FindIncludingInactive("ContinueHint"), nullptr);
}

}  // namespace
