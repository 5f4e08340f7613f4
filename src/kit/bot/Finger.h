#pragma once
// One finger of the bot: taps and drags played out over frames as injected pointer events
// (engine::Input, pointer 0), so that the game sees exactly what a child's touch gives it.
// A target is either an object, whose touch point is taken again at every event (it may
// move, or the camera may), or a fixed screen point. Times are unscaled seconds: a gesture
// runs on while the game clock is stopped.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace bot {

struct TouchTarget {
    engine::ObjectHandle object;  // when set and alive: its touch point now
    engine::Vec2 screen{};        // otherwise (and when it has died): this point

    [[nodiscard]] static TouchTarget At(engine::Vec2 screenPixels) { return {{}, screenPixels}; }
    [[nodiscard]] static TouchTarget On(engine::GameObject& object);
    // The point to touch now: the object's touch point while it lives, else the last known.
    [[nodiscard]] engine::Vec2 Resolve();
};

class Finger {
  public:
    static constexpr float kTapHoldSeconds = 0.1f;

    // Press, hold `holdSeconds`, release at the same target.
    void Tap(TouchTarget target, float holdSeconds = kTapHoldSeconds);
    // Press on `from`, slide to `to` over `slideSeconds`, rest there `restSeconds`, release.
    void Drag(TouchTarget from, TouchTarget to, float slideSeconds, float restSeconds);
    // Press on `from`, slide through every point of `path` in turn (`slideSeconds` each), rest
    // on the last one `restSeconds`, release there: a stroke that turns (up and down, around).
    void DragAlong(TouchTarget from, const std::vector<TouchTarget>& path, float slideSeconds,
                   float restSeconds);

    // Injects the events that are due; call once per frame with the frame's unscaled time.
    void Frame(float unscaledDeltaSeconds);
    // Drops the gesture; a finger that is down is lifted where it is.
    void Cancel();

    [[nodiscard]] bool busy() const { return !steps_.empty(); }
    [[nodiscard]] bool down() const { return down_; }

  private:
    enum class Kind { press, slide, release };
    struct Step {
        Kind kind;
        TouchTarget target;
        float seconds;  // press, release: the wait before it; slide: its length
    };
    void Emit(Kind kind, engine::Vec2 point);

    std::vector<Step> steps_;
    float stepClock_ = 0;
    bool sliding_ = false;
    engine::Vec2 slideFrom_{};
    bool down_ = false;
    engine::Vec2 last_{};
};

}  // namespace bot
