/*
 * A state machine that alternates timed waits with timed slides along x. Start enters wait; from
 * then on Update spends the frame's seconds on the current state's timer, and at zero that state's
 * handler calls Move or Wait, which sets the next timer and state. Except interrupts the cycle
 * with a held position that ends in a new move. In disable, exceptWait and finished, Update
 * changes nothing.
 */
#include "stations/kitchen/noodlecooking/FirePointMove.h"

#include <algorithm>
#include <string>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"

namespace stations::noodlecooking {

float FirePointMove::Jitter(float baseSeconds) {
    return baseSeconds + static_cast<float>(core::Random::Range(-1, 1));
}

void FirePointMove::Start() {
    curWaitTime = Jitter(baseWaitTime);
    firePointState = FirePointState::wait;
}

void FirePointMove::Update() {
    const float seconds = engine::Engine::Get().clock().deltaTime();
    switch (firePointState) {
        case FirePointState::wait:
            UpdateWait(seconds);
            break;
        case FirePointState::move:
            UpdateMove(seconds);
            break;
        case FirePointState::except:
            UpdateExcept(seconds);
            break;
        case FirePointState::disable:
        case FirePointState::exceptWait:
        case FirePointState::finished:
            break;
    }
}

void FirePointMove::UpdateWait(float seconds) {
    curWaitTime = std::max(0.0f, curWaitTime - seconds);
    if (curWaitTime <= 0) Move();
}

void FirePointMove::UpdateMove(float seconds) {
    curMoveTime = std::max(0.0f, curMoveTime - seconds);
    engine::Vec3 at = transform().position();
    // A zone that reaches an end early rests there until curMoveTime runs out: at x 3.95 with
    // speed 1, dt 1 and 0.1 seconds, 4.05 is cut to a maxX of 4. minX must not exceed maxX, or
    // std::clamp is undefined.
    at.x = std::clamp(at.x + moveSpeed * static_cast<float>(dt) * seconds, minX, maxX);
    at.z = 0;
    transform().SetPosition(at);
    if (curMoveTime <= 0) Wait();
}

void FirePointMove::UpdateExcept(float seconds) {
    // This counts down the member copy made in Except, so a pause keeps the remaining time.
    cookPhaseData.keepTime = std::max(0.0f, cookPhaseData.keepTime - seconds);
    if (cookPhaseData.keepTime > 0) return;
    engine::Log("完成特殊阶段");
    Move();
}

void FirePointMove::Move() {
    curMoveTime = Jitter(baseMoveTime);
    dt = core::Random::Range(0, 2) == 0 ? -1 : 1;
    firePointState = FirePointState::move;
}

void FirePointMove::Wait() {
    curWaitTime = Jitter(baseWaitTime);
    firePointState = FirePointState::wait;
}

void FirePointMove::Except(const CookPhaseData& curCookPhaseData) {
    cookPhaseData = curCookPhaseData;
    engine::Log("移动火候点到" + std::to_string(cookPhaseData.destPos.x) + "," +
                std::to_string(cookPhaseData.destPos.y));
    transform().localPosition = {cookPhaseData.destPos.x, cookPhaseData.destPos.y, 0};
    // The state has to be except before the branch below, since PauseExcept returns at once in any
    // other state.
    firePointState = FirePointState::except;
    if (CookHandler::Instance().IsOnFire)
        ContinueExcept();
    else
        PauseExcept();
}

void FirePointMove::ContinueExcept() {
    if (firePointState != FirePointState::exceptWait) return;
    engine::Log("继续");
    firePointState = FirePointState::except;
}

void FirePointMove::PauseExcept() {
    if (firePointState != FirePointState::except) return;
    engine::Log("暂停");
    firePointState = FirePointState::exceptWait;
}

}  // namespace stations::noodlecooking
