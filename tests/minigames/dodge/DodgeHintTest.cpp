// The hand a stuck child sees in the dodging game: where to tap in a target level (below the
// ninja, opposite the target, and that tap shoots it), and which way to drag in a robot level.
#include <cmath>

#include "kit/SceneResult.h"
#include "kit/StuckHand.h"
#include "kit/bot/ScreenPoint.h"
#include "minigames/dodge/DodgeFixture.h"
#include "minigames/dodge/DodgeHint.h"
#include "minigames/dodge/DodgeTarget.h"
#include "minigames/dodge/DodgeThreats.h"

namespace {

namespace dodge = minigames::dodge;

TEST(DodgeHintTap, BelowTheNinjaOppositeTheTarget) {
    const engine::Vec2 ninja{0, -3.2f};
    struct Case {
        engine::Vec2 target;
        float side;  // the sign of the tap's x, 0 for straight below
    };
    for (const Case& c : {Case{{-2.75f, 1.56f}, 1}, Case{{4.76f, -0.45f}, -1}, Case{{0, 2.2f}, 0},
                          // Level with the ninja, or below it: still a tap below.
                          Case{{4, -3.2f}, -1}, Case{{-3, -4}, 1}}) {
        const engine::Vec2 tap = dodge::DodgeHint::TapFor(ninja, c.target);
        EXPECT_LT(tap.y, ninja.y - 0.3f) << c.target.x << "," << c.target.y;
        EXPECT_GE(tap.y, -5.0f) << c.target.x << "," << c.target.y;
        if (c.side == 0)
            EXPECT_NEAR(tap.x, 0, 1e-4f);
        else
            EXPECT_GT(tap.x * c.side, 0.1f) << c.target.x << "," << c.target.y;
    }
}

class DodgeHintTest : public DodgeTest {
  protected:
    kit::StuckHand& Hand() { return kit::StuckHand::Instance(); }
};

TEST_F(DodgeHintTest, TheLevelPanelShowsTheNewestOpenLevelAfterTheIdleSeconds) {
    Load(kScene);
    EXPECT_FALSE(Hand().isShown());
    ASSERT_TRUE(RunUntil([&] { return Hand().isShown(); }, dodge::DodgeHint::kIdleSeconds + 0.5));
    engine::GameObject* button = Find(Button(1));  // a fresh save opens level 1 only
    ASSERT_NE(button, nullptr);
    const engine::Vec2 centre = *bot::TouchPoint(*button);
    const engine::Vec2 tip = *bot::WorldToScreen(Hand().fingertip());
    EXPECT_NEAR(tip.x, centre.x, 1.0f);
    EXPECT_NEAR(tip.y, centre.y, 1.0f);
    Tap(Button(1));
    EXPECT_FALSE(Hand().isShown());
}

TEST_F(DodgeHintTest,
       ATargetLevelShowsTheTapThatShootsATargetAndComesAtOnceAfterATapAboveOrAWarning) {
    StartLevel(3);
    ASSERT_TRUE(RunUntil([&] { return !world().FindAllOfType<dodge::DodgeTarget>().empty(); }, 3));
    EXPECT_FALSE(Hand().isShown());
    ASSERT_TRUE(RunUntil([&] { return Hand().isShown(); }, dodge::DodgeHint::kIdleSeconds + 0.5));
    ASSERT_EQ(Hand().expected(), kit::StuckHand::Gesture::tap);
    const engine::Vec2 ninja = Ninja()->transform().position().xy();
    const engine::Vec2 tap = Hand().fingertip();
    EXPECT_LT(tap.y, ninja.y);
    // The child taps where the hand taps: a target is shot, and the hand goes.
    const auto standing = [&] {
        int n = 0;
        for (const dodge::DodgeTarget* t : world().FindAllOfType<dodge::DodgeTarget>())
            n += t->_isDes ? 1 : 0;
        return n;
    };
    const int before = standing();
    TapAt(tap);
    EXPECT_EQ(standing(), before - 1);
    EXPECT_FALSE(Hand().isShown());
    // A tap above the ninja shoots nothing: the hand is back at once.
    TapAt(ninja + engine::Vec2{0, 2});
    Frames(2);
    EXPECT_TRUE(Hand().isShown());
    EXPECT_EQ(standing(), before - 1);
    // A target that warns brings the hand at once, aimed at it, and keeps it up.
    TapAt(Hand().fingertip());
    ASSERT_FALSE(Hand().isShown());
    dodge::DodgeTarget* next = nullptr;
    for (dodge::DodgeTarget* t : world().FindAllOfType<dodge::DodgeTarget>())
        if (t->_isDes) next = t;
    ASSERT_NE(next, nullptr);
    next->Warning();
    Frames(2);
    EXPECT_TRUE(Hand().isShown());
    EXPECT_LT(
        (Hand().fingertip() - dodge::DodgeHint::TapFor(ninja, next->transform().position().xy()))
            .Length(),
        0.01f);
    Seconds(0.5);
    EXPECT_TRUE(Hand().isShown());
}

// The first target level is won by a child who only ever taps where the hand taps, when it
// shows: its targets wait long enough before they warn for the hand to lead to every one.
TEST_F(DodgeHintTest, AChildWhoTapsWhereTheHandTapsWinsTheFirstTargetLevel) {
    StartLevel(3);
    int taps = 0;
    while (!kit::ActiveSceneResult().has_value() && taps < 20) {
        ASSERT_TRUE(
            RunUntil([&] { return Hand().isShown() || kit::ActiveSceneResult().has_value(); }, 12));
        if (kit::ActiveSceneResult().has_value()) break;
        Seconds(0.5);  // a child looks before it taps
        TapAt(Hand().fingertip());
        ++taps;
    }
    ASSERT_TRUE(RunUntil([&] { return kit::ActiveSceneResult().has_value(); }, 12));
    EXPECT_TRUE(kit::ActiveSceneResult()->success) << taps << " taps";
}

// In the robot and bomb levels the hand comes when something comes at the standing ninja, in
// time to act on it, and drags the ninja to a spot where nothing reaches it.
// The first bomb level leaves a lane free: a child who drags where the hand drags, when it
// shows, wins it.
TEST_F(DodgeHintTest, AChildWhoDragsWhereTheHandDragsWinsTheFirstBombLevel) {
    StartLevel(2);
    int drags = 0;
    while (!kit::ActiveSceneResult().has_value() && drags < 20) {
        ASSERT_TRUE(
            RunUntil([&] { return Hand().isShown() || kit::ActiveSceneResult().has_value(); }, 30));
        if (kit::ActiveSceneResult().has_value()) break;
        Seconds(0.3);  // a child looks before it drags
        const engine::Vec2 from = Ninja()->transform().position().xy();
        const engine::Vec2 to = dodge::SafestSpot(dodge::DodgePlanner{}, *Ninja(),
                                                  dodge::DodgeHint::kChildSecondsPerUnit)
                                    .target;
        DragAlong({from, to}, 20);  // a third of a second
        ++drags;
    }
    ASSERT_TRUE(RunUntil([&] { return kit::ActiveSceneResult().has_value(); }, 30));
    EXPECT_TRUE(kit::ActiveSceneResult()->success) << drags << " drags";
    EXPECT_GT(drags, 0);
}

TEST_F(DodgeHintTest, WhenSomethingComesAtTheNinjaTheHandDragsItToASafeSpotInTime) {
    for (int level : {1, 2}) {
        StartLevel(level);
        ASSERT_TRUE(RunUntil([&] { return Hand().isShown() || Ninja()->dead(); }, 12)) << level;
        ASSERT_FALSE(Ninja()->dead()) << level;
        EXPECT_EQ(Hand().expected(), kit::StuckHand::Gesture::drag) << level;
        const float shownAt = UI()._time;
        const dodge::Plan way = dodge::SafestSpot(dodge::DodgePlanner{}, *Ninja(),
                                                  dodge::DodgeHint::kChildSecondsPerUnit);
        EXPECT_GE(way.safeSeconds, dodge::DodgePlanner{}.horizonSeconds - 1e-3f) << level;
        EXPECT_GT(engine::Vec2::Distance(way.target, Ninja()->transform().position().xy()),
                  dodge::DodgeHint::kStayUnits)
            << level;
        // A child who does not move is hit, but not before it had time to see the hand.
        ASSERT_TRUE(RunUntil([&] { return Ninja()->dead(); }, 30)) << level;
        EXPECT_GE(shownAt - UI()._time, 0.5f) << level;
        SetKeys({0, 0, 0});
    }
}

}  // namespace
