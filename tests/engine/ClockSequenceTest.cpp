// Game time: the time scale, fixed steps and timed sequences owned by objects.
#include "support/EngineFixture.h"

namespace {

// Counts fixed steps. The field is open so that a test can set it back to zero after the first
// frame.
struct FixedCounter : engine::Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

using ClockTest = EngineTest;

// Sixty frames make one second, so a frame lasts 1/60 s. At scale 0 the next sixty add a second to
// the unscaled time only.
TEST_F(ClockTest, TimeScaleStopsGameTimeButNotUnscaledTime) {
    Frames(60);
    EXPECT_NEAR(eng().clock().time(), 1.0, 1e-6);
    eng().clock().SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(eng().clock().time(), 1.0, 1e-6);
    EXPECT_NEAR(eng().clock().unscaledTime(), 2.0, 1e-6);
    EXPECT_EQ(eng().clock().deltaTime(), 0.0f);
}

TEST_F(ClockTest, FixedStepRunsFiftyTimesPerGameSecond) {
    auto& c = world().CreateObject("c").AddComponent<FixedCounter>();
    Frames(1);  // start
    // Steps from the starting frame are dropped, so that exactly one second is measured: 50 steps
    // of 0.02 s spread over 60 frames, which leaves some frames without a step.
    c.fixed = 0;
    Frames(60);
    EXPECT_EQ(c.fixed, 50);
    eng().clock().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(c.fixed, 50);
}

TEST_F(ClockTest, WaitRunsOnTheFrameItsGameTimeIsReachedAndNeverInsideTheStart) {
    auto& obj = world().CreateObject("owner");
    int ranAtFrame = -1;
    int frame = 0;
    obj.StartSequence(engine::Sequence().Wait(0).Do([&] { ranAtFrame = frame; }));
    EXPECT_EQ(ranAtFrame, -1);
    // Raised before the frame runs, so a stored 1 proves that the action ran in this frame and not
    // within StartSequence.
    ++frame;
    Frames(1);
    EXPECT_EQ(ranAtFrame, 1);

    bool done = false;
    obj.StartSequence(engine::Sequence().Wait(1.0f).Do([&] { done = true; }));
    // 59 frames are about 0.983 s, just short of the wait; the sixtieth reaches 1 s.
    Frames(59);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(ClockTest, WaitIsFrozenAtTimeScaleZero) {
    auto& obj = world().CreateObject("owner");
    bool done = false;
    eng().clock().SetTimeScale(0);
    obj.StartSequence(engine::Sequence().Wait(1.0f).Do([&] { done = true; }));
    // These frames add nothing to the wait, which afterwards still needs its full 60 frames.
    Frames(200);
    EXPECT_FALSE(done);
    eng().clock().SetTimeScale(1);
    Frames(59);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(ClockTest, SequencesStopWithTheirObjectOrOnRequest) {
    auto& obj = world().CreateObject("owner");
    int runs = 0;
    obj.StartSequence(engine::Sequence().Wait(0.5f).Do([&] { ++runs; }));
    auto handle = obj.StartSequence(engine::Sequence().Wait(0.5f).Do([&] { ++runs; }));
    // Stops only the sequence behind this handle; the other one on the same object goes on, hence
    // one run and not two.
    handle.Stop();
    Frames(60);
    EXPECT_EQ(runs, 1);

    obj.StartSequence(engine::Sequence().Wait(0.5f).Do([&] { ++runs; }));
    obj.StopAllSequences();
    Frames(60);
    EXPECT_EQ(runs, 1);

    obj.StartSequence(engine::Sequence().Wait(0.5f).Do([&] { ++runs; }));
    // The wait would end after 30 frames, but the object is gone by then and its sequence with it.
    obj.Destroy();
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(ClockTest, EndOfFrameWaitResumesAfterTheFrameAndLoopsRepeat) {
    auto& obj = world().CreateObject("owner");
    std::vector<int> order;
    obj.StartSequence(engine::Sequence().WaitEndOfFrame().Do([&] { order.push_back(1); }));
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, std::vector<int>{1});

    int ticks = 0;
    obj.StartSequence(engine::Sequence().Wait(0.1f).Do([&] { ++ticks; }).Loop());
    Frames(60);
    // 0.1 s is six frames, so 60 frames give ten rounds. One more or less is allowed for rounding
    // in the summed times.
    EXPECT_NEAR(ticks, 10, 1);
}

}  // namespace
