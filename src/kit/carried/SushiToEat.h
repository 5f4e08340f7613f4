#pragma once
// The holder of one carried food piece. Its animator has a bool "eat": set, the piece flies
// into the customer's mouth, and at the end of that animation EatOver() removes it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace kit {

class SushiToEat : public engine::Component {
  public:
    static constexpr const char* kEatParameter = "eat";
    static constexpr float kEatDelaySeconds = 0.5f;

    engine::Ref<engine::Animator> animator;

    // Sets "eat" after 0.5 s.
    void ReadyToEat();
    void MoveToMouth();
    // Removes the piece (and its holder); called at the end of the eating animation.
    void EatOver();

    // Gives `holder` its animator: a still state and the eating flight, ending in EatOver().
    static SushiToEat& Build(engine::GameObject& holder);
};

}  // namespace kit
