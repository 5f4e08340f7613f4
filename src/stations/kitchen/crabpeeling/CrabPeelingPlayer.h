#pragma once
// The crab peeling station "剥螃蟹": taps the first shell piece still on the crab, once per
// turn, until every piece is off; then waits for the station to end and taps go on the phase
// panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::crabpeeling {

class CrabPeelingPlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int taps_ = 0;
};

}  // namespace stations::crabpeeling
