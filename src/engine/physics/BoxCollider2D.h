#pragma once
// A rectangle centred on `offset`, `size` wide and high in the object's local space.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    void GetGeometry(ColliderGeometry& out) const override;
};

}  // namespace engine
