#pragma once
// Notices a frozen game: for kLimitSeconds of real time the scene has neither changed nor has
// its clock moved, while no panel that waits for a grown-up or a choice is up (the parental
// gate, the exit panel, a pause panel, the service panels, an ad card, a pop-up, a continue
// offer: they stop the clock on purpose, and the way home checks that they close). Real time is
// wall-clock time in a window; in a headless run, whose frames are a fixed 1/60 s, it is the
// unscaled frame time (30 s are 1800 frames), so that a headless run finds the same freezes every
// time.
#include <string>

namespace bot {

class FreezeWatch {
  public:
    static constexpr double kLimitSeconds = 30;

    explicit FreezeWatch(bool wallClock) : wallClock_(wallClock) {}

    // Once a frame. True from the frame the game counts as frozen.
    bool Frame();
    // The clock's reading when it stopped, and since when (real seconds) it stands.
    [[nodiscard]] double stoppedAtGameSeconds() const { return gameTime_; }
    [[nodiscard]] double standingSeconds() const;

    // A panel that waits for a grown-up or a choice is up.
    [[nodiscard]] static bool GrownUpPanelUp();

  private:
    [[nodiscard]] double Now() const;

    bool wallClock_ = false;
    bool started_ = false;
    int loadCount_ = -1;
    double gameTime_ = 0;
    double since_ = 0;
};

}  // namespace bot
