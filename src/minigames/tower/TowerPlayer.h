#pragma once
// The bot's player of the tower game: chooses the highest open level, steps through the
// tutorial cards, and climbs by tapping, as a child watches the tower: it taps while the runner
// stands on a floor and the spot it will land on above is solid (not a hole, not gone), and
// waits otherwise (on a bridge's deck it runs on to the next tower).
#include "kit/bot/ScenePlayer.h"

#include <optional>

#include "engine/Math.h"

namespace minigames::tower {

class TowerPlayer : public bot::ScenePlayer {
  public:
    // A result panel's buttons stand this far apart once it has slid in (they end 400 apart).
    static constexpr float kApartPixels = 300;

    void Play(bot::BotActions& act) override;
    // The return button of the win or the loss panel, whichever slid in.
    void Leave(bot::BotActions& act) override;

    // Where a runner at `x` moving at `speed` is after `seconds` between walls at
    // `left`..`right` (turning at them).
    [[nodiscard]] static float Travel(float x, float speed, float seconds, float left, float right);
};

}  // namespace minigames::tower
