// The second act of the skewer scene: the skewers onto the grill, the three seasoning stages,
// the end of the fire and the hand-over to the carried food and the phase flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/SushiMakeTimer.h"
#include "stations/kitchen/skewer/RoastFire.h"
#include "stations/kitchen/skewer/RoastTips.h"
#include "stations/kitchen/skewer/SkewerFixture.h"
#include "stations/kitchen/skewer/Soy.h"

namespace {

namespace sk = stations::skewer;

using BrushState = sk::SeasonBrush::SeasonBrushBrushState;
using ManagerState = sk::ForkManager::ForkManagerState;

class RoastingTest : public SkewerTest {
  protected:
    static std::vector<sk::Fork*> Reversed(std::vector<sk::Fork*> forks) {
        std::reverse(forks.begin(), forks.end());
        return forks;
    }
    void SetUp() override {
        SkewerTest::SetUp();
        LoadSkewer();
        FillAllSkewers();
    }
    [[nodiscard]] bool EveryPieceHas(int stage, int layers = 1) {
        for (const sk::Food* food : Pieces())
            if (Layers(*food, stage) != layers) return false;
        return true;
    }
    // Seasons every piece in `stage` and waits until the next stage (or the end) is reached.
    void Season(int stage) {
        if (stage == 1)
            BrushOver(Pieces());
        else  // nearest the shaker's home first, so that each drag reaches its skewer
            for (sk::Fork* fork : Reversed(Forks().FilledForks())) ShakeOver(stage, *fork);
        ASSERT_TRUE(RunUntil(
            [&] {
                return Forks().GetCurRoastProgress() > stage ||
                       Forks().forkManagerState == ManagerState::roastOver;
            },
            15));
    }
};

TEST_F(RoastingTest, TheSkewersLieOnTheGrillAndTheSoyBrushComesAfterDipping) {
    const std::vector<sk::Fork*> forks = Forks().FilledForks();
    ASSERT_EQ(forks.size(), static_cast<std::size_t>(Skewers()));
    for (std::size_t i = 0; i < forks.size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* slot = Forks().roastContainers[i].get();
        EXPECT_LT(engine::Vec2::Distance(forks[i]->stick()->transform().position().xy(),
                                         slot->transform().position().xy()),
                  1e-3f);
        EXPECT_NEAR(forks[i]->transform().localScale.x, 1, 1e-3f);
        EXPECT_EQ(forks[i]->forkSprite->sortingOrder, sk::Fork::kStickOrder);
        EXPECT_EQ(forks[i]->forkState, sk::Fork::ForkState::waitToRoast);
    }
    EXPECT_EQ(Forks().curMoveForkIndex, Skewers());
    EXPECT_TRUE(kit::SushiMakeTimer::Instance().IsStart);
    sk::SeasonBrush& soy = Brush(sk::SeasonBrushType::soyBrush);
    EXPECT_TRUE(soy.gameObject().activeInHierarchy());
    EXPECT_FALSE(Brush(sk::SeasonBrushType::saltBrush).gameObject().activeSelf());
    EXPECT_EQ(soy.seasonBrushBrushState, BrushState::blank);  // dipping first
    EXPECT_TRUE(BrushReady(soy));
    EXPECT_TRUE(sk::RoastTips::Instance().objTips[0]->activeSelf());
}

TEST_F(RoastingTest, SoyGoesOnPieceByPieceOnceEachAndOnlyFromTheHeldBrush) {
    const std::vector<sk::Food*> pieces = Pieces();
    sk::SeasonBrush& soy = Brush(sk::SeasonBrushType::soyBrush);
    ASSERT_TRUE(BrushReady(soy));
    // A piece touched by the brush lying about (not held) gets nothing: drop the brush over
    // the first piece without picking it up.
    soy.objBrush->transform().SetPosition({At(*pieces[0]), 0});
    Frames(5);
    EXPECT_EQ(Layers(*pieces[0], 1), 0);
    soy.Back();
    Frames(2);
    // Brushed back and forth over the first two pieces: one layer each.
    BrushOver({pieces[0], pieces[1], pieces[0], pieces[1]});
    EXPECT_EQ(Layers(*pieces[0], 1), 1);
    EXPECT_EQ(Layers(*pieces[1], 1), 1);
    EXPECT_EQ(soy.seasonBrushBrushState, BrushState::wait);  // let go on it: home again
    EXPECT_EQ(soy.objBrush->transform().position().xy(), soy.originPos);
}

TEST_F(RoastingTest, AStageEndsOnlyWhenEveryPieceHasItsLayerThenRoastsAndFades) {
    // The two skewers nearest the brush first; the far one waits.
    const std::vector<sk::Fork*> forks = Forks().FilledForks();
    std::vector<sk::Food*> nearer, farthest;
    for (const sk::Fork* fork : forks)
        for (const auto& f : fork->listFood)
            (fork == forks.front() ? farthest : nearer).push_back(f.get());
    std::reverse(nearer.begin(), nearer.end());
    sk::Food* lastPiece = farthest.back();
    BrushOver(nearer);
    Seconds(7);
    EXPECT_EQ(Forks().GetCurRoastProgress(), 1);
    EXPECT_EQ(lastPiece->roastPhase, 0);
    EXPECT_TRUE(Brush(sk::SeasonBrushType::soyBrush).objBrush);

    BrushOver(farthest);
    // The layer grows in for a second; then the brush goes and the roasting wait begins.
    ASSERT_TRUE(RunUntil([&] { return !Brush(sk::SeasonBrushType::soyBrush).objBrush; }, 3));
    EXPECT_FALSE(sk::RoastTips::Instance().objShow);
    Seconds(Forks().roastTime - 0.2);
    EXPECT_EQ(lastPiece->roastPhase, 0);
    ASSERT_TRUE(RunUntil([&] { return lastPiece->roastPhase == 1; }, 1));
    for (const sk::Food* food : Pieces()) EXPECT_EQ(food->roastPhase, 1);
    // The layers fade out; then the salt comes.
    ASSERT_TRUE(RunUntil([&] { return Forks().GetCurRoastProgress() == 2; }, 3));
    for (const sk::Food* food : Pieces()) EXPECT_NEAR(food->roastedAlpha(), 1.0f / 3, 1e-4f);
    EXPECT_TRUE(Brush(sk::SeasonBrushType::saltBrush).gameObject().activeSelf());
    EXPECT_TRUE(sk::RoastTips::Instance().objTips[1]->activeSelf());
}

TEST_F(RoastingTest, AShakerSeasonsAWholeSkewerPerTouchAndASecondTouchAddsNothing) {
    Season(1);
    // The skewer nearest the shaker's home: the drag passes no other on its way.
    sk::Fork& first = *Forks().FilledForks().back();
    sk::SeasonBrush& salt = Brush(sk::SeasonBrushType::saltBrush);
    ShakeOver(2, first);
    EXPECT_EQ(salt.seasonBrushBrushState, BrushState::touch);
    EXPECT_FALSE(salt.box->enabled());  // it touches nothing else while sprinkling
    ASSERT_TRUE(BrushReady(salt));
    EXPECT_EQ(salt.objBrush->transform().position().xy(), salt.originPos);
    ShakeOver(2, first);  // nothing to sprinkle: let go on it, it goes home
    EXPECT_EQ(salt.seasonBrushBrushState, BrushState::wait);
    EXPECT_EQ(salt.objBrush->transform().position().xy(), salt.originPos);
    Seconds(1.5);
    for (const auto& f : first.listFood) {
        EXPECT_EQ(Layers(*f, 2), 1);
        EXPECT_EQ(Layers(*f, 1), 1);  // the salt over a piece is no soy
    }
    for (sk::Fork* fork : Forks().FilledForks()) {
        if (fork == &first) continue;
        for (const auto& f : fork->listFood) EXPECT_EQ(Layers(*f, 2), 0);
    }
}

// After the third stage the skewers are fully roasted, nothing reacts any more, and four
// seconds later they are in the carried food and the phase flow has the dish's next phase.
TEST_F(RoastingTest, AfterThePepperTheFireStopsAndTheSkewersAreHandedOver) {
    for (int stage = 1; stage <= 3; ++stage) Season(stage);
    ASSERT_EQ(Forks().forkManagerState, ManagerState::roastOver);
    for (const sk::Food* food : Pieces()) {
        EXPECT_FALSE(food->gameObject().GetComponent<engine::Collider2D>()->enabled());
        EXPECT_NEAR(food->roastedAlpha(), 1, 1e-4f);
    }
    for (sk::Fork* fork : Forks().FilledForks()) {
        EXPECT_FALSE(fork->objCollision->activeSelf());
        EXPECT_FALSE(fork->objCollisionRoast->activeSelf());
    }
    for (const auto& flames : sk::RoastFire::Instance().ps) EXPECT_FALSE(flames->isEmitting());
    EXPECT_FALSE(kit::SushiMakeTimer::Instance().IsStart);

    std::vector<engine::ObjectHandle> skewers;
    for (sk::Fork* fork : Forks().FilledForks()) skewers.emplace_back(&fork->gameObject());
    Seconds(ForkManager::kHandOverSeconds - 0.3);
    EXPECT_FALSE(kit::Station::Instance().finished());
    ASSERT_TRUE(RunUntil([&] { return kit::Station::Instance().finished(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return Data().GetDishData(kDish)->curPhase == 2; }, 6));
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    ASSERT_EQ(carried.containerCount(), Skewers());
    EXPECT_EQ(carried.curIndex, Skewers());
    for (int i = 0; i < Skewers(); ++i) {
        ASSERT_TRUE(skewers[static_cast<std::size_t>(i)]);
        EXPECT_EQ(skewers[static_cast<std::size_t>(i)]->parent(),
                  &carried.objContainers[static_cast<std::size_t>(i)]->sushiToEat->gameObject());
    }
    // Both acts counted, each with its allowance; the time runs on through the dish.
    const save::GameData saved = Data().GetGameData();
    EXPECT_FLOAT_EQ(saved.allTime, 140);
    EXPECT_GT(saved.makeTime, 20);
}

TEST_F(RoastingTest, TheSkeweringTimeIsKeptWhenTheRoastingStartsItsOwnCount) {
    const float skewering = Data().GetGameData().makeTime;
    ASSERT_GT(skewering, 5);
    Seconds(2);
    // Counting on from the skewering's time, not from nothing.
    EXPECT_GT(kit::SushiMakeTimer::Instance().curTime, skewering + 1.5f);
}

}  // namespace

namespace {

// The skewers carried to the plate are raised by their own fork while a plate piece is held.
TEST_F(SkewerTest, OnThePlateAHeldSkewerIsDrawnAboveTheOthers) {
    ChooseDish(kDish, 1);
    int exitCode = -1;
    PlayWithBot(sk::kSkewerSceneName, &exitCode);
    ASSERT_EQ(exitCode, 0);
    ChooseDish(kDish, 2);
    Load("寿司摆盘");
    Frames(2);
    engine::GameObject* piece = Find("寿司1");
    ASSERT_NE(piece, nullptr);
    sk::Fork* fork = piece->GetComponentInChildren<sk::Fork>();
    ASSERT_NE(fork, nullptr);
    const sk::Food* food = fork->listFood.front().get();
    ASSERT_NE(food, nullptr);
    Press(WorldOf("寿司1"));
    EXPECT_EQ(fork->forkSprite->sortingOrder, sk::Fork::kStickOrder + sk::Fork::kRaisedBy);
    EXPECT_EQ(food->spriteUp.front()->sortingOrder, sk::Fork::kUpOrder + sk::Fork::kRaisedBy);
    Lift(WorldOf("寿司1"));
    EXPECT_EQ(fork->forkSprite->sortingOrder, sk::Fork::kStickOrder);
    EXPECT_EQ(food->spriteUp.front()->sortingOrder, sk::Fork::kUpOrder);
}

// Each stage starts with the hand up, dragging the stage's tool to what it has still to season:
// the next piece for the soy, the next skewer for a shaker; a layer sends it away, a brush let
// go over nothing brings it back at once.
TEST_F(RoastingTest, TheStuckHandDragsTheToolToWhatItHasStillToSeason) {
    kit::StuckHand& hand = kit::StuckHand::Instance();
    sk::SeasonBrush& soy = Brush(sk::SeasonBrushType::soyBrush);
    ASSERT_TRUE(BrushReady(soy));
    Frames(1);
    ASSERT_TRUE(hand.isShown());
    const std::vector<sk::Food*> pieces = Pieces();
    EXPECT_TRUE(StuckHandSlides(soy.objBrush->transform().position().xy(), At(*pieces[0])));

    BrushOver({pieces[0]});
    EXPECT_FALSE(hand.isShown());
    const auto unseasoned = std::find_if(pieces.begin(), pieces.end(),
                                         [&](const sk::Food* f) { return Layers(*f, 1) == 0; });
    ASSERT_NE(unseasoned, pieces.end());
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    EXPECT_TRUE(StuckHandSlides(soy.objBrush->transform().position().xy(), At(**unseasoned)));
    hand.Progress();
    const engine::Vec2 home = soy.objBrush->transform().position().xy();
    Drag(home, home + engine::Vec2{0, 5});  // up, over nothing
    Frames(1);
    EXPECT_TRUE(hand.isShown());

    Season(1);
    sk::SeasonBrush& salt = Brush(sk::SeasonBrushType::saltBrush);
    ASSERT_TRUE(BrushReady(salt));
    Frames(1);
    ASSERT_TRUE(hand.isShown());
    const sk::Fork& first = *Forks().FilledForks().front();
    EXPECT_TRUE(StuckHandSlides(salt.objBrush->transform().position().xy(),
                                first.objCollisionRoast->transform().position().xy()));
}

}  // namespace
