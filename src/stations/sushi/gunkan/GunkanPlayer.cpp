/*
 * Chooses at most one station drag per call from the live state, or notes what it is waiting for.
 * Waiting slices go before the scoop, whose target follows toDest. The choice does not depend on
 * earlier drags, which are merely counted for the notes, so a drag that left the state unchanged
 * is tried again.
 */
#include "stations/sushi/gunkan/GunkanPlayer.h"

#include <string>

#include "stations/sushi/gunkan/Cucumber.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/Scoop.h"

namespace stations::gunkan {

namespace {

namespace g = gunkan;

}  // namespace

void GunkanPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    drags_ = 0;
}

void GunkanPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    const g::GunkanManager* manager = g::GunkanManager::Instance();
    if (!manager) {
        act.Note("waiting for the station to come up");
        return;
    }
    const std::string count = " (" + std::to_string(drags_) + " drags so far)";
    // sushiIndex counts from 0 and the object names from 1, so index 0 looks for piece 1 and tub
    // 1. After the last piece n is 4, a number beyond kPieces, and the player waits.
    const std::string n = std::to_string(manager->sushiIndex + 1);
    engine::GameObject* piece = act.Find(g::kPiecePrefix + n);
    if (!piece) {
        act.Note(std::string("waiting for piece ") + g::kPiecePrefix + n + count);
        return;
    }
    for (int i = 1; i <= g::kSlicesPerPiece; ++i) {
        const std::string name = g::kSlicePrefix + std::to_string(i);
        engine::GameObject* slice = act.Find(name);
        const auto* cucumber = slice ? slice->GetComponent<g::Cucumber>() : nullptr;
        if (!cucumber || cucumber->cucumberState != g::Cucumber::CucumberState::wait) continue;
        act.Note("dragging " + name + " onto " + piece->name() + count);
        // Only a drag reported as done is counted. The turn ends either way, so that the next
        // choice is made on fresh state.
        if (act.Drag(*slice, *piece)) ++drags_;
        return;
    }
    engine::GameObject* scoop = act.Find(g::kScoopName);
    const auto* state = scoop ? scoop->GetComponent<g::Scoop>() : nullptr;
    engine::GameObject* touch = state ? state->objTouch.get() : nullptr;
    if (!touch || state->scoopState != g::Scoop::ScoopState::wait) {
        // A scoop state of -1 in the note means that no Scoop was found.
        act.Note("waiting for the scoop, the slices or the piece's way to its box (scoop state " +
                 std::to_string(state ? static_cast<int>(state->scoopState) : -1) + ", toDest " +
                 std::to_string(manager->toDest) + ")" + count);
        return;
    }
    // toDest 1 and 3 send the scoop to the tub, 2 and 4 to the piece.
    const bool toTub = manager->toDest % 2 == 1;
    engine::GameObject* target = toTub ? act.Find(g::kTubPrefix + n) : piece;
    if (!target) {
        act.Note(std::string("the scoop must go to ") + g::kTubPrefix + n + ", which is not there" +
                 count);
        return;
    }
    act.Note("dragging the scoop onto " + target->name() + count);
    if (act.Drag(*touch, *target)) ++drags_;
}

}  // namespace stations::gunkan
