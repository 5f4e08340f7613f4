/*
 * Decides each frame which fire button would help, and points the finger at it once the need has
 * lasted long enough. NeededButton reads the cooking state and the marker's speed, Update runs the
 * two timers, and Point touches the finger only when the target changes.
 */
#include "stations/kitchen/noodlecooking/HeatHint.h"

#include "engine/Engine.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/CookShow.h"

namespace stations::noodlecooking {

engine::GameObject* HeatHint::NeededButton() const {
    using State = CookShow::CookShowState;
    const State state = CookShow::Instance().cookShowState;
    if (state != State::add && state != State::wait) return nullptr;
    const CookHandler& handler = CookHandler::Instance();
    engine::GameObject* marker = objMarker.get();
    engine::GameObject* zone = objZone.get();
    if (handler.IsOnFire || !marker || !zone) return nullptr;
    // A positive gap means the zone lies to the right. From equal fire speeds one tap towards it
    // gives 0.17, above the limit of 0.085, so the hint ends; a marker standing still keeps it.
    const float gap = zone->transform().position().x - marker->transform().position().x;
    const float speed = handler.fireAddSpeed - handler.fireReduceSpeed;
    // On its way to the zone (at least half a tap's speed: sums of taps are not exact).
    if ((gap > 0 ? speed : -speed) > CookHandler::kFireStep / 2) return nullptr;
    return gap > 0 ? objAdd.get() : objReduce.get();
}

void HeatHint::Update() {
    engine::GameObject* button = NeededButton();
    const float dt = engine::Engine::Get().clock().deltaTime();
    offSeconds_ = button ? offSeconds_ + dt : 0;
    Point(offSeconds_ >= kShowAfterSeconds ? button : nullptr);
    if (!pointed_.get()) {
        voiceClock_ = 0;
        return;
    }
    voiceClock_ += dt;
    if (voiceClock_ < kVoiceAfterSeconds) return;
    // Restarts at 4 - 8 = -4, so the next reminder comes 8 seconds later, not 4.
    voiceClock_ = kVoiceAfterSeconds - kVoiceRepeatSeconds;
    presentation::VoiceManager::Instance().PlayVoices(std::string(CookShow::kHeatVoice));
}

void HeatHint::Point(engine::GameObject* button) {
    // Without this the finger would be shown or closed anew every frame.
    if (button == pointed_.get()) return;
    presentation::TipsFinger& finger = presentation::TipsFinger::Create();
    pointed_ = button ? engine::ObjectHandle(button) : engine::ObjectHandle{};
    if (!button) {
        finger.Close();
        return;
    }
    finger.Show(button->transform().position().xy() + kFingerOffset);
}

}  // namespace stations::noodlecooking
