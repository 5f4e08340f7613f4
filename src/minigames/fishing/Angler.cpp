/*
 * Turns touch presses and releases into steps of one throw: wait, charge, shoot, then hookup, fail
 * or success as set by the fish and the rod. Each handler acts in one state only and ignores
 * touches in the others. The way back to wait is Init, which Fishing calls when the hook is home.
 */
#include "minigames/fishing/Angler.h"

#include "core/TouchProbe.h"
#include "engine/Log.h"
#include "minigames/fishing/Arrow.h"
#include "minigames/fishing/FishTips.h"
#include "minigames/fishing/Fishing.h"
#include "presentation/TipsFinger.h"

namespace minigames::fishing {

void Angler::Update() {
    if (core::TouchPressed()) {
        pressedHere_ = true;
        Press();
    }
    // Tested after the press, so a tap that begins and ends within one frame still gives both.
    if (pressedHere_ && core::TouchReleased()) {
        pressedHere_ = false;
        Release();
        // Runs after Release, which has moved a charge on to shoot; letting go of a throw is
        // therefore not taken for a reeling tap.
        Tapped();
    }
}

void Angler::Press() {
    if (FishTips::exists() && FishTips::Instance().firstRun) {
        engine::Log("这里播放语音开始吧");
        FishTips::Instance().CloseTips();
    }
    OnClickDown();
}

void Angler::OnClickDown() {
    if (anglerState != AnglerState::wait) return;
    if (Arrow::exists()) Arrow::Instance().OnCharge();
    if (presentation::TipsFinger::exists()) presentation::TipsFinger::Instance().Close();
    anglerState = AnglerState::charge;
}

void Angler::Release() {
    OnClickUp();
}

void Angler::OnClickUp() {
    if (anglerState != AnglerState::charge) return;
    if (Arrow::exists()) Arrow::Instance().OnShoot();
    anglerState = AnglerState::shoot;
}

void Angler::Tapped() {
    if (anglerState == AnglerState::hookup && Fishing::exists())
        Fishing::Instance().OnHookupClick();
}

void Angler::Init() {
    if (Arrow::exists()) Arrow::Instance().Init();
    if (Fishing::exists()) Fishing::Instance().Init();
    anglerState = AnglerState::wait;
}

}  // namespace minigames::fishing
