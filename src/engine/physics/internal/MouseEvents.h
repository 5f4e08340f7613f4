#pragma once
// OnMouseDown / OnMouseDrag / OnMouseUp for world colliders under the primary pointer, sent to
// the enabled components of the collider's object (of its body's object when the collider is
// part of a Rigidbody2D on a parent). A press that an interface widget took this frame never
// starts one. Drag runs on the frames between down and up; up goes to the object that got the
// down, wherever the pointer is released.
#include "engine/GameObject.h"

namespace engine {
class PhysicsSystem;
}

namespace engine::physics_internal {

class MouseEvents {
  public:
    void Update(PhysicsSystem& physics, bool anyCollider);

  private:
    ObjectHandle target_;
    int pointerId_ = 0;
    bool pressing_ = false;
};

}  // namespace engine::physics_internal
