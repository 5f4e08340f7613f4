#pragma once
// The part of the bot that plays one scene. The director calls Play() whenever it is the
// bot's turn: the scene is shown, the finger is free and the short pause after the last
// touch is over. Play() looks at the scene as it stands, starts at most one touch through
// the actions, or waits; either way it notes what it is doing.
#include <string>

#include "kit/bot/BotActions.h"

namespace bot {

class ScenePlayer {
  public:
    virtual ~ScenePlayer() = default;
    // The scene has just been entered.
    virtual void Begin(BotActions& /*act*/) { goTapped_ = false; }
    virtual void Play(BotActions& act) = 0;
    // True for scenes that stand still on purpose until touched (the clock at 0 while no
    // finger is down): the bot plays them although the game clock is stopped.
    [[nodiscard]] virtual bool playsWhileClockStopped() const { return false; }
    // A mini-game's round is over and the bot goes back to the title: called instead of Play
    // until the scene changes. The shared result panels' return button ("objBack") by default;
    // a game with panels of its own taps its own.
    virtual void Leave(BotActions& act);
    // The scene's round ended (`won` or not): adds what it paid out that the player saw to the
    // ledger (a coin for a won round). Called once per round.
    virtual void Tally(bool /*won*/, Ledger& /*ledger*/) {}
    // Adds to the ledger what the scene paid out or used up this frame as anyone can see it
    // (a coin reaching the counter, a fish landed, a dish eaten), whoever touched: called every
    // frame by players that do not count their own touches (the monkey). Nothing by default.
    virtual void Watch(Ledger& /*ledger*/) {}

  protected:
    // The phase panel of the dish flow ("objGo"): taps go once when it shows, then waits for
    // the next scene. True when the panel is up (the player has nothing else to do then).
    bool PlayPhasePanel(BotActions& act);

  private:
    bool goTapped_ = false;
};

}  // namespace bot
