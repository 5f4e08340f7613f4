#pragma once
// The ninja's short-lived beam: removes itself `time` seconds after it is made, its line fading
// out meanwhile.
#include "engine/Component.h"

namespace minigames::dodge {

class DodgeGameLine : public engine::Component {
  public:
    float time = 0.1f;  // seconds before the beam removes itself

    void Start() override;
};

}  // namespace minigames::dodge
