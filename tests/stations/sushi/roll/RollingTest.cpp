// The second stage of the roll scene: fillings dragged from the tray into six slots, the mat
// rolled up by dragging upwards (the fillings vanish as its edge passes), unrolled by dragging
// downwards, and the roll's slices handed to the carried food.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/carried/SushiContainers.h"
#include "presentation/GameUI.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "stations/sushi/roll/RollFixture.h"

namespace {

namespace roll = stations::roll;

class RollingTest : public RollTest {
  protected:
    void SetUp() override {
        RollTest::SetUp();
        ChooseDish("三文鱼牛油果青瓜卷寿司", 2);
        Load(roll::kSceneName);
        SpreadAllRice();
    }
    bool SlotsShown() { return Slot(1)->activeInHierarchy(); }
    // Drags the mat's handle by `dy` (world units) and lets go.
    void DragHandleBy(float dy) { Stroke({Handle(), Handle() + engine::Vec2{0, dy}}); }
};

TEST_F(RollingTest, PiecesDroppedOffTheSlotsAreLostAndTheTrayGivesNewOnes) {
    const engine::Vec2 item = TrayItem("三文鱼")->transform().position().xy();
    // Taken: the slots show while the piece is held.
    Stroke({item, item + engine::Vec2{-1.5f, 2}}, false);
    EXPECT_TRUE(SlotsShown());
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(Pieces().front()->rollSushiState, PieceState::move);
    // Let go above the slots (on the rice, but no slot there).
    eng().input().InjectUp(ScreenOf(item + engine::Vec2{-1.5f, 2}));
    Frames(2);
    EXPECT_TRUE(Pieces().empty());
    // The slots stay up only with the hand that now shows the drag to one of them.
    ASSERT_TRUE(kit::StuckHand::Find()->isShown());
    EXPECT_TRUE(SlotsShown());
    EXPECT_EQ(Roll().addFoodCount, roll::kPieces);
    // The tray gives another one.
    LayFilling("三文鱼", 6);
    EXPECT_EQ(Roll().addFoodCount, roll::kPieces - 1);
}

TEST_F(RollingTest, ALostPieceBringsAHandDraggingATrayItemToTheNearestFreeSlot) {
    const kit::StuckHand& hand = *kit::StuckHand::Find();
    const presentation::TipsFinger& finger = *presentation::TipsFinger::Find();
    EXPECT_TRUE(finger.isShown());
    EXPECT_FALSE(hand.isShown());
    const engine::Vec2 item = TrayItem("三文鱼")->transform().position().xy();
    Stroke({item, item + engine::Vec2{-1.5f, 2}});  // let go above the slots: lost
    Frames(1);
    ASSERT_TRUE(hand.isShown());
    EXPECT_FALSE(finger.isShown());  // one hand at a time
    // The slide starts on a tray item and ends on slot 6, the free one nearest the tray.
    const engine::Vec2 slot6 = Slot(6)->transform().position().xy();
    float closestToSlot = 1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        closestToSlot = std::min(closestToSlot, engine::Vec2::Distance(hand.fingertip(), slot6));
    }
    EXPECT_LT(closestToSlot, 0.05f);
    // A piece laid: the hand and the slots go, and come back after the idle time (towards
    // slot 5).
    LayFilling("三文鱼", 6);
    EXPECT_FALSE(hand.isShown());
    EXPECT_FALSE(SlotsShown());
    Seconds(kit::StuckHand::kDefaultIdleSeconds + 0.1);
    EXPECT_TRUE(hand.isShown());
    EXPECT_TRUE(SlotsShown());
    float closestToFive = 1e9f;
    const engine::Vec2 slot5 = Slot(5)->transform().position().xy();
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        closestToFive = std::min(closestToFive, engine::Vec2::Distance(hand.fingertip(), slot5));
    }
    EXPECT_LT(closestToFive, 0.05f);
}

TEST_F(RollingTest, APieceThatTouchesASlotFliesInAndAFullSlotTakesNoOther) {
    // Dragged across slot 6 and on beyond it: the piece flies into slot 6 all the same.
    const engine::Vec2 item = TrayItem("牛油果")->transform().position().xy();
    const engine::Vec2 slot6 = Slot(6)->transform().position().xy();
    Stroke({item, slot6, slot6 + engine::Vec2{0, 2.5f}});
    Frames(20);
    ASSERT_EQ(Pieces().size(), 1u);
    stations::roll::RollSushi& first = *Pieces().front();
    EXPECT_EQ(first.rollSushiState, PieceState::setup);
    EXPECT_EQ(first.transform().position().xy(), slot6);
    EXPECT_EQ(Roll().addFoodCount, roll::kPieces - 1);
    // A second piece let go right on the full slot is lost.
    Stroke({TrayItem("青瓜")->transform().position().xy(), slot6});
    Frames(20);
    EXPECT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(Roll().addFoodCount, roll::kPieces - 1);
    EXPECT_EQ(Roll().listRollSushi.size(), 1u);
}

TEST_F(RollingTest, SixPiecesBringTheMatAndItsEdgeSwallowsThemAsItRollsUp) {
    LayAllFillings();
    EXPECT_FALSE(Roll().objCurFood.get()->activeSelf());
    EXPECT_FALSE(Find("BrushColliderManager"));
    ASSERT_TRUE(Find(roll::kMat));
    const std::vector<stations::roll::RollSushi*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(roll::kPieces));
    const float pieceY = pieces.front()->transform().position().y;

    // Rolled till the edge is across the pieces: the part below it is hidden.
    const float edge0 = Roll().RollingEdge();
    DragHandleBy(pieceY - edge0);
    const float edge = Roll().RollingEdge();
    EXPECT_NEAR(edge, pieceY, 0.1f);
    for (stations::roll::RollSushi* p : pieces) {
        EXPECT_EQ(p->rollSushiState, PieceState::removing);
        const auto* sprite = p->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->enabled());
        EXPECT_TRUE(sprite->clip.enabled);
        EXPECT_FLOAT_EQ(sprite->clip.y, edge);
    }
    // The sheet rolls up under the same edge.
    EXPECT_FLOAT_EQ(Find(roll::kSheet)->GetComponent<engine::SpriteRenderer>()->clip.y, edge);
    // Past them: gone into the roll.
    DragHandleBy(1.5f);
    for (stations::roll::RollSushi* p : pieces) {
        EXPECT_EQ(p->rollSushiState, PieceState::remove);
        EXPECT_FALSE(p->gameObject().GetComponentInChildren<engine::SpriteRenderer>()->enabled());
    }
}

TEST_F(RollingTest, TheMatFollowsOnlyUpwardTravelThenOnlyDownwardTravel) {
    LayAllFillings();
    const float rest = Handle().y;
    struct Drag {
        std::string name;
        float dy;
        float moveDis;  // after the drag
        Stage stage;
    };
    const std::vector<Drag> drags = {
        {"a drag that stops halfway up", 3, 3, Stage::rollUp},
        {"downwards while rolling up", -2, 3, Stage::rollUp},
        {"up again, adding to it", 2, 5, Stage::rollUp},
        {"up past the end rolls it whole", 2, 0, Stage::rollDown},
        {"upwards while unrolling", 1.5f, 0, Stage::rollDown},
        {"down halfway", -3, 3, Stage::rollDown},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.name);
        DragHandleBy(d.dy);
        EXPECT_NEAR(Roll().moveDis, d.moveDis, 0.02f);
        EXPECT_EQ(Roll().rollSushiState, d.stage);
        // The handle rides on the rolling edge: up by the share rolled, back down as unrolled.
        const float rolled = d.stage == Stage::rollUp ? d.moveDis : roll::kMaxMoveDis - d.moveDis;
        EXPECT_NEAR(Handle().y, rest + rolled, 0.02f);
    }
    EXPECT_TRUE(Find(roll::kSushiRoll));
    EXPECT_FALSE(Find(roll::kSheet));
    EXPECT_FALSE(kit::Station::Instance().finished());
}

TEST_F(RollingTest, TheRollingHintRidesBesideTheHandleUpAndBackDown) {
    LayAllFillings();
    const presentation::TipsDirection& hint = *presentation::TipsDirection::Find();
    const auto& handleArea = *Find(roll::kMatHandle)->GetComponent<engine::BoxCollider2D>();
    auto expectBesideHandle = [&](presentation::TipsDirectionType gesture) {
        EXPECT_TRUE(hint.handShown());
        EXPECT_EQ(hint.type, gesture);
        const engine::Vec2 at = hint.transform().position().xy();
        EXPECT_NEAR(at.y, Handle().y, 0.02f);
        // Clear of the handle's right end (the hand is 1.5 units wide).
        EXPECT_GT(at.x - 0.75f, Handle().x + handleArea.size.x * 0.5f);
    };
    expectBesideHandle(presentation::TipsDirectionType::up);
    const float rest = Handle().y;
    DragHandleBy(3);
    EXPECT_NEAR(Handle().y, rest + 3, 0.02f);
    expectBesideHandle(presentation::TipsDirectionType::up);
    DragHandleBy(3.2f);
    ASSERT_EQ(Roll().rollSushiState, Stage::rollDown);
    expectBesideHandle(presentation::TipsDirectionType::down);
    DragHandleBy(-2);
    EXPECT_NEAR(Handle().y, rest + roll::kMaxMoveDis - 2, 0.02f);
    expectBesideHandle(presentation::TipsDirectionType::down);
}

TEST_F(RollingTest, OneStrokeUpAndBackDownRollsAndUnrolls) {
    LayAllFillings();
    const engine::Vec2 rest = Handle();
    const engine::Vec2 top = rest + engine::Vec2{0, roll::kMaxMoveDis + 0.2f};
    Stroke({rest, top, rest + engine::Vec2{0, -0.2f}});
    EXPECT_EQ(Roll().rollSushiState, Stage::finished);
}

TEST_F(RollingTest, UnrolledTheRollIsCutIntoThreeCarriedSlicesAndTheStationEnds) {
    LayAllFillings();
    DragHandleBy(roll::kMaxMoveDis + 0.3f);
    ASSERT_EQ(Roll().rollSushiState, Stage::rollDown);
    DragHandleBy(-(roll::kMaxMoveDis + 0.3f));
    EXPECT_EQ(Roll().rollSushiState, Stage::finished);
    EXPECT_TRUE(kit::Station::Instance().finished());
    EXPECT_TRUE(Logged("完成卷寿司"));
    EXPECT_FALSE(Find(roll::kSushiRoll));
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    EXPECT_EQ(carried.curIndex, 3);
    Frames(60);
    for (const auto& slot : carried.objContainers) {
        engine::GameObject& holder = slot.get()->sushiToEat.get()->gameObject();
        ASSERT_EQ(holder.children().size(), 1u);
        // Glided onto its plate, one picture for the plate to raise.
        EXPECT_EQ(holder.children().front()->transform().localPosition, engine::Vec3{});
        EXPECT_TRUE(holder.children().front()->GetComponent<engine::SpriteRenderer>());
    }
    // The phase flow hears of it once.
    EXPECT_EQ(LogCount("开始获取当前菜式"), 1u);
}

// Between the finished roll and the phase panel the slices already lie in the carried food:
// the pause panel offers no replay there (replaying made the child roll a second roll with
// no free slot for it), and the order goes on after continue.
TEST_F(RollingTest, OnceRolledThePausePanelOffersNoReplay) {
    LayAllFillings();
    DragHandleBy(roll::kMaxMoveDis + 0.3f);
    DragHandleBy(-(roll::kMaxMoveDis + 0.3f));
    ASSERT_TRUE(kit::Station::Instance().finished());
    TapWidget("PauseButton");
    ASSERT_NE(Find("PausePanel"), nullptr);
    const engine::GameObject* replay = world().FindIncludingInactive("ReplayButton");
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(replay->activeInHierarchy());
    presentation::GameUI::Instance().Replay();  // even asked for directly: nothing
    Frames(2);
    EXPECT_EQ(Roll().rollSushiState, Stage::finished);
    EXPECT_EQ(kit::SushiContainers::Instance().curIndex, 3);
    TapWidget("ContinueButton");
    Frames(5 * 60);
    EXPECT_FALSE(Logged("no free slot"));
    EXPECT_EQ(LogCount("开始获取当前菜式"), 1u);
}

}  // namespace
