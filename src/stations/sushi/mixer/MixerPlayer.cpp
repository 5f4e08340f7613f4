/*
 * Chooses one action per call of Play from what the scene shows at that moment. The phase panel
 * goes first, then the blender's state decides: while it mixes the crank is circled, while blender
 * and bowl are both idle the bowl is dragged, and otherwise only a waiting note is left. The two
 * counters feed the notes and steer nothing.
 */
#include "stations/sushi/mixer/MixerPlayer.h"

#include <string>

#include "stations/sushi/mixer/Mincer.h"
#include "stations/sushi/mixer/MincerBow.h"
#include "stations/sushi/mixer/MixerNames.h"

namespace stations::mixer {

void MixerPlayer::Begin(bot::BotActions& act) {
    bot::ScenePlayer::Begin(act);
    drags_ = circles_ = 0;
}

void MixerPlayer::Play(bot::BotActions& act) {
    if (PlayPhasePanel(act)) return;
    engine::GameObject* blender = act.Find(mixer::kBlender);
    const Mincer* mincer = blender ? blender->GetComponent<Mincer>() : nullptr;
    if (!mincer) {
        act.Note("waiting for the blender to appear");
        return;
    }
    // Tested before the bowl is looked up, so turning goes on whether or not the bowl can still be
    // found.
    if (mincer->mincerState == Mincer::MincerState::mixing) {
        engine::GameObject* knob = act.Find(mixer::kCrankKnob);
        engine::GameObject* hub = act.Find(mixer::kCrankHub);
        if (!knob || !hub) {
            act.Note("mixing, but the crank's knob or hub is not there");
            return;
        }
        act.Note("turning the crank clockwise (" + std::to_string(mincer->turnsMade()) +
                 " turns made, " + std::to_string(circles_) + " circles so far)");
        // Two circles of two turns make four, so the fifth turn takes a third circle.
        if (act.Circle(*knob, hub->transform().position().xy(), kTurnsPerGesture, true,
                       kSecondsPerTurn))
            ++circles_;
        return;
    }
    engine::GameObject* bowl = act.Find(mixer::kBowl);
    const MincerBow* bow = bowl ? bowl->GetComponent<MincerBow>() : nullptr;
    // Both must be idle, so the bowl is not dragged again once either has moved on.
    if (bow && bow->bowState == MincerBow::BowState::idle &&
        mincer->mincerState == Mincer::MincerState::idle) {
        act.Note("dragging the bowl onto the blender (" + std::to_string(drags_) +
                 " drags so far)");
        if (act.Drag(*bowl, *blender)) ++drags_;
        return;
    }
    act.Note("waiting for the bowl to pour and the lid to close, or for the scene to end");
}

}  // namespace stations::mixer
