#pragma once
// A topping of the ramen toppings station. Pressed, it follows the finger and is drawn on top;
// let go, it goes back towards where it was picked up (at most `step` units). Touching its own
// shadow (tag: its own tag + "阴影") while dragged, it takes that place at once: the shadow
// goes, the topping glides onto it and stays there for good.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/Animator.h"

namespace stations::ramentoppings {

class ToppingPiece : public engine::Component {
  public:
    enum class FoodState { wait = 0, matching = 1, matched = 2, disable = 3, moveToDest = 4 };

    static constexpr const char* kFinishParameter = "isFinish";
    static constexpr float kGlideSpeed = 6;  // world units per second onto the shadow

    engine::Ref<engine::Animator> animator;  // "isFinish" plays its landing
    FoodState foodState = FoodState::wait;
    engine::Vec3 defaultPos{};
    float step = 10;
    engine::ObjectHandle objDest;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void UpdateWait();
    void UpdateMatching();
    void UpdateMoveToDest();
};

}  // namespace stations::ramentoppings
