#pragma once
// What the bot does with the panels that come over any scene by themselves: it closes a native
// ad card, the rating and recommendation pop-ups, the exit panel and a parental gate (the bot
// never leaves the game), declines a failed run's continue offer, and waits out the host's video
// card. Most of these panels stop the game clock, so the director lets the bot act on them while
// the clock stands still.
#include "kit/bot/BotActions.h"

namespace bot {

// True when such a panel is up.
[[nodiscard]] bool OverlayUp();
// One turn on the panel that is up (a tap, or a noted wait).
void PlayOverlay(BotActions& act);

}  // namespace bot
