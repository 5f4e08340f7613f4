#pragma once
// The game clock: scaled and unscaled frame time, the global time scale and the fixed physics
// step. A time scale of 0 stops every wait, countdown, tween and animation that runs on game
// time; unscaled time keeps running.
#include <cstdint>

namespace engine {

class Clock {
  public:
    static constexpr float kFixedStepSeconds = 0.02f;
    // Frame times are clamped so that a stall (a debugger, a dragged window) is not one giant step.
    static constexpr float kMaxFrameSeconds = 0.1f;

    void BeginFrame(double realDeltaSeconds);

    [[nodiscard]] float deltaTime() const { return deltaTime_; }
    [[nodiscard]] float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double unscaledTime() const { return unscaledTime_; }
    // The scale the clock runs at now: 0 while a stop hold is taken (see TakeStopHold).
    [[nodiscard]] float timeScale() const { return stopHolds_ > 0 ? 0 : timeScale_; }
    // While a stop hold is taken the scale set here waits and takes effect when the last hold
    // is released.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // A panel that waits for a grown-up (the exit panel, the parental gate, a host's ad card)
    // keeps the clock stopped while it is up, whatever the game under it sets meanwhile: a run
    // continued behind the panel, or another panel closing under it, does not start the clock.
    // Holds nest; each one taken is released once.
    void TakeStopHold() { ++stopHolds_; }
    void ReleaseStopHold() {
        if (stopHolds_ > 0) --stopHolds_;
    }
    [[nodiscard]] bool stopHeld() const { return stopHolds_ > 0; }
    [[nodiscard]] std::uint64_t frameCount() const { return frame_; }
    [[nodiscard]] float fixedDeltaTime() const { return kFixedStepSeconds; }

    // Number of fixed steps due this frame (from scaled time), consuming the accumulator.
    [[nodiscard]] int TakeFixedSteps();

  private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    float timeScale_ = 1;
    int stopHolds_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
