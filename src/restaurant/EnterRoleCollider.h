#pragma once
// Sits on a trigger area that is a child of a walking figure: when the area runs into a
// trigger area tagged "Wall", the whole figure (the area's parent) is removed.
#include "engine/Component.h"

namespace restaurant {

class EnterRoleCollider : public engine::Component {
  public:
    static constexpr const char* kWallTag = "Wall";

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace restaurant
