#include "engine/tween/Tweener.h"

#include <cmath>

namespace engine {

namespace {
// Float frame times summed over a second drift a little; a tween of N frames ends on frame N.
constexpr double kTimeEpsilon = 1e-5;
// Bounds the work of one frame for very short looping tweens.
constexpr int kMaxLoopsPerFrame = 1000;

Vec3 PunchOffset(Vec3 strength, float t, int vibrato, float elasticity) {
    // A decaying oscillation that leaves and returns to the start; swings to the far side are
    // scaled by elasticity (0: never past the start).
    const float wave = std::sin(kPi * static_cast<float>(vibrato) * t);
    const float swing = wave >= 0 ? wave : wave * elasticity;
    return strength * ((1 - t) * swing);
}
}  // namespace

bool Tweener::TargetAlive() const {
    if (!owner.alive()) return false;
    if (boundToComponent && component.expired()) return false;
    return true;
}

void Tweener::Start() {
    started_ = true;
    start_ = get ? get() : Vec3{};
    end_ = kind == Kind::Lerp && relative ? start_ + value : value;
}

void Tweener::ApplyAt(double progress, int loopIndex) {
    if (!set) return;
    float t = static_cast<float>(progress);
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    const float e = EaseValue(ease, t);
    if (kind == Kind::Lerp)
        set(start_ + (end_ - start_) * e);
    else
        set(start_ + PunchOffset(value, e, vibrato, elasticity));
}

void Tweener::Finish(bool callComplete) {
    finished_ = true;
    if (callComplete && onComplete) {
        auto callback = onComplete;  // the callback may start tweens or kill this one
        callback();
    }
}

bool Tweener::Advance(double seconds) {
    if (finished_) return false;
    if (!started_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ + kTimeEpsilon < delaySeconds) return true;
        seconds = delayElapsed_ > delaySeconds ? delayElapsed_ - delaySeconds : 0;
        Start();
    }
    elapsed_ += seconds;
    for (int guard = 0; guard < kMaxLoopsPerFrame; ++guard) {
        if (durationSeconds > 0 && elapsed_ + kTimeEpsilon < durationSeconds) {
            ApplyAt(elapsed_ / durationSeconds, completedLoops_);
            return true;
        }
        // One play is over.
        ApplyAt(1.0, completedLoops_);
        ++completedLoops_;
        if (loops >= 0 && completedLoops_ >= loops) {
            Finish(true);
            return false;
        }
        if (onStepComplete) {
            auto callback = onStepComplete;
            callback();
            if (finished_ || !TargetAlive()) return !finished_;
        }
        if (durationSeconds <= 0) return true;  // an endless zero-length tween holds its end
        elapsed_ -= durationSeconds;
        if (elapsed_ < 0) elapsed_ = 0;
    }
    return true;
}

void Tweener::Kill(bool complete) {
    if (finished_) return;
    if (!complete || !TargetAlive()) {
        finished_ = true;
        return;
    }
    if (!started_) Start();
    // The end of the last play (of the current one for endless tweens).
    const int lastLoop = loops >= 0 ? (loops > 0 ? loops - 1 : 0) : completedLoops_;
    ApplyAt(1.0, lastLoop);
    Finish(true);
}

}  // namespace engine
