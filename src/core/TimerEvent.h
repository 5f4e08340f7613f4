#pragma once
// One named countdown of CountTimer: fires `callBack` when `curTime` reaches zero, then either
// starts over from `originTime` (repeating) or is removed (one-shot).
#include <functional>
#include <string>

namespace core {

class TimerEvent {
  public:
    TimerEvent(std::string name, float time, std::function<void()> callBack, bool isRepeat);

    std::string name;
    float curTime = 0;     // seconds left
    float originTime = 0;  // the full period, seconds
    bool isRepeat = false;
    std::function<void()> callBack;

    // False once the timer has been taken off its CountTimer (removed or fired once).
    [[nodiscard]] bool active() const { return active_; }

  private:
    friend class CountTimer;
    bool active_ = true;
};

}  // namespace core
