#pragma once
// The bot's player of the fishing game, as a child plays it: waits until the swinging aim points
// at a fish (leading it a little), holds just long enough for the throw to reach it, lets go,
// and taps quickly while a fish hangs on the hook. When the game is over it taps the result
// panel's return button (in an order, to go back and cook).
#include "kit/bot/ScenePlayer.h"

namespace minigames::fishing {

class FishingPlayer : public bot::ScenePlayer {
  public:
    // How close (degrees) the aim must be to the fish's direction before pressing.
    static constexpr float kAimToleranceDegrees = 4;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;
    [[nodiscard]] bool playsWhileClockStopped() const override { return true; }

  private:
    bool returned_ = false;
};

}  // namespace minigames::fishing
