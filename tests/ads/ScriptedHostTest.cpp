// The scripted host answers each video call as its outcome says.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/HostNames.h"

namespace {

using namespace ads;

// Drives the scripted host with one outcome and one video call at a time and checks what comes
// back over the bridge. SetUp registers a listener for every answer under both receiver names, and
// each listener appends "receiver.operation" to heard_. A case clears heard_, sets the outcome,
// makes the call, runs a frame and compares the list. The expected answers are written out as
// text, so a changed name constant fails here too.
class ScriptedHostTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        for (const char* receiver :
             {HostReceiver::kWatchVideoContinue, HostReceiver::kUIRewardVideo}) {
            HostBridge::Operations ops;
            for (const char* op :
                 {HostAnswer::kAfterVideoForContinue, HostAnswer::kFailVideoForContinue,
                  HostAnswer::kLoadSuccessForContinue, HostAnswer::kLoadFailForContinue,
                  HostAnswer::kShowLoadFail, HostAnswer::kCloseWatchVideo, HostAnswer::kShowRemind,
                  HostAnswer::kRewardAndUnlock, HostAnswer::kCancelAndContinue})
                ops[op] = [this, receiver, op] {
                    heard_.push_back(std::string(receiver) + "." + op);
                };
            HostBridge::AddReceiver(receiver, this, ops);
        }
    }
    std::vector<std::string> heard_;
};

TEST_F(ScriptedHostTest, EachOutcomeAnswersEachVideoCall) {
    const std::string c = HostReceiver::kWatchVideoContinue, r = HostReceiver::kUIRewardVideo;
    // The two show calls differ: for kShowVideoAD a failure and a cancel have answers of their
    // own, while for kShowOppoRewardVideoAD both give the same one.
    const struct {
        Outcome outcome;
        const char* method;
        std::string answer;  // empty: none
    } cases[] = {
        {Outcome::success, HostMethod::kInitVideoAds, c + ".LoadSuccessForContinue"},
        {Outcome::loadfail, HostMethod::kInitVideoAds, c + ".LoadFailForContinue"},
        {Outcome::success, HostMethod::kShowVideoAD, c + ".AfterVideoForContinue"},
        {Outcome::failure, HostMethod::kShowVideoAD, c + ".FailVideoForContinue"},
        {Outcome::loadfail, HostMethod::kShowVideoAD, c + ".ShowLoadFail"},
        {Outcome::cancel, HostMethod::kShowVideoAD, c + ".CloseWatchVideo"},
        {Outcome::success, HostMethod::kLoadOppoRewardVideoAD, r + ".ShowRemind"},
        {Outcome::loadfail, HostMethod::kLoadOppoRewardVideoAD, r + ".ShowLoadFail"},
        {Outcome::success, HostMethod::kShowOppoRewardVideoAD, r + ".RewardAndUnlock"},
        {Outcome::cancel, HostMethod::kShowOppoRewardVideoAD, r + ".CancleAndContinue"},
        {Outcome::failure, HostMethod::kShowOppoRewardVideoAD, r + ".CancleAndContinue"},
        {Outcome::loadfail, HostMethod::kShowOppoRewardVideoAD, r + ".ShowLoadFail"},
        {Outcome::silent, HostMethod::kShowVideoAD, ""},
        {Outcome::silent, HostMethod::kLoadOppoRewardVideoAD, ""},
        {Outcome::success, HostMethod::kShowMyNativeAd, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(ScriptedHost::Name(k.outcome)) + " " + k.method);
        // Cleared before the call, so an answer to the previous case cannot count for this one.
        heard_.clear();
        host().SetOutcome(k.outcome);
        HostBridge::Call(k.method);
        Frames(1);
        // Comparing the whole list also catches a second answer or one sent to the other receiver.
        if (k.answer.empty())
            EXPECT_TRUE(heard_.empty());
        else
            EXPECT_EQ(heard_, std::vector<std::string>{k.answer});
    }
}

TEST(ScriptedHostWords, OnlyTheFiveOutcomesAreKnown) {
    for (const char* w : {"success", "failure", "loadfail", "cancel", "silent"})
        EXPECT_TRUE(ScriptedHost::ParseOutcome(w)) << w;
    // Matching is exact: a capital letter, a hyphen or an empty word is refused.
    for (const char* w : {"", "Success", "ok", "load-fail"})
        EXPECT_FALSE(ScriptedHost::ParseOutcome(w)) << w;
}

}  // namespace
