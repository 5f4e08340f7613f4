/*
 * Turns touch presses and releases into the throw cycle: a press in wait charges the arrow, the
 * release shoots it. The hookup, fail and success states are set from outside through the small
 * setters, and Init resets arrow and rod and returns to wait.
 */
#include "minigames/fishing/PlayerController.h"

#include "core/TouchProbe.h"
#include "engine/Log.h"
#include "minigames/fishing/Arrow.h"
#include "minigames/fishing/FishTips.h"
#include "minigames/fishing/Fishing.h"
#include "presentation/TipsFinger.h"

namespace minigames::fishing {

void PlayerController::Update() {
    if (core::TouchPressed()) {
        pressedHere_ = true;
        Press();
    }
    // A release counts only after a press seen here. Both handlers run, but each checks the state:
    // Release acts in charge, Tapped in hookup.
    if (pressedHere_ && core::TouchReleased()) {
        pressedHere_ = false;
        Release();
        Tapped();
    }
}

void PlayerController::Press() {
    // The press that closes the tutorial also goes on to start a charge.
    if (FishTips::exists() && FishTips::Instance().firstRun) {
        engine::Log("这里播放语音开始吧");
        FishTips::Instance().CloseTips();
    }
    OnClickDown();
}

void PlayerController::OnClickDown() {
    if (playerState != PlayerState::wait) return;
    if (Arrow::exists()) Arrow::Instance().OnCharge();
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
    playerState = PlayerState::charge;
}

void PlayerController::Release() {
    OnClickUp();
}

void PlayerController::OnClickUp() {
    if (playerState != PlayerState::charge) return;
    if (Arrow::exists()) Arrow::Instance().OnShoot();
    playerState = PlayerState::shoot;
}

void PlayerController::Tapped() {
    if (playerState == PlayerState::hookup && Fishing::exists())
        Fishing::Instance().OnHookupClick();
}

void PlayerController::Init() {
    if (Arrow::exists()) Arrow::Instance().Init();
    if (Fishing::exists()) Fishing::Instance().Init();
    playerState = PlayerState::wait;
}

}  // namespace minigames::fishing
