#pragma once
// The state of one running tween, owned by the TweenSystem. Game code never holds one: it gets
// a TweenHandle. The value is read and written through functions that are only called while
// the tween's object (and component, for fades) is alive.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tweener {
  public:
    enum class Kind { Lerp, Punch };

    // What is tweened. `get` reads the start value when the tween starts (after its delay).
    ObjectHandle owner;
    std::weak_ptr<Component> component;  // set for component targets (fades)
    bool boundToComponent = false;
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    Kind kind = Kind::Lerp;
    Vec3 value{};  // the target (Lerp) or the punch strength (Punch)
    int vibrato = 10;
    float elasticity = 1;

    // Settings.
    float durationSeconds = 0;
    float delaySeconds = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // plays in all; -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;

    // Frame in which the tween was made: it first counts time in the next frame, as waits do.
    std::uint64_t createdFrame = 0;

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] bool started() const { return started_; }
    // True while the tween's object (and component) lives.
    [[nodiscard]] bool TargetAlive() const;
    // Advances by `seconds` of its clock; runs callbacks. Returns false once finished.
    bool Advance(double seconds);
    // Stops the tween; with `complete` it first jumps to its end value and calls OnComplete.
    void Kill(bool complete);

  private:
    void Start();
    void ApplyAt(double progress, int loopIndex);
    void Finish(bool callComplete);
    Vec3 start_{};
    Vec3 end_{};
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
