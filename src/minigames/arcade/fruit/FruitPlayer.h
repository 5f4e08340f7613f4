#pragma once
// The bot's player of the fruit game: holds the cannon and slides it round the rim to face the
// fruit nearest the rim, as a child follows the fruit with a finger.
#include "kit/bot/ScenePlayer.h"

namespace minigames::fruit {

class FruitPlayer : public bot::ScenePlayer {
  public:
    void Play(bot::BotActions& act) override;
    [[nodiscard]] bool playsWhileClockStopped() const override { return true; }
};

}  // namespace minigames::fruit
