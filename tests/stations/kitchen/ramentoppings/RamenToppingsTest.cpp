// The ramen toppings station "拉面配料", built with its real builder and played by dragging.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/carried/SushiContainers.h"
#include "stations/StationFixture.h"
#include "stations/kitchen/ramentoppings/RamenBowlFigures.h"
#include "stations/kitchen/ramentoppings/RamenToppingsManager.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"
#include "stations/kitchen/ramentoppings/ToppingPiece.h"
#include "stations/kitchen/ramentoppings/ToppingShaker.h"

namespace {

namespace rt = stations::ramentoppings;
using FoodState = rt::ToppingPiece::FoodState;
using BottleState = rt::ToppingShaker::BottleState;

// Plays the ramen toppings scene through injected touches and reads the results from the manager,
// the toppings and the shakers. The order is fixed: Load comes first, PlaceAll then brings out the
// scallion shaker, and the corn shaker shows only once the scallion one has finished. Shake
// therefore needs a shaker that is already on show. The tests follow the manager's running figures
// (matched toppings, finished shakers, highest drawing order) and end with the filled bowl being
// handed to the carried food. The stuck hand is checked against the same sequence of steps.
class RamenToppingsTest : public StationTest {
  protected:
    rt::RamenToppingsManager& Manager() { return *rt::RamenToppingsManager::Instance(); }
    rt::ToppingPiece& Topping(const std::string& name) {
        return *world().FindIncludingInactive(name)->GetComponent<rt::ToppingPiece>();
    }
    // Inactive objects are searched too, because a shaker has to be reachable while it is hidden.
    // The result is dereferenced unchecked, so the name must exist in the loaded scene.
    rt::ToppingShaker& Shaker(const std::string& name) {
        return *world().FindIncludingInactive(name)->GetComponent<rt::ToppingShaker>();
    }
    static std::string ShadowOf(const std::string& name) { return name + rt::kShadowSuffix; }
    int TopOrder(const engine::GameObject& object) {
        return object.GetComponentInChildren<engine::Renderer>(true)->sortingOrder;
    }
    // Drags all toppings first and waits once for the glides to end. A failed assertion in here
    // leaves only this helper, so the calling test carries on.
    void PlaceAll() {
        for (const char* name : rt::kToppingNames) Drag(name, ShadowOf(name));
        ASSERT_TRUE(RunUntil([&] {
            for (const char* name : rt::kToppingNames)
                if (Topping(name).foodState != FoodState::matched) return false;
            return true;
        }));
    }
    // Drags a shown shaker onto the bowl; it lands.
    void Shake(const std::string& shaker) {
        Drag(shaker, rt::kBowlName);
        ASSERT_EQ(Shaker(shaker).bottleState, BottleState::disable);
    }
    // Sprinkled pieces from both shakers gather under the one holder, so the count keeps growing
    // through the station.
    std::size_t Bits() { return Find("holder")->children().size(); }
};

TEST_F(RamenToppingsTest, AToppingLetGoAwayFromItsShadowGoesBackAndOnItGlidesInForGood) {
    Load(rt::kSceneName);
    const std::string egg = rt::kToppingNames[0];
    const std::string other = rt::kToppingNames[3];
    // The middle point crosses a foreign shadow, which must neither catch the topping nor be used
    // up by it.
    const engine::Vec2 home = WorldOf(egg);
    // Over another topping's shadow, then let go beside the bowl: back where it was.
    DragAlong({home, WorldOf(ShadowOf(other)), {-3.5f, -3.5f}});
    EXPECT_EQ(Topping(egg).foodState, FoodState::wait);
    EXPECT_EQ(WorldOf(egg), home);
    EXPECT_TRUE(Find(ShadowOf(other)));
    // Touching its own shadow it glides in while the finger is still down.
    const engine::Vec2 shadow = WorldOf(ShadowOf(egg));
    // The touch is injected by hand instead of with Drag, since the checks below need the finger
    // still down.
    eng().input().InjectDown(ScreenOf(home));
    Frames(1);
    // Twelve even steps, one frame each: i = 3 is a quarter of the way and i = 12 is exactly on
    // the shadow, so the topping meets the shadow in passing frames and not in one jump.
    for (int i = 1; i <= 12; ++i) {
        eng().input().InjectMove(ScreenOf(home + (shadow - home) * (static_cast<float>(i) / 12)));
        Frames(1);
    }
    EXPECT_EQ(Topping(egg).foodState, FoodState::moveToDest);
    EXPECT_EQ(Find(ShadowOf(egg)), nullptr);
    EXPECT_TRUE(Topping(egg).animator->GetBool(rt::ToppingPiece::kFinishParameter));
    // The match counts as soon as the glide starts, before the topping has arrived.
    EXPECT_EQ(Manager().matchedNum, 1);
    ASSERT_TRUE(RunUntil([&] { return Topping(egg).foodState == FoodState::matched; }, 2));
    // Lifting the finger only after the arrival shows that a late release does not send the
    // topping home.
    eng().input().InjectUp(ScreenOf(shadow));
    Frames(1);
    EXPECT_EQ(WorldOf(egg), shadow);
    EXPECT_TRUE(Logged("摆1"));
    // Placed, it can no longer be dragged.
    Drag(shadow, {-3.5f, -3.5f});
    EXPECT_EQ(WorldOf(egg), shadow);
    EXPECT_EQ(Manager().matchedNum, 1);
}

TEST_F(RamenToppingsTest, ADraggedToppingIsDrawnAboveEverythingHandledBeforeIt) {
    Load(rt::kSceneName);
    const std::string first = rt::kToppingNames[0];
    const std::string second = rt::kToppingNames[1];
    Drag(WorldOf(first), {0, -4});
    const int afterFirst = TopOrder(*Find(first));
    EXPECT_GT(afterFirst, 2);
    // The manager keeps the highest order given out so far, which is what lets the next dragged
    // topping go above this one.
    EXPECT_EQ(Manager().orderInLayer, afterFirst);
    Drag(WorldOf(second), {0, -4});
    EXPECT_GT(TopOrder(*Find(second)), afterFirst);
}

TEST_F(RamenToppingsTest, ShakersComeOneAfterTheOtherAndEachSprinklesThreeHandfuls) {
    Load(rt::kSceneName);
    EXPECT_FALSE(Find(rt::kScallionShakerName));
    EXPECT_FALSE(Find(rt::kCornShakerName));
    PlaceAll();
    EXPECT_TRUE(Find(rt::kScallionShakerName));
    EXPECT_FALSE(Find(rt::kCornShakerName));

    // Let go beside the bowl, the shaker goes back upright.
    rt::ToppingShaker& scallion = Shaker(rt::kScallionShakerName);
    const engine::Vec2 home = WorldOf(rt::kScallionShakerName);
    Drag(home, {6, 4});
    EXPECT_EQ(scallion.bottleState, BottleState::wait);
    EXPECT_EQ(WorldOf(rt::kScallionShakerName), home);
    EXPECT_TRUE(Logged("点中" + std::string(rt::kScallionShakerName)));

    const int before = Manager().orderInLayer;
    Shake(rt::kScallionShakerName);
    // Tilted over the bowl, raised, swaying; the first handful is there at once.
    EXPECT_NEAR(scallion.transform().rotationZ(), rt::ToppingShaker::kTiltDegrees, 1e-3);
    EXPECT_GT(TopOrder(scallion.gameObject()), before);
    // One handful is six pieces, so the counts to expect are 6, 12 and 18.
    EXPECT_EQ(Bits(), 6u);
    for (engine::GameObject* bit : Find("holder")->children()) {
        const engine::Vec2 at = bit->transform().position().xy();
        // The larger of the two coordinates is compared, so the pieces may lie anywhere in a
        // square around the world origin, corners included.
        EXPECT_LE(std::max(std::abs(at.x), std::abs(at.y)), rt::ToppingShaker::kScatter);
        EXPECT_EQ(TopOrder(*bit), TopOrder(scallion.gameObject()) + 1);
    }
    const float x = scallion.transform().position().x;
    Seconds(0.4);
    EXPECT_NE(scallion.transform().position().x, x);
    // Landed, it cannot be picked up again.
    Drag(WorldOf(rt::kScallionShakerName), {6, -4});
    EXPECT_EQ(scallion.bottleState, BottleState::disable);

    // Together with the 0.4 s spent on the sway check.
    Seconds(0.45);  // 0.85 s after landing
    EXPECT_EQ(Bits(), 12u);
    Seconds(0.8);
    EXPECT_EQ(Bits(), 18u);
    // The third handful alone does not finish the shaker; it counts only a little later, by the
    // time the corn shaker appears.
    EXPECT_EQ(Manager().finishBottle, 0);
    ASSERT_TRUE(RunUntil([&] { return Find(rt::kCornShakerName) != nullptr; }, 1));
    EXPECT_EQ(Manager().finishBottle, 1);
    EXPECT_FALSE(Find(rt::kScallionShakerName));
    EXPECT_FALSE(kit::Station::Instance().finished());
}

TEST_F(RamenToppingsTest, TwoSecondsAfterTheCornTheFinishedBowlIsCarriedToTheCustomer) {
    ChooseDish("拉面", 4);
    Load(rt::kSceneName);
    PlaceAll();
    Shake(rt::kScallionShakerName);
    ASSERT_TRUE(RunUntil([&] { return Find(rt::kCornShakerName) != nullptr; }, 3));
    Shake(rt::kCornShakerName);
    ASSERT_TRUE(RunUntil([&] { return Manager().finished; }, 3));
    EXPECT_TRUE(Logged("完成"));
    EXPECT_FALSE(Find(rt::kCornShakerName));
    // The manager finishes first and the station about two seconds later; the limit of 2.1 below
    // leaves a small margin for frames.
    EXPECT_FALSE(kit::Station::Instance().finished());
    ASSERT_TRUE(RunUntil([&] { return kit::Station::Instance().finished(); }, 2.1));

    engine::GameObject* bowl = Find(rt::kBowlName);
    ASSERT_NE(bowl, nullptr);
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    EXPECT_EQ(bowl->parent(), &carried.objContainers[0]->sushiToEat->gameObject());
    for (const char* name : rt::kToppingNames) EXPECT_EQ(Find(name)->parent(), bowl) << name;
    // Two shakers with three handfuls of six each: 2 * 3 * 6 = 36, all still there after the
    // hand-over.
    EXPECT_EQ(Bits(), 36u);
    for (const engine::Collider2D* area : bowl->GetComponentsInChildren<engine::Collider2D>(true))
        EXPECT_FALSE(area->enabled());
    // It goes on into the restaurant with the carried food.
    ASSERT_TRUE(RunUntil([&] { return eng().scenes().activeScene() == "餐馆内部"; }, 10));
    Frames(1);
    // Comparing the pointer proves that the same bowl outlived the scene change, not a new one
    // with its name.
    EXPECT_EQ(Find(rt::kBowlName), bowl);
}

// The stuck hand follows the station's steps: each topping still to place to its own shadow,
// then the shaker onto the bowl; after the idle time, and at once after a wrong drop.
TEST_F(RamenToppingsTest, TheStuckHandDragsEachToppingToItsShadowAndTheShakerToTheBowl) {
    Load(rt::kSceneName);
    kit::StuckHand& hand = kit::StuckHand::Instance();
    const std::string egg = rt::kToppingNames[0];
    // Half a second short of the idle time the hand must still be hidden; the wait of at most 1
    // then brackets the moment it appears.
    Seconds(kit::StuckHand::kDefaultIdleSeconds - 0.5);
    EXPECT_FALSE(hand.isShown());
    ASSERT_TRUE(RunUntil([&] { return hand.isShown(); }, 1));
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::drag);
    EXPECT_TRUE(StuckHandSlides(WorldOf(egg), WorldOf(ShadowOf(egg))));

    // Placed, the next topping is asked for, after a while.
    Drag(egg, ShadowOf(egg));
    EXPECT_FALSE(hand.isShown());
    const std::string next = rt::kToppingNames[1];
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    EXPECT_TRUE(StuckHandSlides(WorldOf(next), WorldOf(ShadowOf(next))));
    // Held, the hand goes; dropped beside its shadow, it is back at once.
    Drag(WorldOf(next), {-3.5f, -3.5f});
    Frames(2);
    EXPECT_TRUE(hand.isShown());
    // An idle time this small shows that the wrong drop brought the hand back, not the ordinary
    // waiting time.
    EXPECT_LT(hand.idleTime(), 0.1f);

    PlaceAll();
    EXPECT_FALSE(hand.isShown());
    ASSERT_TRUE(
        RunUntil([&] { return hand.isShown(); }, kit::StuckHand::kDefaultIdleSeconds + 0.5));
    // The hand starts above the shaker's own position by the lift, so the offset has to be added
    // before comparing.
    const engine::Vec2 shaker = WorldOf(rt::kScallionShakerName) + engine::Vec2{0, rt::kShakerLift};
    EXPECT_TRUE(StuckHandSlides(shaker, WorldOf(rt::kBowlName)));
    // Sprinkling, nothing is awaited.
    Shake(rt::kScallionShakerName);
    Frames(1);
    // Checking the expected gesture as well shows that the hand is hidden because no touch is
    // awaited, not merely because the idle time has yet to run out.
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::nothing);
    EXPECT_FALSE(hand.isShown());
}

}  // namespace
