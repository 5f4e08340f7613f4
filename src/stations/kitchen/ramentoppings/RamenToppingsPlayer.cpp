/*
 * Plays the station for the bot by taking at most one step per call of Play, chosen afresh from
 * the pieces' present states. The phase panel comes first, then toppings still waiting, then a
 * waiting shaker; when none of these applies it only notes that it is waiting. Nothing about
 * progress is remembered except the drag count, which serves the notes alone.
 */
#include "stations/kitchen/ramentoppings/RamenToppingsPlayer.h"

#include <string>

#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"
#include "stations/kitchen/ramentoppings/ToppingPiece.h"
#include "stations/kitchen/ramentoppings/ToppingShaker.h"

namespace stations::ramentoppings {

void RamenToppingsPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    drags_ = 0;
}

void RamenToppingsPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    for (const char* name : kToppingNames) {
        engine::GameObject* topping = act.Find(name);
        const auto* food = topping ? topping->GetComponent<ToppingPiece>() : nullptr;
        // Toppings being dragged, gliding or already placed are passed over, so the first one
        // still waiting is taken.
        if (!food || food->foodState != ToppingPiece::FoodState::wait) continue;
        engine::GameObject* shadow = act.Find(std::string(name) + kShadowSuffix);
        if (!shadow) {
            act.Note(std::string(name) + " waits, but its shadow is not in the bowl");
            return;
        }
        act.Note(std::string("dragging ") + name + " onto its shadow (" + std::to_string(drags_) +
                 " drags so far)");
        // Counts only drags that the bot reports as done; a refused one is tried again on a later
        // call, as the topping still waits.
        if (act.Drag(*topping, *shadow)) ++drags_;
        return;
    }
    engine::GameObject* bowl = act.Find(kBowlName);
    for (const char* name : {kScallionShakerName, kCornShakerName}) {
        engine::GameObject* shaker = act.Find(name);
        const auto* bottle = shaker ? shaker->GetComponent<ToppingShaker>() : nullptr;
        if (!bottle || bottle->bottleState != ToppingShaker::BottleState::wait || !bowl) continue;
        act.Note(std::string("dragging ") + name + " onto the bowl");
        if (act.Drag(*shaker, *bowl)) ++drags_;
        return;
    }
    act.Note("waiting for the toppings to settle and the shakers to sprinkle (" +
             std::to_string(drags_) + " drags)");
}

}  // namespace stations::ramentoppings
