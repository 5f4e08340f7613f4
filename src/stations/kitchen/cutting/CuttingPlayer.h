#pragma once
// The bot's player of the cutting station "切菜": whenever the food on the board waits for a
// grab, it presses the phase's grab object (the knife, or the food when peeling) where a child
// would, and strokes along the phase's direction far enough to finish the phase: up and down
// (or left and right) within the knife's range, one long stroke for one-way phases, up and
// down beside the knife for a turning cut. When the station is done it taps go on the phase
// panel.
#include <vector>

#include "engine/Math.h"
#include "kit/bot/ScenePlayer.h"
#include "stations/kitchen/cutting/CutPhaseData.h"

namespace stations::cutting {

class CuttingPlayer : public bot::ScenePlayer {
  public:
    // A stroke goes this fast and no leg is quicker than kMinLegSeconds.
    static constexpr float kStrokeUnitsPerSecond = 5.0f;
    static constexpr float kMinLegSeconds = 0.3f;
    // The stroke goes a little further than the phase still needs: its first frame adds
    // nothing.
    static constexpr float kExtraTravel = 0.4f;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

    // The finger's path (world points after the press at `press`) that takes the knife
    // standing at `tool` through `travel` world units of counted stroke in `phase`, whose
    // home point is `home`.
    [[nodiscard]] static std::vector<engine::Vec2> StrokePath(const CutPhaseData& phase,
                                                              engine::Vec2 press, engine::Vec2 tool,
                                                              engine::Vec2 home, float travel);

  private:
    int strokes_ = 0;
};

}  // namespace stations::cutting
