#pragma once
// The monkey's hand: random gestures as a small child hammers a tablet, seeded so that a run
// can be played again. Taps (short and long), drags and scribbles land half the time on
// something that takes touches (a button, a scene object's touch area) and half the time
// anywhere on the screen; now and then the back key. It never touches a button that ends the
// game (the exit panel's quit, the agreement's "disagree"), and with a window it never types on
// the parental gate (passing it would open a real link).
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/Math.h"
#include "kit/bot/Finger.h"

namespace bot {

class MonkeyHands {
  public:
    MonkeyHands(std::uint32_t seed, bool mayTypeOnGate);

    // Starts the next gesture once the finger is free and the pause after the last one is
    // over; `dt` is the frame's unscaled time.
    void Frame(float dt, Finger& finger);
    // What the hand did last, for a report.
    [[nodiscard]] const std::string& lastGesture() const { return last_; }
    [[nodiscard]] long gestures() const { return gestures_; }

  private:
    [[nodiscard]] engine::Vec2 PickPoint();
    [[nodiscard]] std::optional<engine::Vec2> PickTouchable();
    [[nodiscard]] bool Forbidden(engine::Vec2 screen) const;
    [[nodiscard]] float Uniform(float low, float high);

    std::mt19937 rng_;
    bool mayTypeOnGate_ = false;
    bool wasBusy_ = false;
    float pauseLeft_ = 0;
    long gestures_ = 0;
    std::string last_;
};

}  // namespace bot
