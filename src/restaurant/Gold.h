#pragma once
// One gold coin paid by the customer: it pops up (0.5 s), waits to be tapped, and when tapped
// flies to the gold counter, where it is counted and saved on arrival.
//
// Object layout (see Build): the coin's own object "Gold" with this component and its
// animator; child "Coin" (the picture) and child "GoldTouch" (the tap area, objTouch).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace restaurant {

class Gold : public engine::Component {
  public:
    enum class GoldState { wait = 0, appear = 1, idle = 2, beTouch = 3, beSave = 4 };

    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kPickSeconds = 0.25f;
    static constexpr float kFlySpeed = 20.0f;  // world units per second

    engine::ObjectHandle objTouch;
    engine::Ref<engine::Animator> animator;  // int "state": 0 appearing or picked, 2 waiting
    GoldState goldState = GoldState::wait;
    engine::ObjectHandle objGoldBag;

    void Start() override { Appear(); }
    void Update() override;

    void Appear();
    void Idle();

    // A fresh coin at the origin (the caller places it) with its picture, tap area and animator.
    static Gold& Build();

  private:
    void UpdateIdle();
    void UpdateBeTouch();
};

}  // namespace restaurant
