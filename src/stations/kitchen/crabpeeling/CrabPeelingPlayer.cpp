/*
 * Looks the pieces up by name afresh on every turn, so each piece's finished flag decides the next
 * tap; taps_ only feeds the notes.
 */
#include "stations/kitchen/crabpeeling/CrabPeelingPlayer.h"

#include <string>

#include "stations/kitchen/crabpeeling/Crab.h"
#include "stations/kitchen/crabpeeling/CrabPeelingNames.h"

namespace stations::crabpeeling {

void CrabPeelingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    taps_ = 0;
}

void CrabPeelingPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    for (int i = 1; i <= kPieces; ++i) {
        engine::GameObject* piece = act.Find(kPiecePrefix + std::to_string(i));
        const Crab* crab = piece ? piece->GetComponent<Crab>() : nullptr;
        // A piece that is missing or has no Crab is passed over like a peeled one, so it cannot
        // hold up the rest.
        if (!crab || crab->finished) continue;
        act.Note("peeling " + piece->name() + " (" + std::to_string(taps_) + " taps so far)");
        if (act.Tap(*piece)) ++taps_;
        return;
    }
    act.Note("every piece is off; waiting for the station to end (" + std::to_string(taps_) +
             " taps)");
}

}  // namespace stations::crabpeeling
