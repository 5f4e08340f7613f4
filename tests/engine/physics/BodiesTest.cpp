// Bodies: gravity scale, axis locks, forces, kinematic moves and writing poses back through
// parents.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/EngineFixture.h"

using namespace engine;
using physics_test::Body;
using physics_test::Box;

namespace {

class PhysicsBodyTest : public EngineTest {};

class PhysicsGravityScale : public PhysicsBodyTest, public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsGravityScale, ScalesTheFall) {
    auto& obj = Box(world(), "Fruit", {0, 0});
    Body(obj, RigidbodyType2D::Dynamic).SetGravityScale(GetParam());
    Seconds(1.0);                                       // 50 steps of 0.02 s
    const float expected = -9.81f * GetParam() * 0.5f;  // about g t^2 / 2
    EXPECT_NEAR(obj.transform().position().y, expected, 0.03f * std::fabs(expected) + 1e-6f);
    EXPECT_NEAR(obj.GetComponent<Rigidbody2D>()->velocity().y, -9.81f * GetParam(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsGravityScale, ::testing::Values(0.0f, 0.5f, 1.0f, 2.0f));

TEST_F(PhysicsBodyTest, GravityScaleWakesABodyThatFellAsleepWeightless) {
    auto& obj = Box(world(), "Food", {0, 0});
    auto& rb = Body(obj, RigidbodyType2D::Dynamic);
    rb.SetGravityScale(0);
    Seconds(2.0);
    EXPECT_FALSE(rb.IsAwake());
    rb.SetGravityScale(1);
    Seconds(0.5);
    EXPECT_LT(obj.transform().position().y, -0.5f);
}

TEST_F(PhysicsBodyTest, AxisLocksAndFrozenRotationHold) {
    auto& lockedX = Box(world(), "LockedX", {0, 0});
    auto& rbx = Body(lockedX, RigidbodyType2D::Dynamic);
    rbx.SetFreezePositionX(true);
    rbx.SetVelocity({5, 0});
    auto& lockedY = Box(world(), "LockedY", {10, 0});
    auto& rby = Body(lockedY, RigidbodyType2D::Dynamic);
    rby.SetFreezePositionY(true);
    rby.SetVelocity({5, 0});
    rby.SetFreezeRotation(true);
    rby.SetAngularVelocity(90);
    // A slope under the x-locked box would push it sideways; the lock keeps it in place.
    auto& slope = Box(world(), "Slope", {0, -3}, {6, 1});
    slope.transform().localEulerAngles = {0, 0, 30};
    Seconds(2.0);
    EXPECT_FLOAT_EQ(lockedX.transform().position().x, 0.0f);
    EXPECT_LT(lockedX.transform().position().y, -1.5f);  // still falls (onto the slope)
    EXPECT_FLOAT_EQ(lockedY.transform().position().y, 0.0f);
    EXPECT_NEAR(lockedY.transform().position().x, 20.0f, 0.01f);
    EXPECT_FLOAT_EQ(lockedY.transform().rotationZ(), 0.0f);
    EXPECT_FLOAT_EQ(rby.velocity().y, 0.0f);
}

struct ForceCase {
    const char* name;
    ForceMode2D mode;
    float mass;
    float expectedVelocity;  // after one step of 0.02 s, no gravity
};

class PhysicsAddForce : public PhysicsBodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsAddForce, ChangesVelocityByMass) {
    auto& obj = Box(world(), "Food", {0, 0}, {3, 3});  // size does not change the mass
    auto& rb = Body(obj, RigidbodyType2D::Dynamic);
    rb.SetGravityScale(0);
    rb.SetMass(GetParam().mass);
    rb.AddForce({100, 0}, GetParam().mode);  // before the body exists: kept until it does
    Frames(2);                               // exactly one step
    EXPECT_NEAR(rb.velocity().x, GetParam().expectedVelocity, 1e-3f);
    Frames(3);  // a force lasts one step, an impulse is instant
    EXPECT_NEAR(rb.velocity().x, GetParam().expectedVelocity, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsAddForce,
                         ::testing::Values(ForceCase{"Force", ForceMode2D::Force, 1, 2},
                                           ForceCase{"ForceHeavy", ForceMode2D::Force, 2, 1},
                                           ForceCase{"Impulse", ForceMode2D::Impulse, 4, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodyTest, KinematicMovePositionLandsExactlyAndPushesDynamicBodies) {
    auto& pusher = Box(world(), "Pusher", {0, 0});
    auto& rb = Body(pusher, RigidbodyType2D::Kinematic);
    auto& crate = Box(world(), "Crate", {1.2f, 0});
    Body(crate, RigidbodyType2D::Dynamic).SetGravityScale(0);
    Frames(2);
    for (int i = 1; i <= 30; ++i) {
        rb.MovePosition({0.05f * static_cast<float>(i), 0});
        Frames(i % 3 == 0 ? 2 : 1);  // a fixed step every 1.2 frames: keep one move per step
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.5f, 1e-6f);
    EXPECT_GT(crate.transform().position().x, 2.4f);  // shoved ahead of the pusher
    EXPECT_FLOAT_EQ(rb.velocity().x, 0.0f);
}

TEST_F(PhysicsBodyTest, DynamicChildWritesItsPoseBackThroughItsParent) {
    auto& parent = world().CreateObject("Tray");
    parent.transform().localPosition = {10, 5, 0};
    parent.transform().localScale = {2, 2, 1};
    auto& child = Box(world(), "Piece", {0, 0});
    child.SetParent(&parent, false);
    child.transform().localPosition = {1, 0, 3};
    auto& rb = Body(child, RigidbodyType2D::Dynamic);
    rb.SetVelocity({0, 0});
    Seconds(0.5);
    const Vec3 p = child.transform().position();
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_LT(p.y, 4.0f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);  // depth untouched
    EXPECT_NEAR(child.transform().localPosition.y, (p.y - 5) / 2, 1e-5f);
    // A 1x1 box on a parent scaled 2: the shape is 2 units wide.
    EXPECT_TRUE(child.GetComponent<Collider2D>()->OverlapPoint({12.9f, p.y}));
}

TEST_F(PhysicsBodyTest, ColliderWithoutBodyFollowsItsTransformAndShape) {
    auto& area = Box(world(), "Area", {0, 0}, {1, 1}, true);
    auto& phys = PhysicsSystem::Get();
    EXPECT_EQ(phys.OverlapPoint({0.4f, 0}), area.GetComponent<Collider2D>());
    area.transform().localPosition = {5, 0, 0};
    area.transform().localScale = {3, 1, 1};
    EXPECT_EQ(phys.OverlapPoint({0.4f, 0}), nullptr);
    EXPECT_NE(phys.OverlapPoint({6.4f, 0}), nullptr);  // 3 units wide now
    area.transform().localEulerAngles = {0, 0, 90};    // and standing up
    EXPECT_EQ(phys.OverlapPoint({6.4f, 0}), nullptr);
    EXPECT_NE(phys.OverlapPoint({5, 1.4f}), nullptr);
    area.transform().localScale = {0, 0, 1};  // shrunk away: collides with nothing, no crash
    EXPECT_EQ(phys.OverlapPoint({5, 0}), nullptr);
    Frames(2);
}

TEST_F(PhysicsBodyTest, RigidbodyAddedLaterTakesOverItsObjectsAndChildrenColliders) {
    auto& root = Box(world(), "Figure", {0, 5});
    auto& arm = Box(world(), "Arm", {0, 0}, {0.5f, 0.5f});
    arm.SetParent(&root, false);
    arm.transform().localPosition = {1, 0, 0};
    Frames(2);  // both static so far
    EXPECT_FLOAT_EQ(root.transform().position().y, 5.0f);
    Body(root, RigidbodyType2D::Dynamic);
    Seconds(0.5);
    EXPECT_LT(arm.transform().position().y, 4.0f);  // falls with its parent's body
    EXPECT_EQ(arm.GetComponent<Collider2D>()->attachedRigidbody(),
              root.GetComponent<Rigidbody2D>());
    EXPECT_EQ(PhysicsSystem::Get().OverlapPoint({1, arm.transform().position().y}),
              arm.GetComponent<Collider2D>());
    root.GetComponent<Rigidbody2D>()->DestroySelf();
    Frames(1);
    const float y = arm.transform().position().y;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(arm.transform().position().y, y);  // static again
    EXPECT_EQ(PhysicsSystem::Get().OverlapPoint({1, y}), arm.GetComponent<Collider2D>());
}

}  // namespace
