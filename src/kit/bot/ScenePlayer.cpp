#include "kit/bot/ScenePlayer.h"

namespace bot {

bool ScenePlayer::PlayPhasePanel(BotActions& act) {
    engine::GameObject* go = act.Find("objGo");
    if (!go) return false;
    if (goTapped_) {
        act.Note("waiting for the phase panel to load the next scene");
    } else {
        act.Note("tapping go (objGo) on the phase panel");
        goTapped_ = act.TapSteady(*go);
    }
    return true;
}

}  // namespace bot
