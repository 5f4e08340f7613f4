#include "stations/sushi/pinching/Sushi.h"

#include "engine/Engine.h"
#include "presentation/AudioManager.h"
#include "presentation/TipsFinger.h"
#include "stations/sushi/pinching/SushiCamera.h"
#include "stations/sushi/pinching/SushiController.h"
#include "stations/sushi/pinching/SushiManager.h"
#include "stations/sushi/pinching/TouchHit.h"

namespace stations {

void Sushi::Start() {
    Listen();
}

void Sushi::Listen() {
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
    const engine::Vec3 p = t.position();
    const engine::Vec3 dest{destPos, 0};
    if (engine::Vec2::Distance(p.xy(), destPos) <= kArriveDistance) {
        t.SetPosition(dest);
        SushiController::Instance().Ready();
        presentation::TipsFinger::Create().Show(destPos + kFingerOffset);
        sushiState = SushiState::waitToPinch;
        return;
    }
    const float dt = engine::Engine::Get().clock().deltaTime();
    t.SetPosition(engine::MoveTowards({p.x, p.y, 0}, dest, moveSpeed * dt));
}

void Sushi::UpdateWaitToPinch() {
    if (TouchReleased()) Pinch();
}

void Sushi::Pinch() {
    if (pinchCount >= pinchesNeeded()) return;
    if (!SushiController::Instance().Pinch(*this)) return;
    ++pinchCount;
    if (engine::SkeletonAnimation* body = boneSushi.get())
        body->PlayAnimation(animationsName[static_cast<std::size_t>(pinchCount - 1)], 1);
    presentation::AudioManager::Instance().PlayEffect("捏寿司");
    SushiCamera::Instance().BiggerAndSmaller();
    sushiState = SushiState::wait;
}

void Sushi::OnAnimationComplete() {
    if (pinchCount >= pinchesNeeded()) {
        SushiManager::Instance().NextPhase();
        SushiController::Instance().PinchOver();
    } else {
        SushiController::Instance().WaitToPinch();
        sushiState = SushiState::waitToPinch;
    }
}

}  // namespace stations
