#pragma once
// The roll scene "卷寿司" as the bot plays it, by touch alone:
// 1. picks the brush up and rubs it over the rice area of the sheet in rows close enough that
//    no part is missed, again with shifted rows while the rice has not come out whole;
// 2. drags a filling from the tray onto each free slot in turn (the slots show as soon as a
//    piece is taken; the bot aims at where they appear), waiting for each piece to settle;
// 3. drags the mat's handle up until the mat is rolled, then down until it is unrolled;
// then taps go on the phase panel.
#include "kit/bot/ScenePlayer.h"

namespace stations::roll {

class RollPlayer : public bot::ScenePlayer {
  public:
    static constexpr float kRubUnitsPerSecond = 9.0f;
    static constexpr float kRowSpacing = 0.7f;  // narrower than the painted stroke
    static constexpr float kRollUnitsPerSecond = 6.0f;

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

  private:
    void Rub(bot::BotActions& act);
    void LayFilling(bot::BotActions& act);
    void DragHandle(bot::BotActions& act, bool up);

    int rubs_ = 0;
    int pieces_ = 0;
};

}  // namespace stations::roll
