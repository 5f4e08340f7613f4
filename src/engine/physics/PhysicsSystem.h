#pragma once
// The 2D physics of the running engine: one Box2D world stepped once per engine fixed step,
// contact and trigger events delivered to components after each step, point, circle and ray
// queries, and OnMouseDown/Drag/Up on colliders under the primary pointer.
//
// Events, delivered after the step and never from inside Box2D:
//  - a pair reports only when at least one side has a Rigidbody2D; trigger pairs (either side a
//    trigger) also when neither body is dynamic, as long as one is kinematic;
//  - OnTriggerEnter2D / OnCollisionEnter2D after the step in which the pair starts touching,
//    OnTriggerStay2D after every later step while it lasts, the Exit after the step it ends;
//  - exits come first, then enters, then stays, each in a fixed order of the colliders' age.
// Callbacks may destroy objects, switch colliders off or run queries; an object waiting for
// destruction hears nothing more.
//
// Queries see the scene as it is at the call: transforms moved by code since the last step are
// taken into account. Results that can hold several colliders are ordered nearest the camera
// first (lowest world z), then newest object first, so the same scene always gives the same pick.
#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
namespace physics_internal {
class PhysicsWorld;
class MouseEvents;
struct PhysicsEvent;
}  // namespace physics_internal

class PhysicsSystem : public EngineSystem {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // Longest ray a query casts, in world units.
    static constexpr float kMaxRayDistance = 100000.0f;

    PhysicsSystem();
    ~PhysicsSystem() override;

    // The physics of the current engine, created on first use.
    [[nodiscard]] static PhysicsSystem& Get();

    // After the interface widgets, so that a press they take never reaches the scene.
    [[nodiscard]] int order() const override { return 100; }
    void FixedStep(float seconds) override;
    void PreUpdate() override;

    [[nodiscard]] Vec2 gravity() const;
    void SetGravity(Vec2 unitsPerSecondSquared);

    [[nodiscard]] Collider2D* OverlapPoint(Vec2 world,
                                           QueryTriggers triggers = QueryTriggers::Include);
    [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(
        Vec2 world, QueryTriggers triggers = QueryTriggers::Include);
    [[nodiscard]] Collider2D* OverlapCircle(Vec2 center, float radius,
                                            QueryTriggers triggers = QueryTriggers::Include);
    [[nodiscard]] std::vector<Collider2D*> OverlapCircleAll(
        Vec2 center, float radius, QueryTriggers triggers = QueryTriggers::Include);
    // The first shape along the ray, nearest the origin. A shape that contains the origin is not
    // hit. A zero direction or a distance of 0 or less hits nothing.
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                       float distance = kMaxRayDistance,
                                       QueryTriggers triggers = QueryTriggers::Include);
    // Every shape along the ray, nearest first.
    [[nodiscard]] std::vector<RaycastHit2D> RaycastAll(
        Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
        QueryTriggers triggers = QueryTriggers::Include);
    // The pick at a screen point (logical pixels) through the main camera: the first collider
    // at the world point under it. Nothing without a camera.
    [[nodiscard]] RaycastHit2D RaycastFromScreen(Vec2 screenPixels,
                                                 QueryTriggers triggers = QueryTriggers::Include);

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    [[nodiscard]] physics_internal::PhysicsWorld& world() { return *world_; }

    std::unique_ptr<physics_internal::PhysicsWorld> world_;
    std::unique_ptr<physics_internal::MouseEvents> mouse_;
    std::vector<physics_internal::PhysicsEvent> events_;
};

}  // namespace engine
