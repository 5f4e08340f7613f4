#pragma once
// The outline of a collider in its object's local space (world units before the object's
// scale and rotation): either a circle or a closed polygon outline, which may be concave.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct ColliderGeometry {
    bool circle = false;
    Vec2 center{};              // circle only
    float radius = 0;           // circle only
    std::vector<Vec2> outline;  // polygon only, in order (either winding)
    bool operator==(const ColliderGeometry&) const = default;
};

}  // namespace engine
