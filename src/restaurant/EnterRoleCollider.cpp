/*
 * Destroys the parent figure on contact with a trigger tagged as wall; other contacts, or having
 * no parent, change nothing.
 */
#include "restaurant/EnterRoleCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace restaurant {

void EnterRoleCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.isTrigger || !other.gameObject().CompareTag(kWallTag)) return;
    if (engine::GameObject* figure = gameObject().parent()) figure->Destroy();
}

}  // namespace restaurant
