#pragma once
// The pinching station "捏寿司": taps the ingredient source of the current step ("米饭1" ..
// for the rice, "配料1" .. for the topping; PinchingNames.h) once the camera has stopped
// zooming onto it, then, once the portion has reached the board and the right hand is in
// place, taps the board ("案板") once per pinch, each after the pressing animation has
// played. When the station is done it taps go on the phase panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::pinching {

class PinchingPlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int sourceTaps_ = 0;
    int pinches_ = 0;
};

}  // namespace stations::pinching
