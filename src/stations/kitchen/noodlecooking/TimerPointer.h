#pragma once
// The one-minute dial beside the pot, a decoration: its pointer makes one clockwise turn as
// countdownTime runs down, and stops where it is when the cooking ends. Reaching 0 changes
// nothing else.
#include "core/Singleton.h"

namespace stations::noodlecooking {

class TimerPointer : public core::SceneRole<TimerPointer> {
  public:
    enum class TimerPointerState { wait = 0, run = 1, pause = 2, timeOut = 3 };

    float countdownTime = 60;
    float curTime = 0;
    TimerPointerState timerPointerState = TimerPointerState::wait;

    void Awake() override { RegisterInstance(); }
    void Start() override;
    void Update() override;
    void Pause() { timerPointerState = TimerPointerState::pause; }
};

}  // namespace stations::noodlecooking
