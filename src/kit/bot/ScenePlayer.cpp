/*
 * Handles the panels that close a round or a phase, called turn after turn until TapSteady accepts
 * the button.
 */
#include "kit/bot/ScenePlayer.h"

namespace bot {

void ScenePlayer::Leave(BotActions& act) {
    if (engine::GameObject* back = act.Find("objBack")) {
        act.Note("the round is over: tapping return (objBack) on the result panel");
        act.TapSteady(*back);
    } else {
        act.Note("the round is over: waiting for the result panel's return button (objBack)");
    }
}

bool ScenePlayer::PlayPhasePanel(BotActions& act) {
    engine::GameObject* go = act.Find("objGo");
    if (!go) return false;
    if (goTapped_) {
        act.Note("waiting for the phase panel to load the next scene");
    } else {
        act.Note("tapping go (objGo) on the phase panel");
        // Stays false while the button still moves, so the next turn tries again.
        goTapped_ = act.TapSteady(*go);
    }
    return true;
}

}  // namespace bot
