#pragma once
// One finger of the bot: taps and drags played out over frames as injected pointer events
// (engine::Input, pointer 0), so that the game sees exactly what a child's touch gives it.
// A target is either an object, whose touch point is taken again at every event (it may
// move, or the camera may), or a fixed screen point. Times are unscaled seconds: a gesture
// runs on while the game clock is stopped.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/bot/Pace.h"

namespace bot {

struct TouchTarget {
    engine::ObjectHandle object;  // when set and alive: its touch point now
    engine::Vec2 screen{};        // otherwise (and when it has died): this point

    [[nodiscard]] static TouchTarget At(engine::Vec2 screenPixels) { return {{}, screenPixels}; }
    [[nodiscard]] static TouchTarget On(engine::GameObject& object);
    // The point to touch now: the object's touch point while it lives, else the last known.
    [[nodiscard]] engine::Vec2 Resolve();
};

// A wait before every new touch (a press while the finger is up), for checks of what a child
// sees while it hesitates: `seconds` says how long to wait before the press on `at` (screen
// pixels; game seconds, counted in real time while the game clock stands still; 0 for none),
// and `held` is called when the wait is over, just before the press lands on `at`; it returns
// false to drop the gesture instead (the scene went on meanwhile, the touch is moot).
struct PressHold {
    std::function<float(engine::Vec2 at)> seconds;
    std::function<bool(engine::Vec2 at)> held;
};

class Finger {
  public:
    static constexpr float kTapHoldSeconds = 0.1f;

    // Slides take `pace.slideFactor` times as long; a tap, drag or press misses (touches
    // `pace.missPixels` beside its target, then goes on to the target) with `pace.missChance`.
    void SetPace(const Pace& pace);

    // Press, hold `holdSeconds`, release at the same target.
    void Tap(TouchTarget target, float holdSeconds = kTapHoldSeconds);
    // Press on `from`, slide to `to` over `slideSeconds`, rest there `restSeconds`, release.
    void Drag(TouchTarget from, TouchTarget to, float slideSeconds, float restSeconds);

    // The parts of a gesture, for a finger that stays down across several of the player's
    // turns (holding a cannon, stirring a pot): press; slide to a target over `seconds`; stay
    // where it is for `seconds`; lift after `waitSeconds`.
    void Press(TouchTarget target);
    void SlideTo(TouchTarget target, float seconds);
    void Hold(float seconds);
    void Release(float waitSeconds = 0);

    // Waits before each new touch as `hold` says (none by default).
    void SetPressHold(PressHold hold) { hold_ = std::move(hold); }

    // Injects the events that are due; call once per frame with the frame's unscaled time.
    void Frame(float unscaledDeltaSeconds);
    // Drops the gesture; a finger that is down is lifted where it is.
    void Cancel();

    [[nodiscard]] bool busy() const { return !steps_.empty(); }
    [[nodiscard]] bool down() const { return down_; }
    // Where the finger last touched (screen pixels).
    [[nodiscard]] engine::Vec2 last() const { return last_; }

  private:
    enum class Kind { press, slide, release };
    struct Step {
        Kind kind;
        TouchTarget target;
        float seconds;      // press, release: the wait before it; slide: its length
        bool here = false;  // at the finger's point when the step runs (Hold, Release)
    };
    void Emit(Kind kind, engine::Vec2 point);
    // Presses `target`; now and then (the pace's miss chance) a tap beside it first.
    void PressMaybeMissing(TouchTarget target);
    // True while the press at the front waits out the hold.
    bool Holding(Step& press);

    float slideFactor_ = 1;
    float missChance_ = 0;
    float missPixels_ = 0;
    std::mt19937 random_{1};

    std::vector<Step> steps_;
    float stepClock_ = 0;
    bool sliding_ = false;
    engine::Vec2 slideFrom_{};
    bool down_ = false;
    engine::Vec2 last_{};
    PressHold hold_;
    float holdLeft_ = -1;  // game seconds of the hold still to wait; < 0 before it starts
};

}  // namespace bot
