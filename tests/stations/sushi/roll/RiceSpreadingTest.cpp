// The first stage of the roll scene: the brush rubbed over the nori paints rice where it
// passes, counts the hidden spreading points it touches and, once all are touched, shows the
// whole rice layer and moves on to the fillings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "kit/StuckHand.h"
#include "stations/sushi/roll/RollFixture.h"

namespace {

namespace roll = stations::roll;

class RiceSpreadingTest : public RollTest {
  protected:
    void SetUp() override {
        RollTest::SetUp();
        Load(roll::kSceneName);
    }
    int PointsTouched() { return roll::kSpreadPoints - Spreading().colliderCount; }
    int PointsHidden() {
        int hidden = 0;
        for (int i = 1; i <= roll::kSpreadPoints; ++i) {
            engine::GameObject* p = engine::Engine::Get().world().FindIncludingInactive(
                roll::kSpreadPointPrefix + std::to_string(i));
            hidden += p && !p->activeSelf();
        }
        return hidden;
    }
    float RiceAlpha() {
        return Find(roll::kRiceLayer)->GetComponent<engine::SpriteRenderer>()->alpha();
    }
};

TEST_F(RiceSpreadingTest, RubsCountTheHiddenPointsTheBrushTouchedOnce) {
    struct Case {
        std::string name;
        bool pickBrush;
        std::vector<int> rows;  // rows of points rubbed over (0 bottom .. 2 top), in order
        int touched;
    };
    const std::vector<Case> cases = {
        {"the brush left in its tub", false, {0, 1, 2}, 0},
        {"one row across the middle", true, {1}, 4},
        {"a rub that misses the top row", true, {0, 1}, 8},
        {"the same row twice", true, {0, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(roll::kSceneName);
        const std::vector<float> ys = PointRows();
        std::vector<float> rubbed;
        for (int row : c.rows) rubbed.push_back(ys[static_cast<std::size_t>(row)]);
        // Without the brush the finger starts on the sheet itself.
        const engine::Vec2 start =
            c.pickBrush ? BrushTip() : RiceCentre() + engine::Vec2{RiceHalf().x - 0.5f, 0};
        Stroke(Rows(start, rubbed));
        EXPECT_EQ(PointsTouched(), c.touched);
        EXPECT_EQ(PointsHidden(), c.touched);
        EXPECT_EQ(Painter().stampsPainted() > 0, c.pickBrush);
        // Painting alone never completes the stage; the brush waits where it was let go.
        EXPECT_EQ(Spreading().bcmState, BCMState::wait);
        EXPECT_FLOAT_EQ(RiceAlpha(), 0);
        EXPECT_FALSE(Painter().able);
        EXPECT_TRUE(Find(roll::kBrush));
    }
}

TEST_F(RiceSpreadingTest, TheRiceIsPaintedUnderTheFingerAndNowhereElse) {
    const float y = PointRows()[1];
    const std::vector<engine::Vec2> path = {
        BrushTip(), {RiceCentre().x + 2, y}, {RiceCentre().x - 2, y}};
    Stroke(path);
    ASSERT_GT(Painter().mask->paintedCount(), 0u);
    ASSERT_LT(Painter().mask->paintedCount(), engine::RenderTarget::kMaxKeptStamps);
    // Every stamp lies on the finger's way (a frame's move bends it by a hair at most), every
    // grain under the stroke.
    const float stampRadius = Painter().brush.size.x * Painter().radius / 2;
    int grains = 0;
    for (const engine::DrawItem& item : Painter().mask->stamps()) {
        const engine::Vec2 at{item.transform.tx, item.transform.ty};
        float nearest = 1e9f;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::Vec2 a = path[i - 1], ab = path[i] - a;
            const float t =
                engine::Clamp01(engine::Vec2::Dot(at - a, ab) / engine::Vec2::Dot(ab, ab));
            nearest = std::min(nearest, engine::Vec2::Distance(at, a + ab * t));
        }
        const bool stamp = item.size == Painter().brush.size;
        grains += !stamp;
        EXPECT_LT(nearest, stamp ? 0.15f : stampRadius) << at.x << ", " << at.y;
    }
    EXPECT_GT(grains, 0);
    EXPECT_GT(Painter().grainsPainted(), 0u);
}

TEST_F(RiceSpreadingTest, AStrokePaintsFromItsSecondHeldFrameAndNotForTinyMoves) {
    // Picked up: the press only starts the stroke.
    const engine::Vec2 tip = BrushTip();
    eng().input().InjectDown(ScreenOf(tip));
    Frames(2);
    ASSERT_TRUE(Painter().able);
    const engine::Vec2 screen = ScreenOf(tip);
    // Moves of half a pixel or less paint nothing new.
    for (int i = 1; i <= 5; ++i) {
        eng().input().InjectMove(screen + engine::Vec2{0.4f * static_cast<float>(i), 0});
        Frames(1);
    }
    EXPECT_EQ(Painter().stampsPainted(), 0u);
    // A real move paints, from the point before.
    eng().input().InjectMove(screen + engine::Vec2{40, 0});
    Frames(1);
    EXPECT_GT(Painter().stampsPainted(), 0u);
    eng().input().InjectUp(screen + engine::Vec2{40, 0});
    Frames(1);
    EXPECT_FALSE(Painter().startDraw);
}

TEST_F(RiceSpreadingTest, TouchingEveryPointShowsTheWholeRiceAndBringsTheFillings) {
    Stroke(Rows(BrushTip(), PointRows()), false);
    EXPECT_EQ(PointsTouched(), roll::kSpreadPoints);
    // The brush is gone at once; the layer fades in over a second.
    EXPECT_FALSE(Find(roll::kBrush));
    EXPECT_EQ(Spreading().bcmState, BCMState::showing);
    EXPECT_FALSE(Painter().able);
    eng().input().InjectUp(ScreenOf(RiceCentre()));
    Frames(30);
    EXPECT_GT(RiceAlpha(), 0.2f);
    EXPECT_LT(RiceAlpha(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return Spreading().IsShowOver(); }, 2));
    EXPECT_FLOAT_EQ(RiceAlpha(), 1);
    EXPECT_FALSE(Find(roll::kRiceTub));
    EXPECT_TRUE(Roll().IsAddFood());
    EXPECT_TRUE(Roll().objCurFood.get()->activeSelf());
    EXPECT_TRUE(Logged("显示完毕"));
}

TEST_F(RiceSpreadingTest, TheDishChoosesItsTrayAndAnyOtherDishGetsTheFirst) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"金枪鱼芒果青瓜卷寿司", "金枪鱼芒果托盘"},
        {"三文鱼牛油果青瓜卷寿司", "三文鱼牛油果托盘"},
        {"虾生寿司", "金枪鱼芒果托盘"},
    };
    for (const auto& [dish, tray] : cases) {
        SCOPED_TRACE(dish);
        ChooseDish(dish, 2);
        Load(roll::kSceneName);
        SpreadAllRice();
        ASSERT_TRUE(Roll().objCurFood.get());
        EXPECT_EQ(Roll().objCurFood.get()->name(), tray);
        EXPECT_TRUE(Find(tray));
    }
}

TEST_F(RiceSpreadingTest, ABrushHeldWithoutTouchingAPointBringsAHandToTheNearestLeft) {
    // Two rows rubbed, the finger still down where the second ended.
    const std::vector<float> ys = PointRows();
    const std::vector<engine::Vec2> path = Rows(BrushTip(), {ys[0], ys[1]});
    Stroke(path, false);
    ASSERT_EQ(PointsTouched(), 8);
    const kit::StuckHand& hand = *kit::StuckHand::Find();
    EXPECT_FALSE(hand.isShown());
    Seconds(kit::StuckHand::kDefaultIdleSeconds + 0.1);
    ASSERT_TRUE(hand.isShown());
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::drag);
    // From the bristles (under the finger) to the nearest point of the top row.
    engine::Vec2 nearest{};
    float best = 1e9f;
    for (int i = 1; i <= roll::kSpreadPoints; ++i) {
        const engine::GameObject* p = Find(roll::kSpreadPointPrefix + std::to_string(i));
        if (!p) continue;
        const float d = engine::Vec2::Distance(p->transform().position().xy(), path.back());
        if (d < best) {
            best = d;
            nearest = p->transform().position().xy();
        }
    }
    EXPECT_NEAR(nearest.y, ys[2], 1e-3f);
    float closest = 1e9f;  // the slide passes the point it aims at
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        closest = std::min(closest, engine::Vec2::Distance(hand.fingertip(), nearest));
    }
    EXPECT_LT(closest, 0.05f);
    // Let go: the finger on the brush says what to do, the hand goes.
    eng().input().InjectUp(ScreenOf(path.back()));
    Frames(1);
    EXPECT_FALSE(hand.isShown());
}

class RollFillingLookTest : public RollTest {};

// The mango, cucumber and avocado come from the cutting board cut into sticks: on the tray and
// laid on the rice they are drawn cut, never as the whole fruit again.
TEST_F(RollFillingLookTest, FruitAndVegetablesStayCutOnTheTrayAndOnTheRice) {
    for (const char* dish : {"金枪鱼芒果青瓜卷寿司", "三文鱼牛油果青瓜卷寿司"}) {
        SCOPED_TRACE(dish);
        ChooseDish(dish, 2);
        Load(stations::roll::kSceneName);
        SpreadAllRice();
        int slot = stations::roll::kSlots;
        for (const char* filling : {"芒果", "青瓜", "牛油果"})
            if (TrayItem(filling)) LayFilling(filling, slot--);
        EXPECT_EQ(slot, stations::roll::kSlots - 2);  // two of them on each dish's tray
        for (const engine::SpriteRenderer* sprite :
             engine::Engine::Get().world().FindAllOfType<engine::SpriteRenderer>())
            for (const char* whole : {"🥭", "🥒", "🥑"}) EXPECT_NE(sprite->glyph, whole);
        for (stations::roll::RollSushi* piece : Pieces())
            EXPECT_GE(piece->gameObject().GetComponentsInChildren<engine::SpriteRenderer>().size(),
                      3u);
    }
}

}  // namespace
