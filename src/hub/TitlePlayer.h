#pragma once
// The title "寿司游戏入口". For an order: taps a customer walking past (at its touch area
// "objTouch"), then waits while it walks into the shop and the restaurant loads. For a
// mini-game: taps its entrance, a button of the mini-game menu ("MiniGameMenu_" + scene) or an
// icon of the mini-game row ("SmallGameIcon_" + scene), opening the row with the mini-game
// button first when the icon is hidden.
#include <string>

#include "kit/bot/ScenePlayer.h"

namespace hub {

class TitlePlayer : public bot::ScenePlayer {
  public:
    // Only walkers this far inside the view's sides are tapped, so that they do not walk out of
    // reach.
    static constexpr float kMarginPixels = 240;

    // `goal`: what the bot came to play; a scene with an entrance on the title is entered
    // there, anything else is an order.
    explicit TitlePlayer(std::string goal = {}) : goal_(std::move(goal)) {}

    void Play(bot::BotActions& act) override;

  private:
    // False when the goal has no entrance here.
    bool PlayEntrance(bot::BotActions& act);
    void PlayWalker(bot::BotActions& act);

    std::string goal_;
    int taps_ = 0;
    bool entered_ = false;
};

}  // namespace hub
