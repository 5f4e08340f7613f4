#pragma once
// The wrapping station "包海苔": for the piece being wrapped, once it waits for a sweep, presses
// on the side due just above the ball's middle and sweeps down round the ball, past the point
// where the fold shuts; left first, then right. When the station is done it taps go on the
// phase panel.
#include <vector>

#include "engine/Math.h"
#include "kit/bot/ScenePlayer.h"

namespace stations::wrapping {

class WrappingPlayer : public bot::ScenePlayer {
  public:
    // The sweep, as touch angles round the ball (see WrapSushi): from a little above the
    // middle of the side to well below it.
    static constexpr float kFromDegrees = -35;
    static constexpr float kToDegrees = 80;
    static constexpr int kPathPoints = 24;
    static constexpr float kSweepSeconds = 0.9f;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

    // The sweep path round `ball` (world units) on the left or the right side.
    [[nodiscard]] static std::vector<engine::Vec2> SweepPath(engine::Vec2 ball, bool left);

  private:
    int sweeps_ = 0;
};

}  // namespace stations::wrapping
