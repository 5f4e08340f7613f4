#pragma once
// The noodle machine station "压面条": waits until the tapping finger shows at the outlet
// (the strand is long enough), then taps the outlet, once per strand. When the station is
// done it taps go on the phase panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::noodlemachine {

class NoodleMachinePlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int cuts_ = 0;
};

}  // namespace stations::noodlemachine
