#pragma once
// Timed sequences: "wait, then act" chains owned by an object, replacing threads. A sequence
// runs its leading actions when started, then one blocking step at a time:
//   Wait(seconds)      seconds of scaled game time (at least until the next frame)
//   WaitRealtime(s)    seconds of unscaled time
//   WaitEndOfFrame()   until the end of the current frame (after drawing)
//   WaitUntil(pred)    until pred() is true, checked once a frame from the next frame on
// It is dropped without running further when stopped or when its object is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Sequence {
  public:
    Sequence& Wait(float gameSeconds);
    Sequence& WaitRealtime(float seconds);
    Sequence& WaitEndOfFrame();
    Sequence& WaitUntil(std::function<bool()> predicate);
    Sequence& Do(std::function<void()> action);
    // Repeats the whole chain forever (until stopped).
    Sequence& Loop();

    [[nodiscard]] bool finished() const { return finished_; }

    enum class Phase { Frame, EndOfFrame };
    // Advances the sequence; returns false once it has finished. `frame` is the current frame
    // number, used so that a step armed in this frame first counts time in the next one.
    bool Advance(Phase phase, std::uint64_t frame, double gameDelta, double realDelta);
    // Runs the leading actions; called when the sequence is started.
    void Begin(std::uint64_t frame, bool inEndOfFrame);
    void Stop() { finished_ = true; }

  private:
    enum class Kind { Wait, WaitRealtime, EndOfFrame, Until, Do };
    struct Step {
        Kind kind;
        double seconds = 0;
        std::function<bool()> predicate;
        std::function<void()> action;
    };
    void RunUntilBlocked(std::uint64_t frame, bool inEndOfFrame);
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    double elapsed_ = 0;
    std::uint64_t armedFrame_ = 0;
    bool armedInEndOfFrame_ = false;
    bool finished_ = false;
    bool loop_ = false;
};

// Identifies a started sequence on its object; stale once the sequence or the object is gone.
struct SequenceHandle {
    std::weak_ptr<Sequence> sequence;
    [[nodiscard]] bool running() const {
        auto s = sequence.lock();
        return s && !s->finished();
    }
    void Stop() const {
        if (auto s = sequence.lock()) s->Stop();
    }
};

}  // namespace engine
