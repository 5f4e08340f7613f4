/*
 * Plays the station one action per call, reading the scene afresh each time. The phase panel comes
 * first, then any ingredient source that can be found, then a pinch if a portion and the hands
 * both wait for one. Each of these ends the call, so a pinch is not tried while a source is there.
 * When nothing applies, a note tells which states are being waited on.
 */
#include "stations/sushi/pinching/PinchingPlayer.h"

#include <string>

#include "engine/Engine.h"
#include "stations/sushi/pinching/PinchingNames.h"
#include "stations/sushi/pinching/Sushi.h"
#include "stations/sushi/pinching/SushiController.h"

namespace stations::pinching {

namespace names = PinchingNames;

void PinchingPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    sourceTaps_ = pinches_ = 0;
}

void PinchingPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;

    // Looks for all the rice sources before any topping source and goes for the first one found.
    for (const char* prefix : {names::kRicePrefix, names::kToppingPrefix})
        for (int i = 1; i <= names::kMaxPieces; ++i) {
            const std::string name = prefix + std::to_string(i);
            if (engine::GameObject* source = act.Find(name)) {
                act.Note("taking the ingredient " + name);
                // The call ends here even when the tap was not made, and the next one tries again;
                // only a tap that was made is counted.
                if (act.TapSteady(*source)) ++sourceTaps_;
                return;
            }
        }

    auto& world = engine::Engine::Get().world();
    const auto* hands = world.FindFirstOfType<stations::pinching::SushiController>();
    bool portionReady = false;
    int portionState = -1;
    // One waiting portion is enough, whichever it is. The state kept for the note is that of the
    // last portion visited, so it may belong to another one.
    for (const stations::pinching::Sushi* portion :
         world.FindAllOfType<stations::pinching::Sushi>()) {
        portionState = static_cast<int>(portion->sushiState);
        portionReady = portionReady ||
                       portion->sushiState == stations::pinching::Sushi::SushiState::waitToPinch;
    }
    // Stays false while there is no SushiController, so the hands are not read through a null
    // pointer.
    const bool handsReady =
        hands && hands->sushiControllerState ==
                     stations::pinching::SushiController::SushiControllerState::waitToPinch;
    if (portionReady && handsReady) {
        // A release anywhere pinches; the board is where a child would tap.
        engine::GameObject* board = act.Find(names::kBoard);
        if (!board) {
            act.Note(std::string("ready to pinch, but there is no board (") + names::kBoard +
                     ") to tap");
            return;
        }
        act.Note("pinching (" + std::to_string(pinches_) + " pinches so far)");
        if (act.Tap(*board)) ++pinches_;
        return;
    }
    // A state of -1 means that no hands or no portion were found.
    act.Note("waiting for the portion and the hands (hands state " +
             std::to_string(hands ? static_cast<int>(hands->sushiControllerState) : -1) +
             ", portion state " + std::to_string(portionState) + ", " +
             std::to_string(sourceTaps_) + " ingredients taken, " + std::to_string(pinches_) +
             " pinches)");
}

}  // namespace stations::pinching
