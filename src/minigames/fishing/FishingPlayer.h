#pragma once
// The bot's player of the fishing game, as a child plays it: waits until the swinging aim points
// near a fish (leading it a little), holds just long enough for the throw to reach it, lets go,
// and taps quickly while a fish hangs on the hook. When the game is over it taps the result
// panel's return button (in an order, to go back and cook). Every fish it sees reeled out of
// the water goes into the ledger by kind.
#include <string>

#include "kit/bot/ScenePlayer.h"

namespace minigames::fishing {

class FishingPlayer : public bot::ScenePlayer {
  public:
    // How close (world units) a throw along the aim must land to the fish before pressing,
    // at least; a rod that hooks fish near its landing point allows more.
    static constexpr float kAimToleranceWorldUnits = 0.3f;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;
    void Leave(bot::BotActions& act) override;
    [[nodiscard]] bool playsWhileClockStopped() const override { return true; }
    // The landed count on the screen went up: the fish last seen on the hook (there is one
    // hook) came out. Notes the fish on the hook now.
    void Watch(bot::Ledger& ledger) override;

  private:
    bool returned_ = false;
    int landedSeen_ = 0;
    std::string hookedKind_;
};

}  // namespace minigames::fishing
