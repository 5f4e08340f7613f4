/*
 * Describes a circle and empties the outline, so reused geometry keeps no old corners.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.circle = true;
    out.center = offset;
    out.radius = radius;
    out.outline.clear();
}

}  // namespace engine
