#pragma once
// Turns a collider's local outline into Box2D shapes in its body's space. Concave outlines are
// cut into triangles, convex outlines with more corners than Box2D allows into convex pieces.
// Shapes too small or too thin to simulate are left out rather than handed to Box2D, which
// would reject them.
#include <box2d/box2d.h>

#include <vector>

#include "engine/Transform.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine::physics_internal {

struct ShapeList {
    bool hasCircle = false;
    b2CircleShape circle;
    std::vector<b2PolygonShape> polygons;
};

// `toBody` maps the collider's local space to body space (scale, flips, offsets, rotation).
void BuildShapes(const ColliderGeometry& geometry, const Affine2D& toBody, ShapeList& out);

}  // namespace engine::physics_internal
