#pragma once
// The two cartoon hands. When a portion has reached the middle the right hand comes in from
// its rest position; only once it is in place does a tap pinch. After the last pinch of a
// portion the hand goes back to rest.
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"

namespace stations::pinching {

class Sushi;

class SushiController : public core::SceneRole<SushiController> {
  public:
    enum class SushiControllerState {
        wait = 0,
        ready = 1,
        waitToPinch = 2,
        pinching = 3,
        pinchOver = 4
    };

    static constexpr const char* kStartClip = "Start";  // one press
    static constexpr const char* kIdleClip = "Idle";

    engine::Ref<engine::SkeletonAnimation> boneLeftHand;
    engine::Ref<engine::SkeletonAnimation> boneRightHand;  // this hand's object moves
    engine::Vec2 rightHandWaitPos{};
    engine::Vec2 rightHandReadyPos{};
    float rightHandMoveSpeed = 20;  // world units per second (fixed)
    SushiControllerState sushiControllerState = SushiControllerState::wait;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;

    // A portion has arrived: the right hand comes in.
    void Ready();
    // True when the hands were ready and now press; false otherwise (nothing happens then).
    bool Pinch(Sushi& sushi);
    // Between two pinches of one portion.
    void WaitToPinch();
    // The portion is done: the right hand goes back.
    void PinchOver();

  private:
    void UpdateReady();
    void UpdatePinchOver();
    // Moves the right hand towards `target`; true once it was already within reach.
    bool MoveRightHand(engine::Vec2 target);
    void PlayBoth(const char* clip, int times);
};

}  // namespace stations::pinching
