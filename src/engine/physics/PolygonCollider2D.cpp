/*
 * Shifts each point by the offset, keeping the order: (0.5, 0.5) with offset (1, 0) becomes (1.5,
 * 0.5).
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.circle = false;
    out.center = {};
    out.radius = 0;
    out.outline.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) out.outline[i] = points[i] + offset;
}

}  // namespace engine
