#pragma once
// Removes a one-shot visual effect `delayDestroyTime` seconds of game time after it starts.
#include "engine/Component.h"

namespace presentation {

class SelfDestroyingEffect : public engine::Component {
  public:
    float delayDestroyTime = 1.0f;

    void Start() override;
};

}  // namespace presentation
