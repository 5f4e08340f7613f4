/*
 * Plays by the finger hint instead of measuring the strand, so it follows the same cue as a
 * person.
 */
#include "stations/kitchen/noodlemachine/NoodleMachinePlayer.h"

#include <string>

#include "presentation/TipsFinger.h"
#include "stations/kitchen/noodlemachine/NoodleMachineNames.h"

namespace stations::noodlemachine {

void NoodleMachinePlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    cuts_ = 0;
}

void NoodleMachinePlayer::Play(bot::BotActions& act) {
    // The phase panel goes first; a frame it uses makes no cut.
    if (PlayPhasePanel(act)) return;
    // exists() is asked first, so Instance() is called only when there is a finger.
    const bool hinted =
        presentation::TipsFinger::exists() && presentation::TipsFinger::Instance().isShown();
    engine::GameObject* outlet = act.Find(kOutletName);
    if (!hinted || !outlet) {
        act.Note("waiting for the strand to grow long enough (" + std::to_string(cuts_) +
                 " cuts so far)");
        return;
    }
    act.Note("tapping the outlet to cut the strand (" + std::to_string(cuts_) + " cuts so far)");
    // Only successful taps count, and the count serves the notes alone.
    if (act.Tap(*outlet)) ++cuts_;
}

}  // namespace stations::noodlemachine
