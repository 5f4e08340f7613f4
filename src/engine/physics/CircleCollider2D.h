#pragma once
// A circle around `offset`; a non-uniform object scale uses the larger of the two axes.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    void GetGeometry(ColliderGeometry& out) const override;
};

}  // namespace engine
