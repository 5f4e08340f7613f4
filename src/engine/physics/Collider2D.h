#pragma once
// Base of the 2D shapes (box, circle, polygon). A collider moves with the nearest Rigidbody2D on
// its object or a parent; without one it is a static body that follows its Transform whenever
// code moves it. Its shape follows the object's world scale and rotation, and changes to its
// fields take effect at the next physics step or query.
//
// Trigger and collision events go to every component of the collider's object (and of its
// body's object, when the body sits on a parent), enabled or not. Disabling a collider or
// deactivating its object takes it out of the simulation and the queries at once; its pairs end
// with an Exit after the next step, sent to both sides. A destroyed collider's pairs end
// silently: no event ever names a destroyed collider.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

class Rigidbody2D;
namespace physics_internal {
struct ColliderRecord;
class PhysicsWorld;
}  // namespace physics_internal

class Collider2D : public Component {
  public:
    Collider2D() = default;
    ~Collider2D() override;

    bool isTrigger = false;  // a trigger area reports overlaps and pushes nothing
    Vec2 offset{};           // shift of the shape in the object's local space
    float friction = 0.4f;
    float bounciness = 0.0f;

    // A collider kind that overrides these calls them too.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;
    // The body this collider moves with, or null for a plain static collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside this collider's shape as placed now.
    [[nodiscard]] bool OverlapPoint(Vec2 world);

    // The shape in the object's local space, offset included.
    virtual void GetGeometry(ColliderGeometry& out) const = 0;

  private:
    friend class physics_internal::PhysicsWorld;
    physics_internal::ColliderRecord* record_ = nullptr;  // owned by the physics world
};

}  // namespace engine
