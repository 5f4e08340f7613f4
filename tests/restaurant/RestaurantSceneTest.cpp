/*
 * Drives the restaurant scene by taps and game time alone: one tap sends the waiting customer
 * walking to a seat, a second starts the order, and choosing a dish brings up the phase panel. The
 * other test takes the same path, then prints the log and the active scene and asserts nothing.
 */
#include <gtest/gtest.h>

#include "restaurant/ResturantRole.h"
#include "restaurant/RestaurantFixture.h"

using restaurant::ResturantRole;

TEST_F(RestaurantTest, SmokeOpensWithCustomer) {
    OpenRestaurant("小兔");
    ASSERT_NE(Find("ResturantRole"), nullptr);
    EXPECT_EQ(ResturantRole::Instance().roleState, ResturantRole::RoleState::waitToSitDown);
    Tap("ResturantRole");
    EXPECT_EQ(ResturantRole::Instance().roleState, ResturantRole::RoleState::walk);
    // The walk takes 5 s, so half a second is left over.
    Seconds(5.5);
    EXPECT_EQ(ResturantRole::Instance().roleState, ResturantRole::RoleState::waitToOrder);
    Tap("ResturantRole");
    EXPECT_EQ(ResturantRole::Instance().roleState, ResturantRole::RoleState::order);
    Seconds(1.5);
    Tap("选择_虾生寿司");
    Seconds(0.1);
    EXPECT_TRUE(Find("PhasePanel") != nullptr);
}

TEST_F(RestaurantTest, DebugFlow) {
    OpenRestaurant("小兔");
    Tap("ResturantRole");
    Seconds(5.5);
    Tap("ResturantRole");
    Seconds(1.5);
    Tap("选择_虾生寿司");
    Seconds(4);
    Frames(3);
    for (const auto& l : engine::Logger::Get().Lines()) std::cout << l.frame << " " << l.text << "\n";
    std::cout << "active " << eng().scenes().activeScene() << "\n";
}
