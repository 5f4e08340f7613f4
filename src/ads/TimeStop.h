#pragma once
// A panel that stops the game clock while it is up, and gives back the time scale it found:
// a panel opened over a paused game leaves the game paused when it closes.
namespace ads {

class TimeStop {
  public:
    void Stop();
    // Keeps the clock stopped; a time scale someone else set meanwhile (a panel that resumes the
    // game right after asking for this one) is the one given back.
    void Hold();
    // Back to the time scale found by Stop, or the one someone set since (see Hold). Once per
    // Stop.
    void Resume();
    [[nodiscard]] bool stopped() const { return stopped_; }

  private:
    float previous_ = 1;
    bool stopped_ = false;
};

}  // namespace ads
