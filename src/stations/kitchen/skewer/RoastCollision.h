#pragma once
// On a skewer's grill touch area: a shaker that touches it seasons every piece of the skewer
// (in the salt and pepper stages).
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace stations::skewer {

class Fork;

class RoastCollision : public engine::Component {
  public:
    engine::Ref<Fork> fork;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace stations::skewer
