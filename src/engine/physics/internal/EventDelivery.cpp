#include "engine/physics/internal/EventDelivery.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine::physics_internal {

namespace {

// Every component of the object, also those a callback adds on the way. Components destroyed
// this frame stay in the list, alive, until the end of the frame.
template <class F>
void SendToObject(GameObject& obj, F& call) {
    const auto& list = obj.components();
    // By index: a call may add components. The components themselves never move.
    for (std::size_t i = 0; i < list.size(); ++i) call(*list[i]);
}

// The collider's object and, when its body sits on a parent, the body's object too.
template <class F>
void SendTo(ColliderRecord& self, F&& call) {
    GameObject& obj = self.collider->gameObject();
    SendToObject(obj, call);
    if (self.owner && &self.owner->rb->gameObject() != &obj) {
        GameObject& bodyObj = self.owner->rb->gameObject();
        if (!bodyObj.destroyPending()) SendToObject(bodyObj, call);
    }
}

}  // namespace

void DeliverEvents(const std::vector<PhysicsEvent>& events) {
    using Type = PhysicsEvent::Type;
    for (const PhysicsEvent& e : events) {
        // Each side is checked again: an earlier callback may have destroyed either collider.
        auto side = [&](bool loSide) {
            ColliderRecord* self = loSide ? e.lo : e.hi;
            ColliderRecord* other = loSide ? e.hi : e.lo;
            if (self->dead || other->dead) return;
            if (self->collider->gameObject().destroyPending() ||
                other->collider->gameObject().destroyPending())
                return;
            Collider2D& otherCollider = *other->collider;
            switch (e.type) {
                case Type::TriggerEnter:
                    SendTo(*self, [&](Component& c) { c.OnTriggerEnter2D(otherCollider); });
                    break;
                case Type::TriggerStay:
                    SendTo(*self, [&](Component& c) { c.OnTriggerStay2D(otherCollider); });
                    break;
                case Type::TriggerExit:
                    SendTo(*self, [&](Component& c) { c.OnTriggerExit2D(otherCollider); });
                    break;
                case Type::CollisionEnter:
                case Type::CollisionExit: {
                    Collision2D collision;
                    collision.collider = &otherCollider;
                    collision.thisCollider = self->collider;
                    collision.contactPoint = e.point;
                    collision.normal = loSide ? e.normal : -e.normal;
                    collision.relativeVelocity = loSide ? e.relativeVelocity : -e.relativeVelocity;
                    if (e.type == Type::CollisionEnter)
                        SendTo(*self, [&](Component& c) { c.OnCollisionEnter2D(collision); });
                    else
                        SendTo(*self, [&](Component& c) { c.OnCollisionExit2D(collision); });
                    break;
                }
            }
        };
        side(true);
        side(false);
    }
}

}  // namespace engine::physics_internal
