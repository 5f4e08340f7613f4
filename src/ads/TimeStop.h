#pragma once
// A panel that stops the game clock while it is up: a stop hold on the clock (engine/Clock.h),
// so that nothing the game under it sets meanwhile starts the clock again (a panel closing
// under it, a run continued behind it), and the time scale set last is the one the game runs
// at when the panel closes: a panel opened over a paused game leaves the game paused.
namespace ads {

class TimeStop {
  public:
    TimeStop() = default;
    TimeStop(const TimeStop&) = delete;
    TimeStop& operator=(const TimeStop&) = delete;
    // A panel that goes without closing (its scene ends) does not keep the clock stopped.
    ~TimeStop();

    // Takes the hold and cancels the touches in progress (engine::Input::CancelTouches); a
    // second Stop before Resume changes nothing.
    void Stop();
    // Releases the hold; once per Stop.
    void Resume();
    [[nodiscard]] bool stopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

}  // namespace ads
