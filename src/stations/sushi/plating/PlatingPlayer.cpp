/*
 * Plays the plating station by looking at the scene afresh on each call and making at most one
 * drag. Pieces come first, and decorations are looked at only when no piece is in the wait state.
 * Nothing remembers what was already dragged: the sushiState of each object decides, so one that
 * fell back to wait is picked up again. The count in drags_ serves the notes alone.
 */
#include "stations/sushi/plating/PlatingPlayer.h"

#include <string>

#include "stations/sushi/plating/PlatingNames.h"
#include "stations/sushi/plating/SushiAttribute.h"
#include "stations/sushi/plating/SushiDecorationAttribute.h"

namespace stations::plating {

namespace names = PlatingNames;

void PlatingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    drags_ = 0;
}

void PlatingPlayer::Play(bot::BotActions& act) {
    // While the phase panel is being handled, nothing on the plate is touched.
    if (PlayPhasePanel(act)) return;

    engine::GameObject* freePlace = nullptr;
    // Stops at the first place found, so the numbers of piece and place need not match.
    for (int i = 1; i <= names::kPieces && !freePlace; ++i) freePlace = act.Find(names::Place(i));
    for (int i = 1; i <= names::kPieces; ++i) {
        const std::string name = names::Piece(i);
        engine::GameObject* piece = act.Find(name);
        const auto* attribute =
            piece ? piece->GetComponent<stations::plating::SushiAttribute>() : nullptr;
        // Things in the finger, gliding or settled are passed over, as is an object that was not
        // found.
        if (!attribute ||
            attribute->sushiState != stations::plating::SushiAttribute::SushiState::wait)
            continue;
        if (!freePlace) {
            act.Note(name + " waits to be placed, but no place (" + names::kPlacePrefix +
                     ") is free");
            return;
        }
        act.Note("dragging " + name + " onto " + freePlace->name() + " (" + std::to_string(drags_) +
                 " drags so far)");
        // Counted only when Drag reports true; otherwise the piece is still waiting and a later
        // call tries again.
        if (act.Drag(*piece, *freePlace)) ++drags_;
        return;
    }
    // Unlike the pieces, each decoration has one fixed partner, so the place is looked up by name.
    for (const auto& [name, placeName] : names::kDecorationPlaces) {
        engine::GameObject* decoration = act.Find(name);
        const auto* attribute =
            decoration ? decoration->GetComponent<stations::plating::SushiDecorationAttribute>()
                       : nullptr;
        if (!attribute ||
            attribute->sushiState != stations::plating::SushiDecorationAttribute::SushiState::wait)
            continue;
        engine::GameObject* place = act.Find(placeName);
        if (!place) {
            act.Note(std::string(name) + " waits to be placed, but its place " + placeName +
                     " is not there");
            return;
        }
        act.Note(std::string("dragging ") + name + " onto " + placeName + " (" +
                 std::to_string(drags_) + " drags so far)");
        if (act.Drag(*decoration, *place)) ++drags_;
        return;
    }
    // Nothing is left in wait, though a last glide may still be running.
    act.Note("waiting for the pieces to settle and the station to finish (" +
             std::to_string(drags_) + " drags)");
}

}  // namespace stations::plating
