#pragma once
// The gunkan station "军舰寿司": while the scoop waits, drags it by its touch part ("objTouch")
// into the current tub ("酱料N") or onto the current piece ("军舰N"), as the piece needs it
// next; then drags each slice ("青瓜1", "青瓜2") onto the piece; then waits for the piece to
// reach its box and the next one to come up. When the station is done it taps go on the
// phase panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::gunkan {

class GunkanPlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int drags_ = 0;
};

}  // namespace stations::gunkan
