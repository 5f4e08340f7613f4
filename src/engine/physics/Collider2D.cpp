/*
 * Links a collider component to its record in the physics world, which Awake creates and the world
 * owns. Disabling detaches the record, and destruction removes it. The accessors of the collision
 * and raycast results are defined here too, where GameObject is a complete type.
 */
#include "engine/physics/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    // A collider that never woke has no record to remove.
    if (record_) record_->world->RemoveCollider(record_);
}

void Collider2D::Awake() {
    record_ = PhysicsSystem::Get().world().AddCollider(*this);
}

void Collider2D::OnDisable() {
    // Out of the simulation and the queries at once; its pairs end after the next step.
    if (record_) record_->world->DetachCollider(*record_);
}

void Collider2D::OnDestroy() {
    if (record_) record_->world->RemoveCollider(record_);
}

const std::string& Collider2D::tag() const {
    return gameObject().tag();
}

bool Collider2D::CompareTag(const std::string& tag) const {
    return gameObject().CompareTag(tag);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Searched on each call, so the answer follows a change of parent.
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vec2 world) {
    return record_ && isActiveAndEnabled() &&
           record_->world->ColliderOverlapsPoint(*record_, world);
}

GameObject& Collision2D::gameObject() const {
    // Needs a non-null collider, unlike CompareTag and RaycastHit2D::gameObject, which accept
    // null.
    return collider->gameObject();
}

bool Collision2D::CompareTag(const std::string& tag) const {
    return collider && collider->CompareTag(tag);
}

GameObject* RaycastHit2D::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

}  // namespace engine
