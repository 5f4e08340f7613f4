#include "stations/sushi/pinching/SushiController.h"

#include "engine/Engine.h"
#include "engine/Motion.h"

namespace stations::pinching {

void SushiController::Start() {
    PlayBoth(kIdleClip, 0);
}

void SushiController::Update() {
    switch (sushiControllerState) {
        case SushiControllerState::ready:
            UpdateReady();
            break;
        case SushiControllerState::pinchOver:
            UpdatePinchOver();
            break;
        case SushiControllerState::wait:
        case SushiControllerState::waitToPinch:
        case SushiControllerState::pinching:
            break;
    }
}

void SushiController::Ready() {
    sushiControllerState = SushiControllerState::ready;
}

bool SushiController::Pinch(Sushi& /*sushi*/) {
    // A refused press leaves clip and state alone, so a tap while the hand is travelling or
    // already pressing does not restart the clip.
    if (sushiControllerState != SushiControllerState::waitToPinch) return false;
    PlayBoth(kStartClip, 1);
    sushiControllerState = SushiControllerState::pinching;
    return true;
}

void SushiController::WaitToPinch() {
    PlayBoth(kIdleClip, 0);
    sushiControllerState = SushiControllerState::waitToPinch;
}

void SushiController::PinchOver() {
    PlayBoth(kIdleClip, 0);
    sushiControllerState = SushiControllerState::pinchOver;
}

void SushiController::UpdateReady() {
    if (MoveRightHand(rightHandReadyPos)) sushiControllerState = SushiControllerState::waitToPinch;
}

void SushiController::UpdatePinchOver() {
    if (MoveRightHand(rightHandWaitPos)) sushiControllerState = SushiControllerState::wait;
}

bool SushiController::MoveRightHand(engine::Vec2 target) {
    engine::SkeletonAnimation* hand = boneRightHand.get();
    // A missing right hand counts as arrived; otherwise ready would never become waitToPinch and
    // each pinch would be refused.
    if (!hand) return true;
    return engine::StepToward(hand->transform(), target, rightHandMoveSpeed);
}

void SushiController::PlayBoth(const char* clip, int times) {
    for (engine::SkeletonAnimation* hand : {boneLeftHand.get(), boneRightHand.get()})
        if (hand) hand->PlayAnimation(clip, times);
}

}  // namespace stations::pinching
