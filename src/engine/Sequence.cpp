/*
 * Steps through a chain of waits and actions without a thread. The chaining calls append steps;
 * Begin runs the actions up to the first wait, and each Advance tests the current wait and, once
 * it is over, moves on to the next. Both go through RunUntilBlocked, which arms the waits and
 * decides whether the chain ends or loops.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace engine {

namespace {
// Sums of float frame times drift a little; a wait of exactly N frames must end on frame N.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Sequence& Sequence::Wait(float gameSeconds) {
    steps_.push_back({Kind::Wait, gameSeconds, {}, {}});
    return *this;
}
Sequence& Sequence::WaitRealtime(float seconds) {
    steps_.push_back({Kind::WaitRealtime, seconds, {}, {}});
    return *this;
}
Sequence& Sequence::WaitEndOfFrame() {
    steps_.push_back({Kind::EndOfFrame, 0, {}, {}});
    return *this;
}
Sequence& Sequence::WaitUntil(std::function<bool()> predicate) {
    steps_.push_back({Kind::Until, 0, std::move(predicate), {}});
    return *this;
}
Sequence& Sequence::Do(std::function<void()> action) {
    steps_.push_back({Kind::Do, 0, {}, std::move(action)});
    return *this;
}
Sequence& Sequence::Loop() {
    loop_ = true;
    return *this;
}

void Sequence::Begin(std::uint64_t frame, bool inEndOfFrame) {
    current_ = 0;
    RunUntilBlocked(frame, inEndOfFrame);
}

void Sequence::RunUntilBlocked(std::uint64_t frame, bool inEndOfFrame) {
    while (!finished_) {
        if (current_ >= steps_.size()) {
            // A looping chain of instant actions only would hang the frame: it ends instead.
            const bool blocks = std::any_of(steps_.begin(), steps_.end(),
                                            [](const Step& s) { return s.kind != Kind::Do; });
            if (!loop_ || !blocks) {
                finished_ = true;
                return;
            }
            current_ = 0;
        }
        Step& step = steps_[current_];
        if (step.kind == Kind::Do) {
            ++current_;
            // Copy: the action may stop this sequence or start others.
            auto action = step.action;
            if (action) action();
            continue;
        }
        // Each wait starts from zero, so overshoot is not carried over: a 0.5 s wait that ends at
        // 0.6 s does not shorten the next one.
        armedFrame_ = frame;
        armedInEndOfFrame_ = inEndOfFrame;
        elapsed_ = 0;
        return;
    }
}

bool Sequence::Advance(Phase phase, std::uint64_t frame, double gameDelta, double realDelta) {
    if (finished_) return false;
    if (current_ >= steps_.size()) {
        finished_ = true;
        return false;
    }
    const Step& step = steps_[current_];
    bool done = false;
    switch (step.kind) {
        case Kind::Wait:
            // The delta of the arming frame is not counted: armed in frame 10, even Wait(0) ends
            // in frame 11 at the earliest.
            if (phase == Phase::Frame && frame > armedFrame_) {
                elapsed_ += gameDelta;
                done = elapsed_ + kTimeEpsilon >= step.seconds;
            }
            break;
        case Kind::WaitRealtime:
            if (phase == Phase::Frame && frame > armedFrame_) {
                elapsed_ += realDelta;
                done = elapsed_ + kTimeEpsilon >= step.seconds;
            }
            break;
        case Kind::EndOfFrame:
            // Armed earlier in frame 10, this ends in the end phase of frame 10; armed during that
            // end phase, it holds until the one of frame 11.
            if (phase == Phase::EndOfFrame) done = frame > armedFrame_ || !armedInEndOfFrame_;
            break;
        case Kind::Until:
            if (phase == Phase::Frame && frame > armedFrame_)
                done = !step.predicate || step.predicate();
            break;
        case Kind::Do:
            done = true;
            break;
    }
    if (done) {
        ++current_;
        // The next wait is armed with this same frame, so one call ends at most one wait.
        RunUntilBlocked(frame, phase == Phase::EndOfFrame);
    }
    return !finished_;
}

}  // namespace engine
