#pragma once
// Results and filters of the physics queries.
#include "engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;

// Whether a query sees trigger areas as well as solid shapes.
enum class QueryTriggers { Include, Exclude };

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null when nothing was hit
    Vec2 point{};                    // world point of the hit
    Vec2 normal{};                   // surface normal at the hit (zero for point picks)
    float distance = 0;              // world units from the ray's origin
    float fraction = 0;              // distance over the ray's length

    explicit operator bool() const { return collider != nullptr; }
    [[nodiscard]] GameObject* gameObject() const;
};

}  // namespace engine
