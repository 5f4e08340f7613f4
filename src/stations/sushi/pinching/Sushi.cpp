#include "stations/sushi/pinching/Sushi.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Motion.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsFinger.h"
#include "stations/sushi/pinching/SushiCamera.h"
#include "stations/sushi/pinching/SushiController.h"
#include "stations/sushi/pinching/SushiManager.h"

namespace stations::pinching {

void Sushi::Start() {
    Listen();
}

void Sushi::Listen() {
    // Both Start and MoveTo come here, in either order. A second listener would handle each
    // finished animation twice; without a body the flag stays false, so a later call can still
    // subscribe.
    if (listening_ || !boneSushi) return;
    listening_ = true;
    engine::Ref<Sushi> self(this);
    boneSushi->onComplete.AddListener(
        [self](const std::string&) {
            if (self) self->OnAnimationComplete();
        },
        this);
}

void Sushi::Update() {
    switch (sushiState) {
        case SushiState::move:
            UpdateMove();
            break;
        case SushiState::waitToPinch:
            UpdateWaitToPinch();
            break;
        case SushiState::wait:
        case SushiState::pinching:
            break;
    }
}

void Sushi::MoveTo(float x, float y) {
    Listen();
    destPos = {x, y};
    sushiState = SushiState::move;
}

void Sushi::UpdateMove() {
    engine::SkeletonAnimation* body = boneSushi.get();
    if (!body) return;
    engine::Transform& t = body->transform();
    if (!engine::StepToward(t, destPos, moveSpeed)) return;
    SushiController::Instance().Ready();
    presentation::TipsFinger::Create().Show(destPos + kFingerOffset);
    sushiState = SushiState::waitToPinch;
}

void Sushi::UpdateWaitToPinch() {
    if (core::TouchReleased()) Pinch();
}

void Sushi::Pinch() {
    if (pinchCount >= pinchesNeeded()) return;
    // The hands can refuse, and then the pinch isn't counted and the portion goes on waiting.
    if (!SushiController::Instance().Pinch(*this)) return;
    ++pinchCount;
    // The count has already gone up, hence the minus one: the first pinch plays entry 0.
    if (engine::SkeletonAnimation* body = boneSushi.get())
        body->PlayAnimation(animationsName[static_cast<std::size_t>(pinchCount - 1)], 1);
    presentation::AudioManager::Instance().PlayEffect("捏寿司");
    SushiCamera::Instance().BiggerAndSmaller();
    sushiState = SushiState::wait;
}

void Sushi::OnAnimationComplete() {
    // After the last pinch the state stays at wait, so later taps don't reach this portion.
    if (pinchCount >= pinchesNeeded()) {
        SushiManager::Instance().NextPhase();
        SushiController::Instance().PinchOver();
    } else {
        SushiController::Instance().WaitToPinch();
        sushiState = SushiState::waitToPinch;
    }
}

}  // namespace stations::pinching
