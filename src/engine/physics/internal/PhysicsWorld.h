#pragma once
// The Box2D world behind PhysicsSystem and the records of every Rigidbody2D and Collider2D.
// Each step (and each query) first brings Box2D up to date with the scene: bodies and shapes
// are made, moved, rebuilt or removed to match the components and their Transforms. After the
// step, moving bodies write their poses back to their Transforms.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/KinematicOverlaps.h"
#include "engine/physics/internal/Records.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics_internal {

class PhysicsWorld {
  public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    [[nodiscard]] b2World& box2d() { return world_; }

    BodyRecord* AddBody(Rigidbody2D& rb);
    void RemoveBody(BodyRecord* record);
    // Removes the Box2D body (its colliders leave the simulation with it).
    void DestroyBody(BodyRecord& record);
    // Pushes mass, type and the other properties of the component to its live body.
    void ApplyProperties(BodyRecord& record);

    ColliderRecord* AddCollider(Collider2D& collider);
    void RemoveCollider(ColliderRecord* record);
    void DetachCollider(ColliderRecord& record);

    // Brings Box2D up to date with the scene (cheap when nothing changed).
    void Sync();
    // One step of `seconds`; afterwards `events` holds what the step changed, in delivery order.
    void Step(float seconds, std::vector<PhysicsEvent>& events);

    [[nodiscard]] bool hasColliders() const { return !colliders_.empty(); }
    [[nodiscard]] bool hasRecords() const { return !colliders_.empty() || !bodies_.empty(); }

    // Queries (they sync first). Results are sorted nearest the camera first, then newest.
    void OverlapPoint(Vec2 world, QueryTriggers triggers, std::vector<Collider2D*>& out);
    void OverlapCircle(Vec2 center, float radius, QueryTriggers triggers,
                       std::vector<Collider2D*>& out);
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryTriggers triggers,
                    std::vector<RaycastHit2D>& out);
    [[nodiscard]] bool ColliderOverlapsPoint(ColliderRecord& record, Vec2 world);

  private:
    void SyncBody(BodyRecord& record);
    void CreateBody(BodyRecord& record, const Pose& pose);
    void SyncCollider(ColliderRecord& record);
    void Rebuild(ColliderRecord& record, b2Body* target, const Affine2D& toBody);
    void DestroyFixtures(ColliderRecord& record);
    void ApplyMass(BodyRecord& record);
    void BeforeStep(BodyRecord& record, float seconds);
    void AfterStep(BodyRecord& record);
    void ClearMoved();
    [[nodiscard]] b2ContactManager& contactManager();

    b2World world_;
    ContactTracker contacts_;
    KinematicOverlaps overlaps_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;         // by id
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // by id
    std::vector<std::unique_ptr<ColliderRecord>> dead_;       // until the overlap pass forgets them
    std::uint64_t nextBodyId_ = 1;
    std::uint64_t nextColliderId_ = 1;
    bool warnedBadPose_ = false;
};

// Moving or removing a shape by hand does not wake the bodies resting on it; this does.
void WakeTouching(b2Body* body, const b2Fixture* only = nullptr);

}  // namespace engine::physics_internal
