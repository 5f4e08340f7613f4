#pragma once
// The scripted way home a grown-up takes from wherever the game stands: the pause button, then
// its home button; or first the back key, the exit panel's "continue", and then pause -> home.
// Panels over the scene (an ad card, a pop-up, a continue offer, a service panel) are closed
// first, a round that has ended goes home by its result panel's return button (a panel with
// none plays on), the dodging game's pause menu, which has no home, by its restart to the
// level choice, and a scene that hides its pause button for a moment (the customer eating)
// is waited for. It must reach the title
// within kLimitSeconds of real time (the run's unscaled time); if not, it is a dead end.
#include <string>

#include "kit/bot/BotActions.h"

namespace bot {

class WayHome {
  public:
    static constexpr double kLimitSeconds = 120;
    enum class Variant { pauseHome, backContinuePauseHome };
    enum class Status { going, home, deadEnd };

    void Start(Variant variant);
    // One turn while the finger is free; `dt` is the frame's unscaled time.
    Status Frame(BotActions& act, float dt);
    [[nodiscard]] Variant variant() const { return variant_; }
    // What it did last, or why it is stuck.
    [[nodiscard]] const std::string& note() const { return note_; }

  private:
    // Taps the first of `names` that is on screen (and, with `uncoveredOnly`, has nothing of the
    // interface over it: a panel's whole area that takes the tap, like a lesson card's, may lie
    // under its own pictures).
    bool TapFirst(BotActions& act, std::initializer_list<const char*> names, const char* what,
                  bool uncoveredOnly = true);

    Variant variant_ = Variant::pauseHome;
    double elapsed_ = 0;
    float pauseLeft_ = 0;
    bool backDone_ = false;
    int backPresses_ = 0;
    std::string note_;
};

// The active scene is shown: no change on its way, the loading cover down.
[[nodiscard]] bool SceneReady();

}  // namespace bot
