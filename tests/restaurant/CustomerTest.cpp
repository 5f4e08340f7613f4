// The customer in the restaurant: tap rules, walking to a seat, ordering, eating and rating.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "presentation/VoiceManager.h"
#include "presentation/drawing/PictureSnapshot.h"
#include "presentation/figures/CustomerFigure.h"
#include "restaurant/Gold.h"
#include "restaurant/RestaurantCamera.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/RestaurantRole.h"

namespace {

using restaurant::RestaurantRole;
using State = RestaurantRole::RoleState;

RestaurantRole& Role() {
    return RestaurantRole::Instance();
}

std::string LastVoice() {
    auto* player = presentation::VoiceManager::Instance().voiceSource();
    // Does not ask whether the clip is still playing, so a line that has already run out is
    // reported too.
    return player && player->clip ? player->clip->name() : "";
}

class CustomerTest : public RestaurantTest {
  protected:
    engine::Vec2 RolePoint() { return Role().transform().position().xy(); }
    // Serves a finished dish: the restaurant opens with the customer on `seatX`.
    void OpenReturning(const std::string& dish, float makeTime, float allTime) {
        Data().SaveSelectDish(dish);
        Data().SaveGameState(save::GameState::onGameFinished);
        Data().SaveRoleTransform({18, RestaurantRole::kSeatedY, 0}, {1, 1, 1}, {0, 0, 0});
        Data().SaveMakeTimeAndAllTime(makeTime, allTime);
        OpenRestaurant("小猴");
    }
};

TEST_F(CustomerTest, OnlyReleasedTapsOnTheCustomerInItsWaitingStatesCount) {
    OpenRestaurant();
    ASSERT_EQ(Role().roleState, State::waitToSitDown);
    EXPECT_TRUE(Find("objTipSitDown"));

    // A press that is held is not a tap; nor is a tap on the wall.
    eng().input().InjectDown(ScreenOf(RolePoint()));
    Frames(20);
    EXPECT_EQ(Role().roleState, State::waitToSitDown);
    eng().input().InjectUp(ScreenOf(engine::Vec2{0, 4}));
    Frames(2);
    TapAt({0, 4});
    EXPECT_EQ(Role().roleState, State::waitToSitDown);

    Tap("ResturantRole");
    ASSERT_EQ(Role().roleState, State::walk);
    engine::GameObject* seat = Role().objSeat.get();
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(Find("objTipSitDown"));
    // Seats lie to the right of the door: the walker faces right.
    EXPECT_LT(Role().roleBone->transform().localScale.x, 0);

    // Taps while walking change nothing, neither on the customer nor on a seat.
    Seconds(1);
    TapAt(RolePoint());
    Tap("Seat1");
    EXPECT_EQ(Role().roleState, State::walk);
    EXPECT_EQ(Role().objSeat.get(), seat);

    Seconds(4.2);
    ASSERT_EQ(Role().roleState, State::waitToOrder);
    EXPECT_FLOAT_EQ(Role().transform().position().x, seat->transform().position().x);
    EXPECT_FLOAT_EQ(Role().transform().position().y, RestaurantRole::kSeatedY);
    EXPECT_TRUE(Find("objTipDish"));
    EXPECT_FALSE(Role().roleBone->gameObject().activeSelf());
    EXPECT_TRUE(Role().roleEat->gameObject().activeSelf());

    TapAt({RolePoint().x, 4.5f});
    EXPECT_EQ(Role().roleState, State::waitToOrder);
    Tap("ResturantRole");
    EXPECT_EQ(Role().roleState, State::order);
    EXPECT_TRUE(Find("objMenu"));
    EXPECT_EQ(LastVoice(), "点击菜单挑选你喜欢的寿司");

    // Ordering is done: with the menu put away, a tap on the customer does nothing.
    restaurant::RestaurantManager::Instance().CloseMenu();
    Tap("ResturantRole");
    EXPECT_EQ(Role().roleState, State::order);
    EXPECT_FALSE(Find("objMenu"));
}

TEST_F(CustomerTest, TheSavedCustomerComesInAndTheCoverLifts) {
    Data().SaveSelectRole("小兔");
    eng().scenes().Load(presentation::SceneNames::kTitle);
    Frames(1);
    auto& loader = presentation::SceneLoader::Instance();
    loader.LoadScene(presentation::SceneNames::kRestaurant, true, true);
    EXPECT_TRUE(loader.coverShown());
    Seconds(1.1);
    ASSERT_EQ(eng().scenes().activeScene(), presentation::SceneNames::kRestaurant);
    EXPECT_FALSE(loader.coverShown());
    EXPECT_FLOAT_EQ(eng().clock().timeScale(), 1);
    ASSERT_TRUE(RestaurantRole::exists());
    // The rabbit's fur on the face of the figure that came in.
    EXPECT_EQ(Role()
                  .roleBone->gameObject()
                  .FindDescendant("face")
                  ->GetComponent<engine::SpriteRenderer>()
                  ->color,
              presentation::CustomerLooks()[4].animal.fur);
    EXPECT_EQ(Role().roleState, State::waitToSitDown);
}

TEST_F(CustomerTest, WalksToASeatOnTheLeftFacingLeft) {
    OpenRestaurant();
    Role().transform().SetPosition({45, RestaurantRole::kSeatedY, 0});
    Seconds(1);
    Tap("ResturantRole");
    ASSERT_EQ(Role().roleState, State::walk);
    EXPECT_GT(Role().roleBone->transform().localScale.x, 0);
    Seconds(5.2);
    EXPECT_EQ(Role().roleState, State::waitToOrder);
}

TEST_F(CustomerTest, ATappedSeatIsNotATapOnTheCustomer) {
    OpenRestaurant();
    Tap("Seat3");
    EXPECT_EQ(Role().roleState, State::waitToSitDown);
    EXPECT_TRUE(restaurant::RestaurantManager::Instance().IsFreeSeat(*Find("Seat3")));
}

TEST_F(CustomerTest, SeatsAreNeverHandedOutTwice) {
    OpenRestaurant();
    auto& manager = restaurant::RestaurantManager::Instance();
    const std::size_t seats = manager.listSeats.size();
    ASSERT_EQ(seats, static_cast<std::size_t>(restaurant::kSeatCount));
    std::set<engine::GameObject*> drawn;
    for (std::size_t i = 0; i < seats; ++i) drawn.insert(manager.GetRandomSeat());
    EXPECT_EQ(drawn.size(), seats);
    EXPECT_EQ(drawn.count(nullptr), 0u);
    EXPECT_TRUE(manager.listSeats.empty());
    EXPECT_EQ(manager.GetRandomSeat(), nullptr);

    manager.listSeats = {Find("Seat2")};
    EXPECT_EQ(manager.GetRandomSeat(), Find("Seat2"));
    EXPECT_TRUE(manager.listSeats.empty());
}

TEST_F(CustomerTest, CameraFollowsWithinTheRoom) {
    OpenRestaurant();
    engine::GameObject* camera = Find("Main Camera");
    auto& follow = restaurant::RestaurantCamera::Instance();
    EXPECT_FLOAT_EQ(follow.minX, 0);
    EXPECT_FLOAT_EQ(follow.maxX, restaurant::kRoomMaxCameraX);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0);  // the door lies left of minX

    Role().transform().SetPosition({20, RestaurantRole::kSeatedY, 0});
    Frames(1);
    const float eased = camera->transform().position().x;
    EXPECT_GT(eased, 0);
    EXPECT_LT(eased, 20);  // eases, does not jump
    Role().transform().SetPosition({200, RestaurantRole::kSeatedY, 0});
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_LE(camera->transform().position().x, follow.maxX);
    }
    EXPECT_FLOAT_EQ(camera->transform().position().x, follow.maxX);
    Role().transform().SetPosition({-200, RestaurantRole::kSeatedY, 0});
    Seconds(2);
    EXPECT_FLOAT_EQ(camera->transform().position().x, follow.minX);
}

struct RatingCase {
    float makeTime, allTime;
    int coins;
    const char* animation;
    bool badVoice;
};

TEST_F(CustomerTest, RatesByCookingTimeOverAllowance) {
    const RatingCase cases[] = {
        {48, 60, 3, "Delicious", false},  // exactly 80 %
        {60, 60, 2, "Delicious", false},  // exactly 100 %
        {61, 60, 1, "Terrible", true},
        {10, 0, 1, "Terrible", true},  // no allowance recorded
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.makeTime) + "/" + std::to_string(c.allTime));
        const auto rating = RestaurantRole::RateDish(c.makeTime, c.allTime);
        EXPECT_EQ(rating.gold, c.coins);
        EXPECT_STREQ(rating.animation, c.animation);

        OpenReturning("虾生寿司", c.makeTime, c.allTime);
        Seconds(1.3);  // one bite: the carried set here has no pieces
        EXPECT_EQ(Role().roleEat->currentClip(), c.animation);
        EXPECT_EQ(LastVoice() == RestaurantRole::kBadVoice, c.badVoice);
        EXPECT_FLOAT_EQ(Data().GetGameData().makeTime, 0);
        EXPECT_FLOAT_EQ(Data().GetGameData().allTime, 0);
        Seconds(1.5);
        EXPECT_EQ(world().FindAllOfType<restaurant::Gold>().size(),
                  static_cast<std::size_t>(c.coins));
    }
}

TEST_F(CustomerTest, ReturningCustomerEatsEveryPieceThenRates) {
    // Four pieces carried in from the stations.
    kit::SushiContainers& food = kit::BuildSushiContainers({.slots = 4});
    for (int i = 0; i < 4; ++i) food.PushSushi(world().CreateObject("Piece" + std::to_string(i)));
    Frames(1);
    Data().RequireFish("虾", -10);
    OpenReturning("虾生寿司", 10, 60);

    EXPECT_EQ(Role().roleState, State::eatting);
    EXPECT_FLOAT_EQ(Find("Main Camera")->transform().position().x, 18);
    EXPECT_EQ(Data().GetFishData("虾")->number, 89);  // one shrimp used for the dish
    EXPECT_FALSE(Role().gameObject().GetComponent<engine::Collider2D>()->enabled());

    int bites = 0;
    Role().roleEat->onComplete.AddListener(
        [&](const std::string& clip) { bites += clip == "Eat"; });
    Seconds(4 * 1.2 + 0.3);
    EXPECT_EQ(bites, 4);
    EXPECT_EQ(Role().eatFoodCount, 4);
    EXPECT_EQ(Role().roleEat->currentClip(), "Delicious");
    EXPECT_FALSE(Find("Piece3"));  // every piece was eaten
    EXPECT_EQ(world().FindFirstOfType<kit::SushiContainers>(true), nullptr);
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 0);
}

TEST_F(CustomerTest, RamenIsEatenWithTheNoodleAnimationOnly) {
    // The bowl carried in from the stations stands on the table beside the customer, not
    // over its face; nothing flies to the mouth, and the bowl goes with the rating.
    kit::SushiContainers& food = kit::BuildSushiContainers({.slots = 1, .showPlates = false});
    engine::GameObject& bowl = world().CreateObject("Bowl");
    bowl.transform().SetPosition({-3, 2, 0});
    // Drawn from above, as the toppings station draws it: a round picture off its origin.
    auto& picture = world().CreateObject("picture", &bowl).AddComponent<engine::SpriteRenderer>();
    picture.transform().localPosition = {0.5f, 0.5f, 0};
    picture.SetShape(engine::ShapeKind::Circle);
    picture.size = {6.6f, 6.6f};
    food.PushSushi(bowl);
    Frames(1);
    OpenReturning("拉面", 10, 60);
    EXPECT_EQ(Role().roleEat->currentClip(), Role().animationEatNoodle);
    const engine::Vec3 table = Role().transform().position() + Role().offset +
                               engine::Vec3{0, -RestaurantRole::kSeatedY, 0};
    const presentation::PictureBox onTable = presentation::BoundsOf(bowl);
    EXPECT_NEAR(onTable.center().x, table.x + 1, 1e-4);  // the middle of the table
    EXPECT_NEAR(onTable.lo.y, table.y, 1e-4);            // standing on it
    EXPECT_NEAR(onTable.size().x, 1.7f, 1e-4);           // big enough to read at a glance
    EXPECT_NEAR(onTable.size().y, 1.7f * RestaurantRole::kBowlOnTableHeight, 1e-4);
    // Beside the customer, not in front of its face.
    EXPECT_GT(onTable.lo.x, Role().transform().position().x);
    const engine::Vec3 placed = bowl.transform().position();
    Seconds(2.9);
    EXPECT_EQ(Role().roleEat->currentClip(), Role().animationEatNoodle);  // three plays of 1 s
    EXPECT_EQ(bowl.transform().position(), placed);
    EXPECT_FALSE(food.objContainers[0]->sushiToEat->animator->GetBool("eat"));
    Seconds(0.3);
    EXPECT_EQ(Role().roleEat->currentClip(), "Delicious");
    EXPECT_EQ(Role().eatFoodCount, 0);
    Frames(1);
    EXPECT_EQ(Find("Bowl"), nullptr);
}

}  // namespace
