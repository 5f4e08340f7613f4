// Tweens: timing on game time, loops, callbacks, easing curves and safety when the object dies.
#include <cmath>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween::MoveLocal;

// Checks tween results frame by frame on a fixture whose clock advances a sixtieth of a second per
// frame, so a duration in seconds turns into an exact frame count. The tests start a tween on a
// fresh object, step the frames to a chosen point, then read the transform or a callback counter.
// End values are compared exactly, because a finished tween has to land on its target and not
// merely near it. The component declared here gives fade tweens an alpha to drive and can be
// destroyed apart from its object. The easing test at the end needs no engine and calls the curve
// function directly.
struct Glow : engine::Component, engine::Fadeable {
    float alpha = 1;
    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

using TweenTest = EngineTest;

TEST_F(TweenTest, OneSecondTweenLandsOnItsTargetOnFrameSixtyAndCompletesOnce) {
    auto& obj = world().CreateObject("fish");
    int completed = 0;
    // Linear easing makes the position predictable: after 59 of 60 frames x is about 9.83, inside
    // the open range checked below, and frame 60 must give exactly 10.
    MoveLocal(obj, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(59);
    EXPECT_GT(obj.transform().localPosition.x, 9.7f);
    EXPECT_LT(obj.transform().localPosition.x, 10.0f);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(obj.transform().localPosition.x, 10.0f);
    EXPECT_EQ(completed, 1);
    // A further second past the end shows that the callback does not fire again and that the
    // object no longer counts as tweening.
    Frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(engine::Tween::IsTweening(obj));
}

TEST_F(TweenTest, GameTimeTweensFreezeAtTimeScaleZeroUnscaledOnesDoNot) {
    auto& obj = world().CreateObject("panel");
    auto& menu = world().CreateObject("menu");
    MoveLocal(obj, {0, 100, 0}, 0.5f);
    MoveLocal(menu, {0, 100, 0}, 0.5f).SetUpdate(true);
    eng().clock().SetTimeScale(0);
    // 100 frames are far more than the 30 that half a second needs, so the unscaled tween finishes
    // while the other has not moved at all.
    Frames(100);
    EXPECT_EQ(obj.transform().localPosition.y, 0.0f);
    EXPECT_EQ(menu.transform().localPosition.y, 100.0f);
    eng().clock().SetTimeScale(1);
    // With the scale back at 1 the frozen tween still needs its full 30 frames, so no time was
    // credited to it during the pause.
    Frames(30);
    EXPECT_EQ(obj.transform().localPosition.y, 100.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndOnlyTheLastEndCompletes) {
    auto& bubble = world().CreateObject("bubble");
    int yoyoDone = 0;
    // Each yoyo loop lasts 30 frames: scale 2 at frame 30, halfway back at 1.5 on frame 45, and 1
    // again on frame 60.
    engine::Tween::Scale(bubble, 2, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    Frames(30);
    EXPECT_NEAR(bubble.transform().localScale.x, 2, 1e-4);
    Frames(15);
    EXPECT_NEAR(bubble.transform().localScale.x, 1.5f, 1e-3);
    Frames(15);
    EXPECT_EQ(bubble.transform().localScale.x, 1.0f) << "a yoyo pair returns to the start";
    EXPECT_EQ(yoyoDone, 1);

    auto& finger = world().CreateObject("finger");
    int steps = 0, restartDone = 0;
    // A loop of 0.8 seconds is 48 frames, so three loops end at frame 144 and the 49 + 96 = 145
    // frames below just pass it. No ease is set, so the default OutQuad applies: one frame into
    // the second loop x is about 21.
    engine::Tween::MoveLocalX(finger, 500, 0.8f)
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++restartDone; });
    Frames(49);  // just past the end of the first loop: starting over near 0
    EXPECT_LT(finger.transform().localPosition.x, 60);
    Frames(96);
    EXPECT_EQ(finger.transform().localPosition.x, 500.0f);
    // Only the ends of the first two loops count as steps; the third end raises the completion
    // callback instead.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(restartDone, 1);

    auto& blink = world().CreateObject("blink");
    auto& glow = blink.AddComponent<Glow>();
    int never = 0;
    auto forever = engine::Tween::Fade(glow, 0.5f, 0.5f).SetLoops(-1).OnComplete([&] { ++never; });
    // 600 frames make 20 half-second loops, and an endless tween must still be active without
    // having completed.
    Frames(600);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(never, 0);
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, DelayAndRelativeTargetsAreReadWhenTheTweenStarts) {
    auto& obj = world().CreateObject("board");
    obj.transform().localPosition = {0, 10, 0};
    MoveLocal(obj, {0, 5, 0}, 0.5f).SetRelative().SetDelay(0.5f);
    Frames(20);
    EXPECT_EQ(obj.transform().localPosition.y, 10.0f);
    obj.transform().localPosition.y = 20;  // moved by the game during the delay
    // Frame 60 is the 30 delay frames plus the 30 tween frames. The relative 5 is added to the 20
    // found at the start, giving 25; a start read at creation would give 15.
    Frames(40);
    EXPECT_EQ(obj.transform().localPosition.y, 25.0f);
}

TEST_F(TweenTest, PunchShakesAndSettlesBackOnTheStart) {
    auto& obj = world().CreateObject("skewer");
    engine::Tween::PunchScale(obj, {0.15f, 0.15f, 0.15f}, 0.2f, 10, 1);
    bool moved = false;
    // The punch lasts 12 frames. The first 11 are sampled for a visible swing that never exceeds 1
    // + 0.15, and the twelfth must restore the scale exactly.
    for (int i = 0; i < 11; ++i) {
        Frames(1);
        moved = moved || std::fabs(obj.transform().localScale.x - 1) > 0.05f;
        EXPECT_LE(obj.transform().localScale.x, 1.15f + 1e-5f);
    }
    Frames(1);
    EXPECT_TRUE(moved);
    EXPECT_EQ(obj.transform().localScale.x, 1.0f);
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirObjectOrComponentOrWhenKilled) {
    auto& doomed = world().CreateObject("doomed");
    int calls = 0;
    MoveLocal(doomed, {5, 0, 0}, 1).OnComplete([&] { ++calls; });
    auto& faded = world().CreateObject("faded");
    auto& glow = faded.AddComponent<Glow>();
    engine::Tween::Fade(glow, 0, 1).OnComplete([&] { ++calls; });
    Frames(10);
    doomed.Destroy();
    glow.DestroySelf();
    // Ten frames have run already, so 60 more pass the one-second end of both tweens; a survivor
    // would have raised the counter.
    Frames(60);  // under the sanitizer any touch of freed memory fails here
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(eng().System<engine::TweenSystem>().activeCount(), 0u);

    auto& obj = world().CreateObject("panel");
    MoveLocal(obj, {0, 1300, 0}, 0.5f).OnComplete([&] { ++calls; });
    engine::Tween::Scale(obj, 0, 0.5f);
    // Completing on kill works at once, without a frame in between. Both tweens count towards the
    // returned 2, but only the move has a callback, so the counter rises by one.
    EXPECT_EQ(engine::Tween::Kill(obj, true), 2);
    EXPECT_EQ(obj.transform().localPosition.y, 1300.0f) << "killed with completion: at the end";
    EXPECT_EQ(obj.transform().localScale.x, 0.0f);
    EXPECT_EQ(calls, 1);
    auto stopped = MoveLocal(obj, {0, 0, 0}, 0.5f);
    Frames(10);
    stopped.Kill();
    // After 10 of 30 frames OutQuad has covered 5/9 of the way from 1300 to 0, so y is near 578;
    // had the tween gone on, it would reach 0 during the next 60 frames.
    const float where = obj.transform().localPosition.y;
    Frames(60);
    EXPECT_EQ(obj.transform().localPosition.y, where) << "killed without completion: stays put";
    EXPECT_GT(where, 0.0f);
}

TEST(TweenEaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    struct Case {
        Ease ease;
        float at;        // a progress in between
        float expected;  // and the value there
    };
    // Midpoints of the symmetric InOut curves are 0.5 whatever their shape, so InOutQuad is
    // sampled at 0.25, where 2 * 0.25 * 0.25 = 0.125. Back and elastic values may lie outside 0 to
    // 1.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.08770f},    {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InElastic, 0.5f, -0.01563f},
        {Ease::OutElastic, 0.5f, 1.01563f}, {Ease::OutBounce, 0.5f, 0.76563f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(engine::EaseValue(c.ease, 0), 0.0f);
        EXPECT_EQ(engine::EaseValue(c.ease, 1), 1.0f);
        // Progress past the end is held at the final value, so a tween that oversteps its duration
        // does not overshoot.
        EXPECT_EQ(engine::EaseValue(c.ease, 1.5f), 1.0f);
        EXPECT_NEAR(engine::EaseValue(c.ease, c.at), c.expected, 1e-4);
    }
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
