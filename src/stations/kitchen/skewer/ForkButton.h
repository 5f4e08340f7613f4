#pragma once
// On each storage slot: notes in the log when a touch is let go on it.
#include "engine/Component.h"

namespace stations::skewer {

class ForkButton : public engine::Component {
  public:
    void Update() override;
};

}  // namespace stations::skewer
