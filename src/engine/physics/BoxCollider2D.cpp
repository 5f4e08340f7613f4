/*
 * Fills the outline with the box's four corners: size (2, 1) at offset (1, 0) spans x 0 to 2 and y
 * -0.5 to 0.5.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::GetGeometry(ColliderGeometry& out) const {
    const Vec2 h = size * 0.5f;
    out.circle = false;
    out.center = {};
    out.radius = 0;
    out.outline.resize(4);
    out.outline[0] = {offset.x - h.x, offset.y - h.y};
    out.outline[1] = {offset.x + h.x, offset.y - h.y};
    out.outline[2] = {offset.x + h.x, offset.y + h.y};
    out.outline[3] = {offset.x - h.x, offset.y + h.y};
}

}  // namespace engine
