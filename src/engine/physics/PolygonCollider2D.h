#pragma once
// A closed outline in the object's local space (shifted by `offset`), convex or concave, in
// either winding. Outlines with fewer than three distinct points or no area collide with nothing.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void GetGeometry(ColliderGeometry& out) const override;
};

}  // namespace engine
