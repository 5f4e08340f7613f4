/*
 * Checks that a delayed call runs once, in a later frame and on game time, and that cancelling or
 * the end of the scene drops it.
 */
#include "core/WaitToDoSomething.h"

#include "support/EngineFixture.h"

namespace {

using WaitToDoSomethingTest = EngineTest;

TEST_F(WaitToDoSomethingTest, ZeroDelayRunsOnTheNextFrameNotInsideTheCall) {
    int calls = 0;
    core::WaitToDoSomething::Instance().DoThis(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::Logger::Get().Contains("0秒后启动协程"));
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitToDoSomethingTest, LogLineUsesTheShortNumberFormat) {
    core::WaitToDoSomething::Instance().DoThis(1.5f, [] {});
    EXPECT_TRUE(engine::Logger::Get().Contains("1.5秒后启动协程"));
}

TEST_F(WaitToDoSomethingTest, StoppedClockHoldsTheCallUntilASecondOfGameTimePassed) {
    int calls = 0;
    eng().clock().SetTimeScale(0);
    core::WaitToDoSomething::Instance().DoThis(1, [&] { ++calls; });
    // With a time scale of 0 these three seconds use up none of the delay.
    Seconds(3);
    EXPECT_EQ(calls, 0);
    eng().clock().SetTimeScale(1);
    Seconds(0.9);
    EXPECT_EQ(calls, 0);
    // Game time is now 0.9 + 0.15 = 1.05 s, just past the delay of 1 s.
    Seconds(0.15);
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitToDoSomethingTest, CancellingAndSceneEndDropPendingCalls) {
    int calls = 0;
    auto& wait = core::WaitToDoSomething::Instance();
    wait.DoThis(0.5f, [&] { ++calls; });
    wait.DoThis(1, [&] { ++calls; });
    wait.CancelAll();
    // Added after CancelAll, so that one call is still pending when the scene goes; the two
    // seconds below outlast every delay used here.
    core::WaitToDoSomething::Instance().DoThis(0.5f, [&] { ++calls; });
    world().DestroySceneObjects();
    Seconds(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
