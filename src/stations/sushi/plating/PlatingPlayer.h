#pragma once
// The plating station "寿司摆盘": drags each plate piece ("寿司1" .. "寿司3") onto a free
// place ("寿司位1" .. "寿司位3") and each decoration ("柠檬", "叶子") onto its own place
// ("柠檬位", "叶子位"); a piece that jumped back is dragged again. When the station is done
// it taps go on the phase panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::plating {

class PlatingPlayer : public bot::ScenePlayer {
  public:
    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    int drags_ = 0;
};

}  // namespace stations::plating
