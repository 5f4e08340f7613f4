/*
 * Turns gestures into a queue of press, slide and release steps and plays it out as injected
 * pointer events. The gesture calls only append to steps_, so several can be queued in a row;
 * Frame works on the front step and removes it when it is done. Emit sends the event and keeps
 * down_ and last_ in line with it, while Cancel empties the queue and lifts the finger at once.
 */
#include "kit/bot/Finger.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "kit/bot/ScreenPoint.h"

namespace bot {

TouchTarget TouchTarget::On(engine::GameObject& object) {
    TouchTarget t;
    t.object = &object;
    if (auto p = TouchPoint(object)) t.screen = *p;
    return t;
}

// Each fresh point is stored in `screen` as the fallback. Queued steps hold their own copies, so a
// release whose object died after the press uses the point its copy last took, not the one the
// press used.
engine::Vec2 TouchTarget::Resolve() {
    if (engine::GameObject* o = object.get())
        if (auto p = TouchPoint(*o)) screen = *p;
    return screen;
}

void Finger::SetPace(const Pace& pace) {
    slideFactor_ = pace.slideFactor;
    missChance_ = pace.missChance;
    missPixels_ = pace.missPixels;
    random_.seed(pace.seed ^ 0x5bd1e995u);
}

void Finger::PressMaybeMissing(TouchTarget target) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    if (missChance_ <= 0 || unit(random_) >= missChance_) {
        steps_.push_back({Kind::press, target, 0});
        return;
    }
    const float angle = unit(random_) * 6.2831853f;
    // The point beside is fixed now, when the gesture is queued; the second press takes the
    // target's point again when it is played.
    const engine::Vec2 beside =
        target.Resolve() + engine::Vec2{std::cos(angle), std::sin(angle)} * missPixels_;
    steps_.push_back({Kind::press, TouchTarget::At(beside), 0});
    steps_.push_back({Kind::release, TouchTarget::At(beside), kTapHoldSeconds});
    // The child sees nothing happen and tries again a moment later.
    steps_.push_back({Kind::press, target, 0.6f});
}

void Finger::Tap(TouchTarget target, float holdSeconds) {
    PressMaybeMissing(target);
    steps_.push_back({Kind::release, target, holdSeconds});
}

void Finger::Drag(TouchTarget from, TouchTarget to, float slideSeconds, float restSeconds) {
    PressMaybeMissing(from);
    // Only the slide is stretched: at a factor of 3, a 0.5 s slide takes 1.5 s, while the rest
    // before the release stays as given.
    steps_.push_back({Kind::slide, to, slideSeconds * slideFactor_});
    steps_.push_back({Kind::release, to, restSeconds});
}

void Finger::Press(TouchTarget target) {
    PressMaybeMissing(target);
}

void Finger::SlideTo(TouchTarget target, float seconds) {
    steps_.push_back({Kind::slide, target, seconds * slideFactor_});
}

void Finger::Hold(float seconds) {
    // A slide onto the point where the finger is when the step runs: it stays down and still.
    steps_.push_back({Kind::slide, {}, seconds, true});
}

void Finger::Release(float waitSeconds) {
    steps_.push_back({Kind::release, {}, waitSeconds, true});
}

void Finger::Emit(Kind kind, engine::Vec2 point) {
    auto& input = engine::Engine::Get().input();
    last_ = point;
    switch (kind) {
        case Kind::press:
            input.InjectDown(point);
            down_ = true;
            break;
        case Kind::slide:
            input.InjectMove(point);
            break;
        case Kind::release:
            input.InjectUp(point);
            down_ = false;
            break;
    }
}

bool Finger::Holding(Step& press) {
    if (!hold_.seconds || down_) return false;
    if (holdLeft_ < 0) holdLeft_ = hold_.seconds(press.target.Resolve());
    if (holdLeft_ <= 0) return false;
    const engine::Clock& clock = engine::Engine::Get().clock();
    holdLeft_ -= clock.timeScale() > 0 ? clock.deltaTime() : clock.unscaledDeltaTime();
    if (holdLeft_ > 0) return true;
    if (hold_.held && !hold_.held(press.target.Resolve())) {
        // Cancel empties steps_, so `press` no longer refers to a step; returning true makes Frame
        // stop before it uses it.
        Cancel();
        return true;
    }
    return false;
}

void Finger::Frame(float dt) {
    // At most one event per frame, so that the game sees every step of a gesture.
    if (steps_.empty()) return;
    Step& step = steps_.front();
    if (step.kind == Kind::press && Holding(step)) return;
    // A clock at 0 means the step has not begun: the finger's point is taken here and kept for the
    // whole step.
    if (step.here && stepClock_ == 0) step.target = TouchTarget::At(last_);
    stepClock_ += dt;
    if (step.kind == Kind::slide) {
        const engine::Vec2 to = step.target.Resolve();
        // Emit moves last_ at every event, so the start is kept apart; `to` is taken anew each
        // frame, so the slide ends on a moving target.
        if (!sliding_) slideFrom_ = last_;
        sliding_ = true;
        const float k = step.seconds > 0 ? std::min(1.0f, stepClock_ / step.seconds) : 1.0f;
        Emit(Kind::slide, slideFrom_ + (to - slideFrom_) * k);
        if (k >= 1) {
            steps_.erase(steps_.begin());
            stepClock_ = 0;
            sliding_ = false;
        }
        return;
    }
    // The small tolerance keeps rounding in the summed frame times from putting an event off by
    // one more frame.
    if (stepClock_ + 1e-4f < step.seconds) return;
    const engine::Vec2 point = step.target.Resolve();
    Emit(step.kind, point);
    // `step` refers into steps_, so the event goes out before the erase.
    steps_.erase(steps_.begin());
    stepClock_ = 0;
    holdLeft_ = -1;
}

void Finger::Cancel() {
    steps_.clear();
    holdLeft_ = -1;
    stepClock_ = 0;
    sliding_ = false;
    if (down_) Emit(Kind::release, last_);
}

}  // namespace bot
