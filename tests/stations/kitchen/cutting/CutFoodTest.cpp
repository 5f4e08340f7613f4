// The cutting rules of one food item: what may be grabbed, which strokes count, how the knife
// follows the finger, the progress bar, and the way from one phase to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stations/kitchen/cutting/CuttingFixture.h"

namespace {

using engine::Vec2;

struct StrokeCase {
    std::string name;
    std::string direction;
    float degrees;              // the knife's angle
    std::vector<Vec2> strokes;  // slides of the held finger, in order
    float counted;              // travel that counts
    bool stillHeld;             // the knife is still grabbed afterwards
    Vec2 knifeMoved;            // how far the knife moved with the finger
};

TEST_F(CuttingTest, StrokesCountOnlyAlongTheAllowedDirection) {
    const std::vector<StrokeCase> cases = {
        {"down", "down", 0, {{0, -1}}, 1, true, {0, -1}},
        // The wrong way adds nothing and leaves the knife, but the finger is still on it.
        {"down, then up", "down", 0, {{0, -1}, {0, 0.8f}}, 1, true, {0, -1}},
        // Far enough the wrong way, the finger leaves the knife and lets go of it.
        {"down, then far up", "down", 0, {{0, -1}, {0, 5}}, 1, false, {0, -1}},
        {"sideways on a down stroke", "down", 0, {{0.8f, 0}}, 0, true, {0, 0}},
        {"up", "up", 0, {{0, 1.2f}}, 1.2f, true, {0, 1.2f}},
        {"left", "left", 90, {{-1.5f, 0}}, 1.5f, true, {-1.5f, 0}},
        {"right", "right", 90, {{1.5f, 0}}, 1.5f, true, {1.5f, 0}},
        {"right, then left", "right", 90, {{1, 0}, {-0.5f, 0}}, 1, true, {1, 0}},
        // Sawing counts both ways, and the knife keeps to its own line.
        {"up and down", "upDown", 0, {{0, -1}, {0, 1}, {0.5f, 0.5f}}, 2.5f, true, {0, 0.5f}},
        {"left and right", "leftRight", 90, {{1, 0}, {-1, 0}}, 2, true, {0, 0}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(Table({Phase("fromTo", c.direction, {0, 3}, 10, 1.6f, c.degrees)}));
        CutFood& food = *Food();
        const Vec2 knife = ToolAt();
        Press(knife);
        ASSERT_EQ(food.cutState, CutState::cutting);
        for (Vec2 s : c.strokes) Move(s);
        EXPECT_NEAR(food.cutLength, c.counted, 0.02f);
        EXPECT_EQ(food.cutState == CutState::cutting, c.stillHeld);
        EXPECT_NEAR(ToolAt().x - knife.x, c.knifeMoved.x, 0.02f);
        EXPECT_NEAR(ToolAt().y - knife.y, c.knifeMoved.y, 0.02f);
        Release();
    }
}

TEST_F(CuttingTest, SawingCountsOnlyWithinRangeOfHomeButTheKnifeFollowsWithoutLimit) {
    Start(Table({Phase("fromTo", "upDown", {0, 3}, 20, 1.0f)}));
    CutFood& food = *Food();
    const Vec2 home = food.HomePoint();
    Press(ToolAt());
    Move({0, -3}, 30);  // 0.1 per frame: counts until the knife is 1 from home
    EXPECT_NEAR(food.cutLength, 0.9f, 0.11f);
    EXPECT_NEAR(ToolAt().y, home.y - 3, 0.02f);
    const float before = food.cutLength;
    Move({0, 1.5f}, 15);  // still 1.5 from home: nothing
    EXPECT_FLOAT_EQ(food.cutLength, before);
    Move({0, 1.5f}, 15);  // back to home: counts from 1 away on
    EXPECT_NEAR(food.cutLength, before + 1.0f, 0.11f);
}

TEST_F(CuttingTest, ATurningCutKeepsTheKnifeStillAndFollowsTheFingersAngle) {
    Start(Table({Phase("fromTo", "unlimited", {-1.5f, 0}, 20, 1, 90)}));
    CutFood& food = *Food();
    engine::SkeletonAnimation& body = *food.food;
    const float clip = body.ClipDuration("slice1");
    const Vec2 home = food.HomePoint();
    const Vec2 knife = ToolAt();
    Press(knife + Vec2{-1, 0});  // on the knife, behind its handle
    ASSERT_EQ(food.cutState, CutState::cutting);
    Move(home + Vec2{-2, -2} - finger_);
    EXPECT_NEAR(body.trackTime(), 0, 1e-3);  // finger below left: 45 degrees, the start
    const float downStroke = food.cutLength;
    Move({0, 2});
    EXPECT_NEAR(body.trackTime(), clip / 2, 1e-3);  // level with home: the middle
    Move({0, 2});
    EXPECT_NEAR(body.trackTime(), clip, 1e-3);           // above left: the end
    EXPECT_NEAR(food.cutLength - downStroke, 4, 0.05f);  // vertical travel counts
    Move({0, 3});
    EXPECT_NEAR(body.trackTime(), clip, 1e-3);  // past 45 degrees it holds
    EXPECT_EQ(ToolAt(), knife);
    // Right of home nothing counts, and a finger off the knife lets go.
    const float counted = food.cutLength;
    Move({home.x + 2 - finger_.x, 0});
    EXPECT_FLOAT_EQ(food.cutLength, counted);
    EXPECT_EQ(food.cutState, CutState::wait);
}

TEST_F(CuttingTest, OnlyThePhasesGrabObjectStartsACut) {
    Start(Table({Phase("fromTo", "down", {0, 3}, 5), Phase("peel", "left", {2.45f, 0.2f}, 10)}));
    CutFood& food = *Food();
    Press(food.transform().position().xy() + Vec2{-2.5f, 0});  // the food, not the knife
    EXPECT_EQ(food.cutState, CutState::wait);
    Release();
    Press(ToolAt());
    EXPECT_EQ(food.cutState, CutState::cutting);
    EXPECT_TRUE(Logged(std::string("点中") + stations::cutting::ToolName(0)));
    Move({0, -5}, 20);
    Release();
    ASSERT_TRUE(RunUntil([&] { return food.curPhase == 1 && food.cutState == CutState::wait; }));
    // Peeling: the hand cannot be grabbed, the food can.
    Press(ToolAt() + Vec2{1.5f, 0});
    EXPECT_EQ(food.cutState, CutState::wait);
    Release();
    Press(food.transform().position().xy() + Vec2{-2.5f, 0});
    EXPECT_EQ(food.cutState, CutState::cutting);
    EXPECT_TRUE(Logged(std::string("点中") + stations::cutting::kFoodBody));
    // The hand follows the finger's travel from where it stands, with no jump to the finger.
    const Vec2 hand = ToolAt();
    Move({-0.6f, 0});
    EXPECT_NEAR(ToolAt().x, hand.x - 0.6f, 0.02f);
    EXPECT_NEAR(ToolAt().y, hand.y, 1e-4);
    // Past the end of the food a resting finger keeps the grab; a stroke back lets go.
    Move({-4, 0});
    Move({0, 0}, 20);
    EXPECT_EQ(food.cutState, CutState::cutting);
    Move({0.3f, 0}, 3);
    EXPECT_EQ(food.cutState, CutState::wait);
}

TEST_F(CuttingTest, LiftingKeepsTheSumAndTheNextGrabStartsWithoutAJump) {
    Start(Table({Phase("fromTo", "down", {0, 3}, 5)}));
    CutFood& food = *Food();
    Press(ToolAt());
    Move({0, -1});
    Release();
    EXPECT_EQ(food.cutState, CutState::wait);
    EXPECT_NEAR(food.cutLength, 1, 0.02f);
    // Grabbed again elsewhere on the knife: the press adds nothing and the knife stays where
    // it is; from there it follows the finger's travel.
    const Vec2 knife = ToolAt();
    Press(knife + Vec2{0.5f, 0.8f});
    EXPECT_EQ(food.cutState, CutState::cutting);
    EXPECT_NEAR(food.cutLength, 1, 0.02f);
    EXPECT_EQ(ToolAt(), knife);
    Move({0, -0.5f}, 1);
    EXPECT_NEAR(food.cutLength, 1.5f, 0.02f);
    EXPECT_NEAR(ToolAt().y, knife.y - 0.5f, 0.02f);
}

TEST_F(CuttingTest, TheBarShowsTheSumWithinOnePixelAndItsFullWidth) {
    Start(Table({Phase("fromTo", "down", {0, 3}, 2), Phase("fromTo", "down", {1, 3}, 2)}));
    CutFood& food = *Food();
    const float full = Bar().textureWidth();
    ASSERT_GT(full, 100);
    EXPECT_FLOAT_EQ(Bar().shownWidth(), 1);  // nothing cut yet: one pixel
    Press(ToolAt());
    Move({0, -0.5f});
    EXPECT_NEAR(Bar().shownWidth(), full / 4, 1);
    Move({0, -4});  // far more than the phase needs: the rest is thrown away
    EXPECT_FLOAT_EQ(Bar().shownWidth(), full);
    EXPECT_EQ(food.cutState, CutState::cutOver);
    EXPECT_FLOAT_EQ(food.cutLength, 0);
    EXPECT_TRUE(Logged("切完"));
    Release();
    ASSERT_TRUE(RunUntil([&] { return food.curPhase == 1 && food.cutState == CutState::wait; }));
    EXPECT_FLOAT_EQ(food.cutLength, 0);
    EXPECT_FLOAT_EQ(Bar().shownWidth(), 1);
}

TEST_F(CuttingTest, TheKnifeMovesOnDuringTheCutOverAndAWrongStrokeOnlyLetsGo) {
    Start(Table({Phase("fromTo", "down", {0, 3}, 1), Phase("fromTo", "down", {1, 3}, 5)}));
    CutFood& food = *Food();
    Press(ToolAt());
    Move({0, -1.2f}, 6);
    ASSERT_EQ(food.cutState, CutState::cutOver);
    const Vec2 knife = ToolAt();
    Move({0, -0.5f}, 3);
    EXPECT_NEAR(ToolAt().y, knife.y - 0.5f, 0.02f);
    Move({0, 6}, 3);  // against the stroke and off the knife
    EXPECT_EQ(food.cutState, CutState::cutOverWait);
    EXPECT_FLOAT_EQ(food.cutLength, 0);
    // Grabbed again, it follows again until the animation is over.
    Release();
    Press(ToolAt());
    EXPECT_EQ(food.cutState, CutState::cutOver);
    ASSERT_TRUE(RunUntil([&] { return food.curPhase == 1; }));
    EXPECT_EQ(food.cutState, CutState::wait);  // also while the knife is still held
    EXPECT_FLOAT_EQ(food.cutLength, 0);
    EXPECT_TRUE(Find(stations::cutting::ToolName(1)));
    EXPECT_FALSE(Find(stations::cutting::ToolName(0)));
}

TEST_F(CuttingTest, FoodsComeOneAfterTheOtherAndTheLastStaysWhenTheStationEnds) {
    stations::cutting::CutFoodTable table =
        Table({Phase("fromTo", "down", {0, 3}, 1), Phase("fromTo", "down", {1, 3}, 1)}, 2);
    table.foods[kFood].StepVoice = "切得真棒";
    Start(table);
    auto cutPhase = [&] {
        Press(ToolAt());
        Move({0, -1.5f}, 5);
        Release();
    };
    CutFood* first = Food();
    cutPhase();
    ASSERT_TRUE(
        RunUntil([&] { return first->curPhase == 1 && first->cutState == CutState::wait; }));
    EXPECT_TRUE(first->_isPlayStepVoice);  // after the first completed phase, once
    cutPhase();
    // The first food leaves; the second comes in and is the last one.
    engine::ObjectHandle gone(&first->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !gone.alive(); }));
    EXPECT_EQ(stations::cutting::CutFoodData::Instance().curCutPhase, 1);
    ASSERT_TRUE(RunUntil([&] { return Food() && Food()->cutState == CutState::wait; }));
    EXPECT_TRUE(stations::cutting::CutFoodData::Instance().IsTheLast());
    CutFood* last = Food();
    cutPhase();
    ASSERT_TRUE(RunUntil([&] { return last->curPhase == 1 && last->cutState == CutState::wait; }));
    cutPhase();
    ASSERT_TRUE(RunUntil([&] { return kit::Station::Instance().finished(); }));
    EXPECT_EQ(last->cutState, CutState::finished);
    EXPECT_EQ(last->curPhase, 2);
    EXPECT_EQ(LogCount("完成"), 4u);
    Frames(30);
    EXPECT_EQ(Food(), last);  // no leave animation for the last one
}

TEST_F(CuttingTest, APhaseWithoutItsAnimationsStillEnds) {
    stations::cutting::CutPhaseRecord broken = Phase("fromTo", "down", {0, 3}, 1);
    broken.cutAnimationName = "no such cut";
    broken.cutOverAnimationName = "no such cut-over";
    Start(Table({broken}));
    Press(ToolAt());
    Move({0, -1.5f}, 5);
    Release();
    EXPECT_TRUE(RunUntil([&] { return kit::Station::Instance().finished(); }));
}

}  // namespace
