// The crab peeling station "剥螃蟹", built with its real builder and played by tapping.
#include <gtest/gtest.h>

#include <string>

#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/TipsFinger.h"
#include "stations/StationFixture.h"
#include "stations/kitchen/crabpeeling/Crab.h"
#include "stations/kitchen/crabpeeling/CrabManager.h"
#include "stations/kitchen/crabpeeling/CrabPeelingNames.h"

namespace {

namespace cp = stations::crabpeeling;

class CrabPeelingTest : public StationTest {
  protected:
    static std::string PieceName(int i) { return cp::kPiecePrefix + std::to_string(i); }
    cp::Crab& Piece(int i) { return *Find(PieceName(i))->GetComponent<cp::Crab>(); }
    void PeelAll(int from = 1) {
        for (int i = from; i <= cp::kPieces; ++i)
            for (int step = 0; step < cp::kStepsPerPiece; ++step) Tap(PieceName(i));
    }
    bool Finished() { return kit::Station::Instance().finished(); }
};

TEST_F(CrabPeelingTest, EachTapOnAPiecePlaysItsNextStepAndAPeeledPieceNoLongerReacts) {
    Load(cp::kSceneName);
    EXPECT_TRUE(presentation::TipsFinger::Instance().isShown());
    EXPECT_EQ(presentation::TipsFinger::Instance().transform().position().xy(),
              WorldOf(cp::kManagerName));
    EXPECT_EQ(Piece(1).crabAnimation->currentClip(), cp::Crab::kIdleClip);
    TapAt({-8, -4});  // beside the crab
    for (int i = 1; i <= cp::kPieces; ++i) EXPECT_EQ(Piece(i).touchNum, 0) << i;

    cp::Crab& first = Piece(1);
    ASSERT_EQ(first.gameObject().tag(), "A");
    for (int step = 1; step <= cp::kStepsPerPiece; ++step) {
        Tap(PieceName(1));
        EXPECT_EQ(first.touchNum, step);
        EXPECT_EQ(first.crabAnimation->currentClip(), "PeelOffA_Step" + std::to_string(step));
        EXPECT_TRUE(Logged("PeelOffA_Step" + std::to_string(step)));
        EXPECT_EQ(Piece(2).touchNum, 0);
    }
    EXPECT_TRUE(Logged("点中" + PieceName(1)));
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(cp::CrabManager::Instance().crabCount, cp::kPieces - 1);
    Tap(PieceName(1));
    EXPECT_EQ(first.touchNum, cp::kStepsPerPiece);
    EXPECT_EQ(LogCount("点中" + PieceName(1)), 3u);
}

TEST_F(CrabPeelingTest, TheStationEndsASecondAfterTheLastPieceWithTheTimerStoppedAtIt) {
    Load(cp::kSceneName);
    kit::SushiMakeTimer& timer = kit::SushiMakeTimer::Instance();
    PeelAll();
    EXPECT_FALSE(presentation::TipsFinger::Instance().isShown());
    EXPECT_FALSE(timer.IsStart);
    const float atLastPiece = timer.curTime;
    EXPECT_FALSE(Finished());
    Seconds(cp::CrabManager::kFinishDelaySeconds - 0.1);
    EXPECT_FALSE(Finished());
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 0.2));
    EXPECT_NEAR(Data().GetGameData().makeTime, atLastPiece, 1e-4);
}

// The opening finger goes with the first peel; from then on the stuck hand taps on the piece
// under way, else the next one still on, after the idle time and at once after a tap beside.
TEST_F(CrabPeelingTest, TheStuckHandTapsOnThePieceUnderWayOrTheNextOne) {
    Load(cp::kSceneName);
    kit::StuckHand& hand = kit::StuckHand::Instance();
    Seconds(kit::StuckHand::kDefaultIdleSeconds + 0.2);
    ASSERT_TRUE(hand.isShown());
    EXPECT_EQ(hand.fingertip(), WorldOf(PieceName(1)));
    EXPECT_FALSE(presentation::TipsFinger::Instance().isShown());  // one hand at a time

    Tap(PieceName(2));
    EXPECT_FALSE(hand.isShown());
    EXPECT_FALSE(presentation::TipsFinger::Instance().isShown());
    Seconds(kit::StuckHand::kDefaultIdleSeconds - 0.5);
    EXPECT_FALSE(hand.isShown());
    TapAt({-8, -4});  // beside the crab: at once, on the piece begun
    Frames(1);
    ASSERT_TRUE(hand.isShown());
    EXPECT_EQ(hand.fingertip(), WorldOf(PieceName(2)));

    for (int step = 1; step < cp::kStepsPerPiece; ++step) Tap(PieceName(2));
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    EXPECT_EQ(hand.fingertip(), WorldOf(PieceName(1)));
    PeelAll();
    Frames(1);
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::nothing);
    EXPECT_FALSE(hand.isShown());
}

TEST_F(CrabPeelingTest, ThePieceCountDecidesWhenTheCrabIsDone) {
    // More pieces counted than the crab has: it never ends; fewer: it ends early.
    for (const int extra : {1, -2}) {
        SCOPED_TRACE(extra);
        ChooseDish("拉面", 3);  // the phase flow, not the title, follows the end
        Load(cp::kSceneName);
        cp::CrabManager::Instance().crabCount = cp::kPieces + extra;
        const int peeled = extra > 0 ? cp::kPieces : cp::kPieces + extra;
        for (int i = 1; i <= peeled; ++i)
            for (int step = 0; step < cp::kStepsPerPiece; ++step) Tap(PieceName(i));
        Seconds(3);
        EXPECT_EQ(Finished(), extra < 0);
        EXPECT_EQ(LogCount("completed twice"), 0u);
        if (extra < 0) PeelAll(peeled + 1);  // the rest can still be peeled; it ends once
        EXPECT_EQ(LogCount("completed twice"), 0u);
    }
}

}  // namespace
