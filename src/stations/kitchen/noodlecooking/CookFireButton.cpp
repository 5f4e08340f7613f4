/*
 * Turns a press on the button into one heat step on CookHandler, answered by a click and a short
 * punch of its scale. Start must run first, as it stores the scale each punch begins from.
 */
#include "stations/kitchen/noodlecooking/CookFireButton.h"

#include "core/TouchProbe.h"
#include "engine/GameObject.h"
#include "presentation/AudioManager.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/CookShow.h"

namespace stations::noodlecooking {

namespace {
constexpr float kPunchScale = 0.15f;
constexpr float kPunchSeconds = 0.2f;
}  // namespace

void CookFireButton::Start() {
    restScale_ = transform().localScale;
}

void CookFireButton::Update() {
    if (core::PressedObject() != &gameObject() || CookShow::Instance().IsCooked()) return;
    switch (cookFireButtonType) {
        case CookFireButtonType::add:
            CookHandler::Instance().AddFire();
            break;
        case CookFireButtonType::reduce:
            CookHandler::Instance().ReduceFire();
            break;
        // An unset button leaves here, so it gives no sound or punch either.
        case CookFireButtonType::none:
            return;
    }
    // A child sees and hears that the tap counted.
    presentation::AudioManager::Instance().PlayEffect("点击");
    // A second tap within 0.2 seconds finds the button still swollen; stopping the old punch and
    // restoring the scale keeps taps from adding up.
    punch_.Kill();
    transform().localScale = restScale_;
    punch_ = engine::Tween::PunchScale(gameObject(), {kPunchScale, kPunchScale, 0}, kPunchSeconds);
}

}  // namespace stations::noodlecooking
