/*
 * Looks up the agree button afresh on each call until TapSteady reports success, then remembers
 * that and only notes that it waits.
 */
#include "hub/AgreementPlayer.h"

namespace hub {

void AgreementPlayer::Play(bot::BotActions& act) {
    if (tapped_) {
        act.Note("agreed; waiting for the title");
        return;
    }
    engine::GameObject* agree = act.Find("btnAgree");
    if (!agree) {
        act.Note("waiting for the agreement's agree button (btnAgree)");
        return;
    }
    act.Note("agreeing on the agreement screen");
    if (act.TapSteady(*agree)) tapped_ = true;
}

}  // namespace hub
