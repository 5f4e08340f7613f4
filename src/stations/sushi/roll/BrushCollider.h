#pragma once
// The brush's trigger area at its bristles: a hidden spreading point it meets while the brush
// is being rubbed is counted once and hidden. Points met in any other state stay uncounted.
#include "engine/Component.h"
#include "engine/physics/Collider2D.h"

namespace stations::roll {

class BrushCollider : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Meet(other); }
    // A point the brush was let go on counts once the brush moves again.
    void OnTriggerStay2D(engine::Collider2D& other) override { Meet(other); }

  private:
    void Meet(engine::Collider2D& other);
};

}  // namespace stations::roll
