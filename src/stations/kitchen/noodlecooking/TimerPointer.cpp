/*
 * Counts down frame by frame and turns its object to match, until zero or a pause.
 */
#include "stations/kitchen/noodlecooking/TimerPointer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace stations::noodlecooking {

void TimerPointer::Start() {
    curTime = countdownTime;
    timerPointerState = TimerPointerState::run;
}

void TimerPointer::Update() {
    if (timerPointerState != TimerPointerState::run) return;
    curTime = std::max(0.0f, curTime - engine::Engine::Get().clock().deltaTime());
    const float turn = countdownTime > 0 ? curTime / countdownTime : 0;
    // With 60 of 60 s left the angle is 450, the same heading as 90; at 30 s it is 270.
    transform().localEulerAngles.z = turn * 360 + 90;
    if (curTime > 0) return;
    engine::Log("时间结束");
    timerPointerState = TimerPointerState::timeOut;
}

}  // namespace stations::noodlecooking
