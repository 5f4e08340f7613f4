// A walking figure that runs into a wall is removed.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "restaurant/EnterRoleCollider.h"
#include "support/EngineFixture.h"

namespace {

// Makes an object with a trigger box of the default size. A null parent puts it at the top of the
// world.
engine::GameObject& Area(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec3 at, const std::string& tag) {
    auto& object = world.CreateObject(name, parent);
    object.SetTag(tag);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    return object;
}

class EnterRoleColliderTest : public EngineTest {};

TEST_F(EnterRoleColliderTest, AFigureWalkingIntoAWallIsRemoved) {
    Area(world(), "Shelf", nullptr, {2, 0, 0}, "Untagged");
    Area(world(), "Wall", nullptr, {4, 0, 0}, "Wall");
    auto& figure = world().CreateObject("Walker");
    auto& feet = Area(world(), "Feet", &figure, {0, 0, 0}, "Untagged");
    // Kinematic, since the test moves the figure by setting positions.
    feet.AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
    feet.AddComponent<restaurant::EnterRoleCollider>();
    // A handle can still be asked whether the figure lives after it is destroyed; the reference
    // could not be used then.
    engine::ObjectHandle walker(&figure);

    // The shelf carries the same trigger box as the wall and differs in its tag, so surviving here
    // shows that touching a trigger is not enough.
    figure.transform().SetPosition({2, 0, 0});  // over something that is not a wall
    Frames(3);
    EXPECT_TRUE(walker.alive());
    // The collider sits on the child "Feet", yet the parent figure must go.
    figure.transform().SetPosition({4, 0, 0});
    Frames(3);
    EXPECT_FALSE(walker.alive());
}

}  // namespace
