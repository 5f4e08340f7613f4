#pragma once
// The ramen toppings station "拉面配料": drags each topping that still waits onto its shadow
// (its name + "阴影"), then each shaker as it shows onto the bowl, and waits while it
// sprinkles. When the station is done it taps go on the phase panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::ramentoppings {

class RamenToppingsPlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int drags_ = 0;
};

}  // namespace stations::ramentoppings
