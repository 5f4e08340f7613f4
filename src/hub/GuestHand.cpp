#include "hub/GuestHand.h"

#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "hub/CustomerAnimation.h"
#include "hub/MiniGameClickMe.h"
#include "hub/StartSushi.h"
#include "kit/StuckHand.h"

namespace hub {

namespace {

bool Pointable(const CustomerAnimation& walker) {
    return walker.customerState == CustomerAnimation::CustomerState::walk &&
           std::fabs(walker.transform().position().x) < GuestHand::kInViewX;
}

}  // namespace

void GuestHand::Start() {
    kit::StuckHand::Create();
}

CustomerAnimation* GuestHand::target() const {
    engine::GameObject* object = target_.get();
    return object ? object->GetComponent<CustomerAnimation>() : nullptr;
}

CustomerAnimation* GuestHand::PickTarget() const {
    if (CustomerAnimation* current = target(); current && Pointable(*current)) return current;
    CustomerAnimation* best = nullptr;
    for (CustomerAnimation* walker :
         engine::Engine::Get().world().FindAllOfType<CustomerAnimation>()) {
        if (!Pointable(*walker)) continue;
        if (!best ||
            std::fabs(walker->transform().position().x) < std::fabs(best->transform().position().x))
            best = walker;
    }
    return best;
}

void GuestHand::Update() {
    kit::StuckHand* hand = kit::StuckHand::Find();
    if (!hand) return;
    // A press that found no guest counts as a miss one frame later, once the walkers have
    // had their say: a finger landing just behind a walking guest still picks it.
    const bool missed = missPending_;
    missPending_ = false;
    const StartSushi* title = StartSushi::Instance();
    const bool otherHint =
        engine::Engine::Get().world().FindFirstOfType<MiniGameClickMe>() != nullptr;
    CustomerAnimation* walker =
        (!title || title->hasCustomer || otherHint) ? nullptr : PickTarget();
    target_ = walker ? engine::ObjectHandle(&walker->gameObject()) : engine::ObjectHandle();
    if (!walker) {
        hand->ExpectNothing();
        return;
    }
    hand->ExpectTap(walker->transform().position().xy() + engine::Vec2{0, kFingertipHeight});
    if (missed) hand->Mistake();
    // A tap on the street or the shop: show which guest to tap. A tap on a button is no
    // miss (the probe leaves out what a widget took).
    if (core::TouchPressed()) {
        const engine::GameObject* pressed = core::PressedObject();
        const bool onGuest =
            pressed && pressed->parent() && pressed->parent()->GetComponent<CustomerAnimation>();
        missPending_ = !onGuest;
    }
}

}  // namespace hub
