/*
 * Connects the engine's update calls to the Box2D world and answers scene queries. A fixed step
 * advances the world, which fills the shared event list, and then delivers that list, so callbacks
 * run once Box2D has finished stepping. The single-result queries run the same world query as the
 * full ones and keep the front entry, so both agree on what comes first.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/internal/EventDelivery.h"
#include "engine/physics/internal/MouseEvents.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<physics_internal::PhysicsWorld>()),
      mouse_(std::make_unique<physics_internal::MouseEvents>()) {}

// Defined here because the header only forward declares the types held by its members, and
// destroying them needs their full definitions.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    return Engine::Get().System<PhysicsSystem>();
}

void PhysicsSystem::FixedStep(float seconds) {
    // Without records there is nothing to move or report, so both the step and the delivery are
    // skipped.
    if (!world_->hasRecords()) return;
    world_->Step(seconds, events_);
    physics_internal::DeliverEvents(events_);
}

void PhysicsSystem::PreUpdate() {
    mouse_->Update(*this, world_->hasColliders());
}

Vec2 PhysicsSystem::gravity() const {
    const b2Vec2 g = world_->box2d().GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vec2 g) {
    world_->box2d().SetGravity({g.x, g.y});
    // Box2D does not apply gravity to sleeping bodies, so a resting body would ignore the new
    // value until something woke it.
    for (b2Body* b = world_->box2d().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 world, QueryTriggers triggers) {
    std::vector<Collider2D*> hits;
    world_->OverlapPoint(world, triggers, hits);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 world, QueryTriggers triggers) {
    std::vector<Collider2D*> hits;
    world_->OverlapPoint(world, triggers, hits);
    return hits;
}

Collider2D* PhysicsSystem::OverlapCircle(Vec2 center, float radius, QueryTriggers triggers) {
    std::vector<Collider2D*> hits;
    world_->OverlapCircle(center, radius, triggers, hits);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius,
                                                         QueryTriggers triggers) {
    std::vector<Collider2D*> hits;
    world_->OverlapCircle(center, radius, triggers, hits);
    return hits;
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance,
                                    QueryTriggers triggers) {
    std::vector<RaycastHit2D> hits;
    world_->RaycastAll(origin, direction, distance, triggers, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                    QueryTriggers triggers) {
    std::vector<RaycastHit2D> hits;
    world_->RaycastAll(origin, direction, distance, triggers, hits);
    return hits;
}

RaycastHit2D PhysicsSystem::RaycastFromScreen(Vec2 screenPixels, QueryTriggers triggers) {
    // Without a camera the hit stays at its defaults. With one, the point is filled in even when
    // no collider lies there, so test the collider and not the point.
    RaycastHit2D hit;
    const Camera* camera = Camera::main();
    if (!camera) return hit;
    hit.point = camera->ScreenToWorld(screenPixels);
    hit.collider = OverlapPoint(hit.point, triggers);
    return hit;
}

}  // namespace engine
