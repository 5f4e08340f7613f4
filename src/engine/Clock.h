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
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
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
    double fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
