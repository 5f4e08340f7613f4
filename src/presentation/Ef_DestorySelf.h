#pragma once
// Removes a one-shot visual effect `delayDestoryTime` seconds of game time after it starts.
#include "engine/Component.h"

namespace presentation {

class Ef_DestorySelf : public engine::Component {
  public:
    float delayDestoryTime = 1.0f;

    void Start() override;
};

}  // namespace presentation
