// The carried food between the stations and the restaurant.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "presentation/drawing/PictureSnapshot.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/RestaurantManager.h"
#include "restaurant/RestaurantRole.h"

namespace {

using kit::SushiContainers;

// Fixture for the carried set. The tests push plain objects in as food and then check where they
// hang and when they are gone.
class SushiContainersTest : public RestaurantTest {
  protected:
    // The bare object has no renderer, so a test that measures a piece's picture has to hang one
    // beneath it before pushing it.
    engine::GameObject& Piece(const std::string& name, engine::Vec3 at) {
        auto& piece = world().CreateObject(name);
        piece.transform().SetPosition(at);
        return piece;
    }
};

TEST_F(SushiContainersTest, TheCarriedSetSurvivesAndALaterOneGivesWay) {
    kit::SushiContainers& carried = kit::BuildSushiContainers({.slots = 3});
    carried.PushSushi(Piece("Shrimp", {-4, -4, 0}));
    EXPECT_EQ(carried.curIndex, 1);
    Frames(1);

    eng().scenes().Load(presentation::SceneNames::kPlating);
    Frames(1);
    // Five slots are asked for while a set of three is still carried. The builder hands back the
    // carried set as it is, so the count below stays at 3 and the food is kept.
    kit::SushiContainers& again = kit::BuildSushiContainers({.slots = 5});
    EXPECT_EQ(&again, &carried);
    Frames(1);
    EXPECT_EQ(world().FindAllOfType<kit::SushiContainers>(true).size(), 1u);
    EXPECT_EQ(&kit::SushiContainers::Instance(), &carried);
    EXPECT_EQ(carried.containerCount(), 3);
    engine::GameObject* shrimp = world().Find("Shrimp");
    ASSERT_NE(shrimp, nullptr);
    // The piece hangs under the first slot's holder, sushiToEat, and that link has to outlive the
    // scene change.
    EXPECT_EQ(shrimp->parent(), &carried.objContainers[0]->sushiToEat->gameObject());
}

TEST_F(SushiContainersTest, PiecesAreTakenOutOnceEach) {
    kit::SushiContainers& set = kit::BuildSushiContainers({.slots = 2});
    set.PushSushi(Piece("A", {1, 2, 0}));
    set.PushSushi(Piece("B", {3, 2, 0}));
    Frames(1);
    // GetSushi gives out the slot's holder, not the piece. The piece itself is the holder's first
    // child.
    engine::GameObject* first = set.GetSushi();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().localPosition, engine::Vec3{});
    // The piece was pushed at (1, 2), yet it now sits at its holder's origin, so it goes wherever
    // the holder is moved.
    EXPECT_EQ(first->children().front()->transform().localPosition, engine::Vec3{});
    EXPECT_NE(set.GetSushi(), nullptr);
    // Two slots were filled, so the third call has nothing left and returns null. Later calls do
    // the same, so callers must expect null.
    EXPECT_EQ(set.GetSushi(), nullptr);
    EXPECT_EQ(set.GetSushi(), nullptr);

    // The plating station hangs the holders elsewhere; the phase flow puts them back.
    auto& plate = world().CreateObject("Plate");
    first->SetParent(&plate);
    // ReadyToBeEat has to hang the holder back under its own slot, although another object is its
    // parent by now.
    set.ReadyToBeEat();
    EXPECT_EQ(first->parent(), &set.objContainers[0]->gameObject());
}

TEST_F(SushiContainersTest, FoodIsLaidOutInFrontOfTheCustomer) {
    kit::SushiContainers& set = kit::BuildSushiContainers({.slots = 3});
    for (int i = 0; i < 3; ++i) {
        // Drawn at a station's size, its picture a little off its origin.
        engine::GameObject& piece = Piece("P" + std::to_string(i), {0, 0, 0});
        auto& picture =
            world().CreateObject("picture", &piece).AddComponent<engine::SpriteRenderer>();
        picture.transform().localPosition = {0.3f, -0.2f, 0};
        picture.size = {2.2f, 1.4f};
        set.PushSushi(piece);
    }
    Frames(1);
    // Piece holders keep still while carried.
    EXPECT_FALSE(set.objContainers[0]->sushiToEat->animator->enabled());
    // A customer alone, with the manager it greets from.
    world().CreateObject("ResturantManager").AddComponent<restaurant::RestaurantManager>();
    auto& customer = world().CreateObject("ResturantRole");
    customer.transform().SetPosition({10, restaurant::RestaurantRole::kSeatedY, 0});
    auto& role = customer.AddComponent<restaurant::RestaurantRole>();
    // Shifts the table point sideways: 10 + 0.5 gives the 10.5 at which the first slot is
    // expected.
    role.offset = {0.5f, 0, 0};

    set.MoveFoodTo(role.TablePoint());
    for (int i = 0; i < 3; ++i) {
        const auto& slot = *set.objContainers[static_cast<std::size_t>(i)];
        const engine::Vec3 at = slot.transform().position();
        // Slots stand one unit apart from the table point rightwards: 10.5, 11.5, 12.5.
        EXPECT_FLOAT_EQ(at.x, 10.5f + static_cast<float>(i));
        EXPECT_NEAR(at.y, 0, 1e-6);
        EXPECT_TRUE(slot.sushiToEat->animator->enabled());
        // About a slot wide, so that it reads at a glance, and in the middle of its plate.
        const presentation::PictureBox piece =
            presentation::BoundsOf(*slot.sushiToEat->gameObject().children().front());
        // The 2.2 wide picture is shrunk to 0.95, a factor of about 0.43. The height takes the
        // same factor, so 1.4 becomes about 0.60.
        EXPECT_NEAR(piece.size().x, 0.95f, 1e-4);
        EXPECT_NEAR(piece.size().y, 0.95f * 1.4f / 2.2f, 1e-4);
        // The picture was drawn (0.3, -0.2) off the piece's origin. Laying out has to cancel that
        // shift, or the food would sit beside the middle of its slot.
        EXPECT_NEAR(piece.center().x, at.x, 1e-4);
        EXPECT_NEAR(piece.center().y, at.y, 1e-4);
    }

    set.MoveFoodToMouth(role.TablePoint());
    EXPECT_FLOAT_EQ(set.objContainers[0]->transform().position().x, 10.5f);
    // The counter moves on as soon as the call is made, before the piece has been eaten.
    EXPECT_EQ(set.curMoveFood, 1);
    Seconds(0.4);
    EXPECT_TRUE(world().Find("P0"));
    Seconds(0.7);  // 0.5 s until "eat", then the 0.5 s flight into the mouth
    EXPECT_FALSE(world().Find("P0"));
    // One call feeds one piece, so after 1.1 s P0 is gone and P1 still waits.
    EXPECT_TRUE(world().Find("P1"));
}

TEST_F(SushiContainersTest, ATallPieceStandsNoTallerThanTheCustomerOnTheTable) {
    kit::SushiContainers& set = kit::BuildSushiContainers({.slots = 3});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& skewer = Piece("S" + std::to_string(i), {0, 0, 0});
        world().CreateObject("stick", &skewer).AddComponent<engine::SpriteRenderer>().size = {1.5f,
                                                                                              7.0f};
        set.PushSushi(skewer);
    }
    Frames(1);
    // Takes the point directly, so this test needs no customer.
    set.LayOutBefore({0, 0, 0});
    const presentation::PictureBox box = presentation::BoundsOf(*world().Find("S1"));
    // Fitting the width alone would scale by 0.95 / 1.5 and leave the skewer about 4.4 tall. The
    // height limit of 1.5 decides instead: the factor is 1.5 / 7, which makes it about 0.32 wide.
    EXPECT_NEAR(box.size().y, 1.5f, 1e-4);
    EXPECT_NEAR(box.size().x, 1.5f * 1.5f / 7.0f, 1e-4);
}

}  // namespace
