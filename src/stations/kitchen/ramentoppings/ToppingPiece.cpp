/*
 * Carries a topping from press to place as a small state machine. Update handles the press, the
 * drag and the glide, while the trigger callback makes the one step out of a drag that leads into
 * the bowl. A release without that contact leads back to waiting, so a topping can be tried any
 * number of times.
 */
#include "stations/kitchen/ramentoppings/ToppingPiece.h"

#include "core/TouchProbe.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"
#include "stations/kitchen/ramentoppings/RamenToppingsManager.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"

namespace stations::ramentoppings {

void ToppingPiece::Update() {
    switch (foodState) {
        case FoodState::wait:
            UpdateWait();
            break;
        case FoodState::matching:
            UpdateMatching();
            break;
        case FoodState::moveToDest:
            UpdateMoveToDest();
            break;
        case FoodState::matched:
        case FoodState::disable:
            break;
    }
}

void ToppingPiece::UpdateWait() {
    if (core::PressedObject() != &gameObject()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    defaultPos = transform().position();
    foodState = FoodState::matching;
}

void ToppingPiece::UpdateMatching() {
    const engine::Vec2 at = core::TouchWorldPoint();
    transform().SetPosition({at.x, at.y, 0});
    if (RamenToppingsManager* manager = RamenToppingsManager::Instance())
        manager->RaiseToTop(gameObject());
    if (core::TouchHeld()) return;
    // One jump, not a glide, and never longer than `step`. Released 7 units from its start the
    // topping is fully back; released 14 units away it stops 4 short, and the next press records
    // that spot as the new start.
    const engine::Vec3 back = engine::MoveTowards(transform().position(), defaultPos, step);
    transform().SetPosition(back);
    foodState = FoodState::wait;
}

// Counts only during a drag, and only for the matching tag: "鸡蛋" accepts "鸡蛋阴影" and no other.
// Leaving the matching state at the end keeps a topping from being counted twice.
void ToppingPiece::OnTriggerEnter2D(engine::Collider2D& other) {
    if (foodState != FoodState::matching) return;
    if (!other.CompareTag(gameObject().tag() + kShadowSuffix)) return;
    objDest = &other.gameObject();
    other.gameObject().SetActive(false);
    if (engine::Animator* a = animator.get()) a->SetBool(kFinishParameter, true);
    // Counted on contact, before the glide has ended.
    if (RamenToppingsManager* manager = RamenToppingsManager::Instance()) ++manager->matchedNum;
    foodState = FoodState::moveToDest;
}

void ToppingPiece::UpdateMoveToDest() {
    engine::GameObject* shadow = objDest.get();
    if (!shadow) return;
    // The hidden shadow still gives the target position. At 6 units a second, a gap of 1.2 units
    // closes in about 0.2 s.
    if (!engine::StepToward(transform(), shadow->transform().position().xy(), kGlideSpeed)) return;
    presentation::AudioManager::Instance().PlayEffect("摆1");
    foodState = FoodState::matched;
}

}  // namespace stations::ramentoppings
