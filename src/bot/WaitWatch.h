#pragma once
// How long a child waits with nothing to do, as the bot finds it: a wait runs from the end of
// a touch (or from a scene's start) over every frame in which the finger is up and the bot
// either may not act yet (its short pause, a loading cover, a stopped clock) or its scene
// player finds nothing to touch (its state says "waiting" or "is over"), until the player acts
// again. Each wait is kept under the scene it began in, or "A -> B" when a scene change
// falls inside it; per place the longest one and what the bot waited for most of it.
// Seconds are unscaled frame time, the same headless and in a window.
#include <map>
#include <string>
#include <vector>

namespace bot {

class WaitWatch {
  public:
    enum class FrameKind {
        touching,  // the finger is down or a gesture is under way
        waiting,   // nothing to touch yet
        acting     // the player found something to do (a touch starts, or it plays on)
    };
    struct Longest {
        double seconds = 0;
        std::string what;  // the state the bot noted for most of that wait
    };

    // One frame of `seconds` in `scene`; `state` is what the bot noted in it.
    void Frame(const std::string& scene, double seconds, FrameKind kind, const std::string& state);
    // A state the scene players note while nothing can be touched.
    [[nodiscard]] static bool IsWaiting(const std::string& state);

    // The longest wait per place, the one under way included.
    [[nodiscard]] std::map<std::string, Longest> longest() const;
    // One line per place, longest first: "<seconds> s  <place>  (<what>)".
    [[nodiscard]] std::vector<std::string> Report() const;

  private:
    void Close();

    std::map<std::string, Longest> longest_;
    bool open_ = false;
    std::string from_, to_;
    double seconds_ = 0;
    std::map<std::string, double> states_;  // seconds per noted state in the wait under way
};

}  // namespace bot
