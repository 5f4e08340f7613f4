#pragma once
// The mixer scene "和面" as the bot plays it, by touch alone: drags the bowl onto the
// blender's jar, waits for the pouring and the lid, then presses the crank's knob and circles
// clockwise round the hub, two turns a gesture, until the blender has made its five turns.
#include "kit/bot/ScenePlayer.h"

namespace stations::mixer {

class MixerPlayer : public bot::ScenePlayer {
  public:
    static constexpr float kSecondsPerTurn = 1.0f;
    static constexpr float kTurnsPerGesture = 2.0f;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int drags_ = 0;
    int circles_ = 0;
};

}  // namespace stations::mixer
