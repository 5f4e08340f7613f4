#pragma once
// The level panel's hand when a child is stuck: while the panel waits for a choice, the shared
// stuck hand taps the newest open level after a few idle seconds.
#include "engine/Component.h"

namespace minigames::tower {

class TowerLevelHint : public engine::Component {
  public:
    void Update() override;
};

}  // namespace minigames::tower
