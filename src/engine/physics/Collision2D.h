#pragma once
// What a solid contact tells each of its two objects. Pointers are valid only for the call.
#include <string>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other object's collider
    Collider2D* thisCollider = nullptr;  // the receiving object's own collider
    Vec2 contactPoint{};                 // world point where the two first touched
    Vec2 normal{};                       // unit vector from the other collider towards this one
    Vec2 relativeVelocity{};             // the other body's velocity minus this one's, units/s

    [[nodiscard]] GameObject& gameObject() const;  // the other object
    [[nodiscard]] bool CompareTag(const std::string& tag) const;
};

}  // namespace engine
