// The nori wrapping station "包海苔", built with its real builder and played by touch paths
// round the rice ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/order/SushiMakeTimer.h"
#include "stations/StationFixture.h"
#include "stations/sushi/wrapping/WrapSushi.h"
#include "stations/sushi/wrapping/WrapSushiManager.h"
#include "stations/sushi/wrapping/WrappingNames.h"

namespace {

namespace w = stations::wrapping;
using stations::wrapping::WrapSushi;
using WrapState = WrapSushi::WrapSushiState;

constexpr float kPi = 3.14159265f;

// Where the finger is round the ball, as a direction from the ball's centre in degrees
// (counter-clockwise from the right, like a clock hand going backwards). A touch angle `t`
// (WrapSushi::TouchAngle) on the left side is L(t), on the right side R(t); going down the
// left side raises the direction, going down the right side lowers it.
constexpr float L(float t) {
    return 180 + t;
}
constexpr float R(float t) {
    return t;
}

// One stroke of the finger: pressed at the first direction, moved through the others in turn
// (at most 3 degrees a frame), released unless `hold`.
struct Stroke {
    std::vector<float> round;
    bool hold = false;
};

class WrappingTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        Load(w::kSceneName);
    }

    stations::wrapping::WrapSushiManager& Manager() {
        return stations::wrapping::WrapSushiManager::Instance();
    }
    WrapSushi& Piece(int n = 1) {
        engine::GameObject* piece = Find(w::kPiecePrefix + std::to_string(n));
        EXPECT_NE(piece, nullptr) << n;
        return *piece->GetComponent<WrapSushi>();
    }

    // The point in direction `round` from the ball's centre, at the sweep radius.
    static engine::Vec2 At(const WrapSushi& piece, float round) {
        const float a = round * kPi / 180;
        return piece.BallPosition() + engine::Vec2{std::cos(a), std::sin(a)} * w::kSweepRadius;
    }

    // Plays `stroke` on `piece`, a frame per step of at most 3 degrees.
    void Play(WrapSushi& piece, const Stroke& stroke) {
        std::vector<engine::Vec2> points{At(piece, stroke.round.front())};
        for (std::size_t i = 1; i < stroke.round.size(); ++i) {
            const float from = stroke.round[i - 1], to = stroke.round[i];
            const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 3)));
            for (int s = 1; s <= steps; ++s)
                points.push_back(At(piece, from + (to - from) * static_cast<float>(s) / steps));
        }
        eng().input().InjectDown(ScreenOf(points.front()));
        Frames(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            eng().input().InjectMove(ScreenOf(points[i]));
            Frames(1);
        }
        if (stroke.hold) return;
        eng().input().InjectUp(ScreenOf(points.back()));
        Frames(1);
    }
    void Release() {
        eng().input().InjectUp(eng().input().pointerPosition());
        Frames(1);
    }
    // Both folds of `piece`, each in one clean sweep.
    void Wrap(WrapSushi& piece) {
        Play(piece, {{L(-35), L(80)}});
        Play(piece, {{R(35), R(-80)}});
    }
};

struct GestureCase {
    const char* what;
    std::vector<Stroke> strokes;
    int foldsDone;    // curPhase afterwards
    float swept;      // angleMove afterwards (degrees)
    WrapState state;  // afterwards
    float tolerance = 0.5f;
};

TEST_F(WrappingTest, TheFoldCountsOnlyDownwardSweepsOnTheSideDue) {
    const std::vector<GestureCase> cases = {
        {"a clean sweep down the left side shuts the left fold",
         {{{L(-35), L(80)}}},
         1,
         0,
         WrapState::wait},
        {"a sweep that stops half-way leaves the fold half-way",
         {{{L(-30), L(10)}}},
         0,
         40,
         WrapState::wait},
        {"the finger held still half-way keeps the fold there",
         {{{L(-30), L(10)}, /*hold=*/true}},
         0,
         40,
         WrapState::wrapping},
        {"a wobbly sweep counts its downward parts only",
         {{{L(-30), L(-10), L(-20), L(0), L(-10), L(10)}}},
         0,
         60,
         WrapState::wait},
        {"an upward sweep folds nothing", {{{L(40), L(-40)}}}, 0, 0, WrapState::wait},
        {"down and back up keeps the way down",
         {{{L(-20), L(30), L(-20)}}},
         0,
         50,
         WrapState::wait},
        {"two sweeps add up and shut the fold past 70 degrees",
         {{{L(-30), L(10)}}, {{L(10), L(45)}}},
         1,
         0,
         WrapState::wait},
        {"69 degrees stay open", {{{L(-30), L(39)}}}, 0, 69, WrapState::wait},
        {"a press on the right while the left fold is due is ignored",
         {{{R(35), R(-80)}}},
         0,
         0,
         WrapState::wait},
        {"the right fold needs a press of its own after the left one",
         {{{L(-35), L(80)}}, {{R(35), R(-10)}}},
         1,
         45,
         WrapState::wait},
        {"an upward sweep on the right side folds nothing either",
         {{{L(-35), L(80)}}, {{R(-40), R(40)}}},
         1,
         0,
         WrapState::wait},
        // (the last point left of the ball's centre lies a frame's step short of the bottom)
        {"a sweep on under the ball to the other side counts down to the bottom only",
         {{{L(40), R(-60) + 360}}},
         0,
         48.5f,
         WrapState::wait,
         1.5f},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(w::kSceneName);
        WrapSushi& piece = Piece();
        for (const Stroke& stroke : c.strokes) Play(piece, stroke);
        EXPECT_EQ(piece.curPhase, c.foldsDone);
        EXPECT_NEAR(piece.angleMove, c.swept, c.tolerance);
        EXPECT_EQ(piece.wrapSushiState, c.state);
        if (c.state == WrapState::wrapping) Release();
    }
}

TEST_F(WrappingTest, TheDrawnFoldFollowsTheSweptAngleWithoutJumping) {
    WrapSushi& piece = Piece();
    engine::SkeletonAnimation& body = *piece.sushi;
    // A slow sweep: the drawn fold keeps up with the finger frame by frame.
    Play(piece, {{L(-30), L(20)}, /*hold=*/true});
    Frames(2);
    EXPECT_NEAR(piece.shownDegrees(), piece.angleMove, 0.01f);
    EXPECT_EQ(body.currentClip(), w::kFoldLeft);
    EXPECT_NEAR(body.trackTime(), piece.angleMove / 90 * body.ClipDuration(w::kFoldLeft), 1e-3f);

    // A quick flick past 70 degrees: the rule shuts the fold at once, the picture follows in
    // short steps.
    float last = piece.shownDegrees();
    float biggestStep = 0;
    eng().input().InjectMove(ScreenOf(At(piece, L(60))));
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        if (piece.shownPhase() == 1) break;
        biggestStep = std::max(biggestStep, std::abs(piece.shownDegrees() - last));
        last = piece.shownDegrees();
    }
    EXPECT_EQ(piece.curPhase, 1);
    EXPECT_LE(biggestStep, WrapSushi::kFoldFollowDegreesPerSecond / 60 + 0.01f);
    // The left fold was drawn shut before the right fold's animation (which starts from it)
    // took over.
    EXPECT_EQ(piece.shownPhase(), 1);
    EXPECT_EQ(body.currentClip(), w::kFoldRight);
    EXPECT_NEAR(body.trackTime(), 0, 1e-3f);
    Release();
}

TEST_F(WrappingTest, TheHintLoopsOnTheSideDueAndTheGlowShowsAFoldUnderWay) {
    WrapSushi& piece = Piece();
    engine::SkeletonAnimation& hint = *piece.tips;
    EXPECT_TRUE(hint.gameObject().activeInHierarchy());
    EXPECT_EQ(hint.currentClip(), w::kHintLeft);
    EXPECT_TRUE(hint.isPlaying());
    EXPECT_EQ(hint.transform().position(), WrapSushi::kLeftHintAt);
    EXPECT_EQ(piece.animator->GetInteger(WrapSushi::kStateParameter), 0);

    Play(piece, {{L(-30), L(0)}});
    EXPECT_EQ(piece.animator->GetInteger(WrapSushi::kStateParameter), 2);  // kept until shut
    Play(piece, {{L(0), L(60)}});
    EXPECT_EQ(piece.curPhase, 1);
    EXPECT_EQ(piece.animator->GetInteger(WrapSushi::kStateParameter), 0);
    EXPECT_TRUE(Logged("完成当前阶段1"));
    EXPECT_EQ(hint.currentClip(), w::kHintRight);
    EXPECT_EQ(hint.transform().position(), WrapSushi::kRightHintAt);

    Play(piece, {{R(35), R(-80)}});
    EXPECT_EQ(piece.wrapSushiState, WrapState::waitForAnimation);
    EXPECT_FALSE(hint.gameObject().activeInHierarchy());
}

TEST_F(WrappingTest, ThreeWrappedPiecesShrinkIntoTheirSlotsAndTheStationReportsOnce) {
    ChooseDish("海胆军舰寿司", 1);
    Load(w::kSceneName);
    EXPECT_TRUE(kit::SushiMakeTimer::Instance().IsStart);
    for (int n = 1; n <= w::kPieces; ++n) {
        SCOPED_TRACE(n);
        WrapSushi& piece = Piece(n);
        engine::GameObject* slot = Find(w::kSlotPrefix + std::to_string(n));
        ASSERT_NE(slot, nullptr);
        // It is the slot's child from the start, standing where the template puts it.
        EXPECT_EQ(piece.gameObject().parent(), slot);
        EXPECT_NEAR(piece.transform().position().y, w::kPieceAt.y, 1e-4f);
        Wrap(piece);
        // Half a second to show the wrapped piece, then the glide into the slot.
        EXPECT_EQ(piece.wrapSushiState, WrapState::waitForAnimation);
        ASSERT_TRUE(RunUntil([&] { return piece.wrapSushiState == WrapState::waitToUse; }));
        EXPECT_EQ(piece.transform().position().xy(), slot->transform().position().xy());
        EXPECT_NEAR(piece.transform().localScale.x, WrapSushi::kSlotScale, 1e-5f);
        EXPECT_FALSE(piece.animator->enabled());
        Frames(1);
    }
    EXPECT_EQ(Manager().curPhase, w::kPieces);
    EXPECT_TRUE(Manager().finished());
    EXPECT_EQ(LogCount("开始获取当前菜式"), 1u);  // the phase flow was told once
    EXPECT_FALSE(kit::SushiMakeTimer::Instance().IsStart);
    EXPECT_TRUE(RunUntil([&] { return Data().GetDishData("海胆军舰寿司")->curPhase == 2; }));
}

}  // namespace
