/*
 * Checks when countdown timers fire, in what order, and how the list behaves while it changes.
 * Callbacks write their name and the frame number into a shared list, so a test can compare exact
 * frames. The fixture runs one frame after fetching the service, because a timer added before that
 * would not be counted down at once.
 */
#include "core/CountTimer.h"

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

class CountTimerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        timers = &core::CountTimer::Instance();
        Frames(1);  // the service starts and runs from the next frame on
    }
    // Makes a callback that records, for example, "a@5" when it fires in frame 5. The name is
    // copied into it, while the frame number is read at the moment of firing.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            fired.push_back(what + "@" + std::to_string(eng().clock().frameCount()));
        };
    }
    core::CountTimer* timers = nullptr;
    std::vector<std::string> fired;
};

TEST_F(CountTimerTest, OneShotsDueInTheSameFrameFireOnConsecutiveFrames) {
    const auto start = eng().clock().frameCount();
    // A frame is longer than 0.01 s, so both timers are due in the first one. Only "a" fires
    // there, and "b" follows in the second.
    timers->AddTimer("a", 0.01f, Note("a"), false);
    timers->AddTimer("b", 0.01f, Note("b"), false);
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@" + std::to_string(start + 1),
                                               "b@" + std::to_string(start + 2)}));
    EXPECT_TRUE(timers->ListTimers().empty());
}

TEST_F(CountTimerTest, RepeatingTimerStartsOverFromItsPeriodAndKeepsItsPlace) {
    const auto start = eng().clock().frameCount();
    auto repeat = timers->AddTimer("repeat", 0.25f, Note("r"), true);
    // Far from due in the 0.6 s of this test; it is there to show that the repeating timer is not
    // moved behind it. An empty callback is allowed.
    auto later = timers->AddTimer("later", 100, {}, false);
    // Frames of 0.1 s: due after three frames; the 0.05 s overshoot is dropped, not carried.
    for (int i = 0; i < 6; ++i) eng().Step(0.1);
    // The countdown goes 0.25, 0.15, 0.05, -0.05 and fires, then starts again from 0.25. Had the
    // overshoot been carried, it would restart from 0.20 and be at about zero after the fifth
    // frame already.
    EXPECT_EQ(fired, (std::vector<std::string>{"r@" + std::to_string(start + 3),
                                               "r@" + std::to_string(start + 6)}));
    EXPECT_EQ(timers->ListTimers(),
              (std::vector<std::shared_ptr<core::TimerEvent>>{repeat, later}));
}

TEST_F(CountTimerTest, StoppedClockStopsEveryCountdown) {
    auto timer = timers->AddTimer("t", 0.5f, Note("t"), false);
    eng().clock().SetTimeScale(0);
    Seconds(2);
    EXPECT_TRUE(fired.empty());
    // The remaining time must not have moved at all, so two seconds on a stopped clock leave no
    // trace for later.
    EXPECT_FLOAT_EQ(timer->curTime, 0.5f);
}

// Names need not be unique. An unknown name and a timer that is already gone are both ignored.
TEST_F(CountTimerTest, RemoveByNameTakesTheFirstOfThatName) {
    auto first = timers->AddTimer("fish", 1, {}, false);
    auto second = timers->AddTimer("fish", 1, {}, false);
    timers->RemoveTimer("fish");
    timers->RemoveTimer("nobody");
    ASSERT_EQ(timers->ListTimers().size(), 1u);
    EXPECT_EQ(timers->ListTimers().front(), second);
    // The test's own pointer keeps the removed timer alive, and its state tells a holder that it
    // no longer runs.
    EXPECT_FALSE(first->active());
    timers->RemoveTimer(second);
    timers->RemoveTimer(second);
    EXPECT_TRUE(timers->ListTimers().empty());
}

TEST_F(CountTimerTest, CallbacksMayChangeTheListWhileItIsWalked) {
    // Both are declared before the callback because it captures them by reference: victim is
    // filled in only after the callback has been made, but before any frame runs it.
    std::shared_ptr<core::TimerEvent> victim;
    std::shared_ptr<core::TimerEvent> self;
    // A repeating timer that removes itself and the next timer, and adds a new one.
    self = timers->AddTimer(
        "self", 0.01f,
        [&] {
            timers->RemoveTimer(self);
            timers->RemoveTimer(victim);
            timers->AddTimer("added", 0.01f, Note("added"), false);
            fired.push_back("self");
        },
        true);
    victim = timers->AddTimer("victim", 0.01f, Note("victim"), false);
    Frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{"self"});  // the added timer waits a frame
    ASSERT_EQ(timers->ListTimers().size(), 1u);
    EXPECT_EQ(timers->ListTimers().front()->name, "added");
    Frames(1);
    // The second entry is the added timer's. The repeating one does not fire again, so its removal
    // from inside its own callback held.
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_TRUE(timers->ListTimers().empty());
}

}  // namespace
