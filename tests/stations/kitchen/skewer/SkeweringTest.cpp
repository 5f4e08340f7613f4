// The first act of the skewer scene: throws, the thrust, catching, putting full skewers away,
// the lesson of the first visit and the change to the grill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/Camera.h"
#include "engine/physics/Rigidbody2D.h"
#include "kit/StuckHand.h"
#include "kit/order/SushiMakeTimer.h"
#include "presentation/LightPos.h"
#include "presentation/TipsFinger.h"
#include "stations/kitchen/skewer/Kitchen.h"
#include "stations/kitchen/skewer/SkewerFixture.h"
#include "stations/kitchen/skewer/SkewerGuide.h"
#include "stations/kitchen/skewer/StabFoodTips.h"

namespace {

namespace sk = stations::skewer;

using FoodState = sk::Food::FoodState;
using ForkState = sk::Fork::ForkState;

TEST_F(SkewerTest, TheSceneThrowsFourFoodsFromTheEdgesAndBringsInTheFirstSkewer) {
    LoadSkewer();
    ASSERT_EQ(Foods().listFood.size(), 4u);
    for (const auto& f : Foods().listFood) {
        const sk::Food* food = f.get();
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(food->foodState, FoodState::hover);
        EXPECT_TRUE(food->listening());
        // Thrown towards the middle and upwards, spinning one way or the other.
        EXPECT_GT(food->velocity.y, 0);
        EXPECT_LT(food->velocity.x * food->transform().position().x, 0);
        EXPECT_EQ(std::abs(food->rotateDt), 1);
    }
    ASSERT_NE(Forks().GetCurFork(), nullptr);
    EXPECT_EQ(CurFork().gameObject().name(), "木叉0");
    EXPECT_EQ(CurFork().forkState, ForkState::follow);
    EXPECT_FLOAT_EQ(StickY(), sk::kStickRestY);
    EXPECT_FALSE(Find(sk::kGrillSetName));  // the grill is hidden while skewering
}

// Where every throw starts, and that every one of them comes well into the view before it
// leaves it: no food flies by out of a child's reach.
TEST_F(SkewerTest, EveryThrowStartsOffScreenAndComesWellIntoTheView) {
    LoadSkewer();
    const engine::Camera* camera = engine::Camera::main();
    const float halfWidth = camera->halfWidth();
    const float halfHeight = camera->halfHeight();
    struct Seen {
        bool started = false;
        float closest = 1e9f;  // smallest |x| while inside the view
    };
    std::map<std::uint64_t, Seen> seen;
    std::map<std::uint64_t, engine::ObjectHandle> alive;
    int left = 0;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        for (const auto& f : Foods().listFood) {
            sk::Food* food = f.get();
            if (!food) continue;
            const engine::Vec2 p = food->transform().position().xy();
            if (p.y < -50) continue;  // made this frame, thrown when it starts
            Seen& s = seen[food->gameObject().id()];
            alive[food->gameObject().id()] = &food->gameObject();
            if (!s.started) {
                s.started = true;
                // First seen after at most one physics step from its starting point.
                const float a = std::fabs(p.x);
                EXPECT_LT(std::min(std::fabs(a - 12), std::fabs(a - 13)), 0.25f) << p.x;
                EXPECT_LT(std::fabs(p.y - std::round(p.y)), 0.25f) << p.y;
                EXPECT_GE(std::round(p.y), -4);
                EXPECT_LE(std::round(p.y), 3);
                const float start = a < 12.5f ? 12.0f : 13.0f;  // there it was off screen
                EXPECT_GT(start - sk::SkewerTuning::Load().foodRadius, halfWidth);
            }
            if (std::fabs(p.y) <= halfHeight) s.closest = std::min(s.closest, std::fabs(p.x));
        }
        Frames(1);
        for (auto it = alive.begin(); it != alive.end();) {
            if (it->second) {
                ++it;
                continue;
            }
            ++left;
            EXPECT_LE(seen[it->first].closest, halfWidth - 3.0f)
                << "a throw stayed near the edge: closest |x| " << seen[it->first].closest;
            it = alive.erase(it);
        }
        EXPECT_EQ(Foods().listFood.size(), 4u);  // every food that left was replaced at once
    }
    EXPECT_GE(left, 30);
}

TEST_F(SkewerTest, HoldingThrustsAtTheFingersXFromTheSticksOwnHeightAgainAndAgain) {
    LoadSkewer();
    ClearTheAir();
    Press({5, -3});
    EXPECT_EQ(CurFork().forkState, ForkState::attack);
    EXPECT_FLOAT_EQ(StickX(), 5);
    EXPECT_FLOAT_EQ(StickY(), sk::kStickRestY);
    EXPECT_EQ(CurFork().attackPos, (engine::Vec2{5, sk::kStickRestY + sk::kThrustUnits}));
    ASSERT_TRUE(RunUntil([&] { return CurFork().forkState == ForkState::back; }, 2));
    EXPECT_GT(StickY(), sk::kStickRestY + sk::kThrustUnits - 0.4f);
    MoveTo({-6, 2});  // still held, elsewhere
    ASSERT_TRUE(RunUntil([&] { return CurFork().forkState == ForkState::attack; }, 3));
    EXPECT_FLOAT_EQ(StickX(), -6);
    EXPECT_FLOAT_EQ(CurFork().backPos.y, sk::kStickRestY);
    Lift({-6, 2});
    ASSERT_TRUE(RunUntil([&] { return CurFork().forkState == ForkState::follow; }, 3));
    Seconds(1);
    EXPECT_EQ(CurFork().forkState, ForkState::follow);  // no press, no thrust
    EXPECT_FLOAT_EQ(StickY(), sk::kStickRestY);
}

TEST_F(SkewerTest, APressThatBeganOnTheButtonsDoesNotThrust) {
    LoadSkewer();
    // The pause button's corner (top left of the design view).
    eng().input().InjectDown({70, 70});
    Frames(3);
    EXPECT_EQ(CurFork().forkState, ForkState::follow);
}

// Only the thrust upwards catches, only into a free slot, and a caught food is replaced at
// once by a new throw.
TEST_F(SkewerTest, FoodSticksOnlyOnTheWayUpIntoTheNextFreeSlot) {
    LoadSkewer();
    ClearTheAir();
    sk::Food& first = StandingFood({2, 0.5f});
    ThrustAt(2);
    EXPECT_NE(first.foodState, FoodState::hover);
    EXPECT_EQ(first.toFork.get(), &CurFork());
    EXPECT_EQ(CurFork().curForkFoodCount, 1);
    EXPECT_EQ(first.objContainer.get(), CurFork().objContainers[0].get());
    EXPECT_TRUE(first.objFood->activeSelf());
    EXPECT_FALSE(first.objShow->activeSelf());
    EXPECT_EQ(first.rb2d->gravityScale(), 0);
    ASSERT_TRUE(RunUntil([&] { return first.foodState == FoodState::beCatch; }, 2));
    EXPECT_EQ(Foods().listFood.size(), 2u);  // the speared food and the throw that replaced it

    // On its way down the skewer passes through a food without taking it.
    ClearTheAir();
    TapAt({-3, -2});
    ASSERT_TRUE(RunUntil([&] { return CurFork().forkState == ForkState::back; }, 2));
    Frames(6);
    sk::Food& passed = StandingFood({-3, StickY()});
    ASSERT_TRUE(RunUntil([&] { return CurFork().forkState == ForkState::follow; }, 3));
    EXPECT_EQ(passed.foodState, FoodState::hover);
    EXPECT_EQ(CurFork().curForkFoodCount, 1);

    // A full skewer takes nothing more: it goes to its storage slot.
    CurFork().curForkFoodCount = CurFork().slotCount();
    sk::Fork& full = CurFork();
    sk::Food& spare = StandingFood({4, 0.5f});
    ThrustAt(4);
    EXPECT_EQ(spare.foodState, FoodState::hover);
    EXPECT_EQ(full.forkState, ForkState::disable);
}

TEST_F(SkewerTest, AFoodAlreadyTouchingTheRestingSkewerIsTakenByTheThrust) {
    LoadSkewer();
    ClearTheAir();
    // Just above the tip, inside the skewering area while the skewer rests.
    sk::Food& low = StandingFood({StickX(), sk::kStickRestY + 2.6f});
    Frames(3);
    EXPECT_EQ(low.foodState, FoodState::hover);
    ThrustAt(StickX());
    EXPECT_NE(low.foodState, FoodState::hover);
}

TEST_F(SkewerTest, FoodThatReachesAnAirWallIsReplacedByANewThrow) {
    LoadSkewer();
    sk::Food* food = Foods().listFood.front().get();
    ASSERT_NE(food, nullptr);
    engine::ObjectHandle gone(&food->gameObject());
    food->rb2d->SetVelocity({-20, 0});
    food->transform().SetPosition({-13.5f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !gone; }, 1));
    EXPECT_EQ(Foods().listFood.size(), 4u);
}

TEST_F(SkewerTest, AFullSkewerShrinksIntoItsStorageSlotAndTheNextOneComes) {
    LoadSkewer();
    sk::Fork* first = &CurFork();
    engine::ObjectHandle firstObject(&first->gameObject());
    for (int i = 0; i < sk::kSlotsPerSkewer; ++i) SpearOne();
    ASSERT_TRUE(firstObject);
    EXPECT_EQ(first->forkState, ForkState::disable);
    EXPECT_TRUE(Forks().IsSaveFork(*first));
    EXPECT_EQ(Forks().finishedFork, 1);
    engine::GameObject* storage = Find(std::string(sk::kStoragePrefix) + "1");
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(first->gameObject().parent(), storage);
    EXPECT_NEAR(first->transform().localScale.x, sk::Fork::kStoredScale, 1e-5f);
    EXPECT_LT(engine::Vec2::Distance(first->stick()->transform().position().xy(),
                                     storage->transform().position().xy()),
              1e-3f);
    EXPECT_FALSE(first->objCollision->activeSelf());
    EXPECT_TRUE(first->objCollisionRoast->activeSelf());
    ASSERT_NE(Forks().GetCurFork(), first);
    EXPECT_EQ(CurFork().gameObject().name(), "木叉1");
    EXPECT_FLOAT_EQ(StickY(), sk::kStickRestY);
}

// A finger that stays down while a full skewer is put away goes on thrusting with the next one
// (each skewer used to wait for a fresh press of its own).
TEST_F(SkewerTest, AFingerHeldThroughPuttingAFullSkewerAwayThrustsWithTheNextOne) {
    LoadSkewer();
    for (int i = 0; i < sk::kSlotsPerSkewer - 1; ++i) SpearOne();
    sk::Fork* first = &CurFork();
    ClearTheAir();
    StandingFood({0, 0.5f});
    Press({0, -2});
    ASSERT_TRUE(RunUntil([&] { return Forks().GetCurFork() && Forks().GetCurFork() != first; }, 5));
    ASSERT_TRUE(RunUntil([&] { return CurFork().forkState == ForkState::attack; }, 3));
    Lift({0, -2});
}

TEST_F(SkewerTest, TheLessonShowsOnTheFirstVisitUntilThePressAndNeverAgain) {
    for (const bool firstVisit : {true, false}) {
        SCOPED_TRACE(firstVisit ? "first visit" : "later visit");
        if (firstVisit) engine::Preferences::Get().DeleteKey(sk::kTutorialKey);
        LoadSkewer(firstVisit);
        Frames(2);
        auto* tips = world().FindFirstOfType<sk::StabFoodTips>();
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(Find(sk::kLessonFoodName) != nullptr, firstVisit);
        EXPECT_EQ(presentation::LightPos::Instance().isShown(), firstVisit);
        EXPECT_EQ(presentation::TipsFinger::Instance().isShown(), firstVisit);
        EXPECT_EQ(tips->textTips->enabled(), firstVisit);
        if (!firstVisit) continue;
        // The lesson food stands; the finger points beside it.
        const engine::Vec2 lesson = WorldOf(sk::kLessonFoodName);
        Seconds(1);
        EXPECT_EQ(WorldOf(sk::kLessonFoodName), lesson);
        EXPECT_FALSE(engine::Preferences::Get().HasKey(sk::kTutorialKey));
        ClearTheAir();
        TapAt(lesson + engine::Vec2{1, 0});
        EXPECT_FALSE(presentation::LightPos::Instance().isShown());
        EXPECT_FALSE(presentation::TipsFinger::Instance().isShown());
        EXPECT_FALSE(tips->textTips->enabled());
        EXPECT_EQ(engine::Preferences::Get().GetString(sk::kTutorialKey), "true");
        // The press where the finger pointed spears the lesson food, which from then on
        // roasts with the thrown food.
        ASSERT_TRUE(RunUntil([&] { return CurFork().curForkFoodCount == 1; }, 2));
        const sk::Food* speared = CurFork().listFood.front().get();
        ASSERT_NE(speared, nullptr);
        EXPECT_TRUE(speared->stay);
        const std::vector<sk::Food*> listed = Foods().Foods();
        EXPECT_NE(std::find(listed.begin(), listed.end(), speared), listed.end());
    }
}

// Once every storage slot holds a skewer: the flying food goes, the standing lesson food
// (never speared here) stays, the grill comes, and the skewering's time is recorded with one
// allowance while the timer keeps the running total.
TEST_F(SkewerTest, FullStorageClearsTheAirShowsTheGrillAndRecordsTheSkeweringTime) {
    engine::Preferences::Get().DeleteKey(sk::kTutorialKey);
    LoadSkewer(true);
    engine::ObjectHandle lesson(Find(sk::kLessonFoodName));
    ASSERT_TRUE(lesson);
    // The lesson food is out of the way of the thrusts at the middle.
    const int pieces = Skewers() * sk::kSlotsPerSkewer;
    for (int i = 0; i < pieces - 1; ++i) SpearOne();
    ClearTheAir();
    sk::Food& last = StandingFood({0, 0.5f});
    std::vector<engine::ObjectHandle> flying;
    Foods().MakeFood();
    Foods().MakeFood();
    Frames(1);
    for (const auto& f : Foods().listFood)
        if (f && f->foodState == FoodState::hover) flying.emplace_back(&f->gameObject());
    ASSERT_EQ(flying.size(), 2u);
    ThrustAt(0);
    EXPECT_NE(last.foodState, FoodState::hover);
    Frames(2);
    for (const auto& h : flying) EXPECT_FALSE(h) << "a flying food was left in the air";
    EXPECT_EQ(Foods().listFood.size(), static_cast<std::size_t>(pieces));
    EXPECT_TRUE(lesson);                        // a standing food is not cleared ...
    EXPECT_FALSE(lesson->activeInHierarchy());  // ... it goes with the skewering set
    EXPECT_TRUE(Find(sk::kGrillSetName));
    const save::GameData saved = Data().GetGameData();
    EXPECT_FLOAT_EQ(saved.allTime, 70);
    EXPECT_GT(saved.makeTime, 5);
    auto& timer = kit::SushiMakeTimer::Instance();
    EXPECT_FALSE(timer.IsStart);
    EXPECT_FLOAT_EQ(timer.curTime, saved.makeTime);
}

// The stuck hand taps just below a food near the middle; a thrust into thin air brings it at
// once, a food caught sends it away.
TEST_F(SkewerTest, TheStuckHandTapsBelowAFoodNearTheMiddle) {
    LoadSkewer();
    ClearTheAir();
    const engine::Vec2 food{1, 0.5f};
    StandingFood(food);
    kit::StuckHand& hand = kit::StuckHand::Instance();
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::tap);
    EXPECT_LT(engine::Vec2::Distance(hand.fingertip(),
                                     food - engine::Vec2{0, sk::SkewerGuide::kTapBelowFood}),
              1e-3f);

    ThrustAt(food.x);  // caught
    EXPECT_FALSE(hand.isShown());
    StandingFood(food);
    Seconds(1);
    EXPECT_FALSE(hand.isShown());
    ThrustAt(-5);  // beside it
    Frames(1);
    EXPECT_TRUE(hand.isShown());
}

}  // namespace
