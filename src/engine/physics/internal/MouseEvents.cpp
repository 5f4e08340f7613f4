/*
 * Follows one press at a time through its whole life. While no press is held, a fresh primary
 * pointer is cast into the world and the object it hits is remembered; from then on the pointer's
 * id alone decides between drag and release, and no new ray is cast until the press is over.
 */
#include "engine/physics/internal/MouseEvents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics_internal {

namespace {

template <class F>
void Send(GameObject& obj, F&& call) {
    if (obj.destroyPending()) return;
    for (Component* c : obj.GetComponents<Component>())
        if (c->isActiveAndEnabled()) call(*c);
}

}  // namespace

void MouseEvents::Update(PhysicsSystem& physics, bool anyCollider) {
    // A held press goes on even when no collider is left, since its end still has to be noticed.
    if (!pressing_ && !anyCollider) return;
    Input& input = Engine::Get().input();
    if (pressing_) {
        const auto& pointers = input.pointers();
        auto it = std::find_if(pointers.begin(), pointers.end(),
                               [&](const Pointer& p) { return p.id == pointerId_; });
        GameObject* obj = target_.get();
        if (it == pointers.end() || it->ended || !it->held) {
            // Reset before the callback, and also when the target is gone, so that the next press
            // can start.
            pressing_ = false;
            target_ = {};
            if (obj) Send(*obj, [](Component& c) { c.OnMouseUp(); });
        } else if (obj) {
            Send(*obj, [](Component& c) { c.OnMouseDrag(); });
        }
        return;
    }
    const Pointer* p = input.primary();
    if (!p || !p->began || input.consumedByWidget()) return;
    const RaycastHit2D hit = physics.RaycastFromScreen(p->screen);
    if (!hit) return;
    // A shape that is part of a body speaks for the body's object.
    Rigidbody2D* body = hit.collider->attachedRigidbody();
    GameObject& obj = body ? body->gameObject() : hit.collider->gameObject();
    target_ = &obj;
    pointerId_ = p->id;
    pressing_ = true;
    Send(obj, [](Component& c) { c.OnMouseDown(); });
}

}  // namespace engine::physics_internal
