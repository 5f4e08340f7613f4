/*
 * Plays the station by checking on each call what is still waiting and making at most one drag. It
 * keeps no plan of its own: the order, toppings before shakers, follows from the two loops, and
 * progress is read from the state of the pieces. The one thing it remembers is a drag count for
 * its notes.
 */
#include "stations/kitchen/ramentoppings/RamenToppingsPlayer.h"

#include <string>

#include "stations/kitchen/ramentoppings/JigsawPuzzle_Bottle.h"
#include "stations/kitchen/ramentoppings/JigsawPuzzle_Food.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"

namespace stations::ramentoppings {

void RamenToppingsPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    drags_ = 0;
}

void RamenToppingsPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    for (const char* name : kToppingNames) {
        engine::GameObject* topping = act.Find(name);
        const auto* food = topping ? topping->GetComponent<JigsawPuzzle_Food>() : nullptr;
        // Toppings gliding or already placed are passed over, so a later call takes the next one.
        if (!food || food->foodState != JigsawPuzzle_Food::FoodState::wait) continue;
        engine::GameObject* shadow = act.Find(std::string(name) + kShadowSuffix);
        if (!shadow) {
            act.Note(std::string(name) + " waits, but its shadow is not in the bowl");
            return;
        }
        act.Note(std::string("dragging ") + name + " onto its shadow (" + std::to_string(drags_) +
                 " drags so far)");
        if (act.Drag(*topping, *shadow)) ++drags_;
        return;
    }
    engine::GameObject* bowl = act.Find(kBowlName);
    for (const char* name : {kScallionShakerName, kCornShakerName}) {
        engine::GameObject* shaker = act.Find(name);
        const auto* bottle = shaker ? shaker->GetComponent<JigsawPuzzle_Bottle>() : nullptr;
        // A shaker that is not found or has already landed is skipped; without a bowl the call
        // ends in the note below.
        if (!bottle || bottle->bottleState != JigsawPuzzle_Bottle::BottleState::wait || !bowl)
            continue;
        act.Note(std::string("dragging ") + name + " onto the bowl");
        if (act.Drag(*shaker, *bowl)) ++drags_;
        return;
    }
    act.Note("waiting for the toppings to settle and the shakers to sprinkle (" +
             std::to_string(drags_) + " drags)");
}

}  // namespace stations::ramentoppings
