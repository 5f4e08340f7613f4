#pragma once
// The title "寿司游戏入口": taps a customer walking past (at its touch area "objTouch"),
// then waits while it walks into the shop and the restaurant loads.
#include "kit/bot/ScenePlayer.h"

namespace bot {

class TitlePlayer : public ScenePlayer {
  public:
    // Only walkers this far inside the view's sides are tapped, so that they do not walk out of
    // reach.
    static constexpr float kMarginPixels = 240;

    void Play(BotActions& act) override;

  private:
    int taps_ = 0;
};

}  // namespace bot
