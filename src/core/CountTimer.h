#pragma once
// Named countdowns on scaled game time (the fishing clock, the puzzle clock, fish swims).
// Once a frame the timers are walked in list order; see Update for the exact walk.
//
// Callbacks may add and remove timers, including the one that is firing: timers are held by
// shared_ptr and the walk goes over a copy of the list, so nothing dangles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimerEvent.h"

namespace core {

class CountTimer : public Singleton<CountTimer> {
  public:
    // Appends a new timer of `time` seconds. Names need not be unique. The returned handle
    // stays valid after the timer is gone (it then reads active() == false).
    std::shared_ptr<TimerEvent> AddTimer(std::string name, float time,
                                         std::function<void()> callBack, bool isRepeat);
    // Removes the first timer, in list order, named exactly `name`; nothing if there is none.
    void RemoveTimer(const std::string& name);
    // Removes that timer; nothing if it is not on the list.
    void RemoveTimer(const std::shared_ptr<TimerEvent>& timerEvent);

    [[nodiscard]] const std::vector<std::shared_ptr<TimerEvent>>& ListTimers() const {
        return listTimers;
    }

    // The countdown walk:
    // each timer in order loses the frame's game time; one still above zero is passed over;
    // otherwise its callback runs, then a repeating timer starts over from originTime (overshoot
    // dropped) and the walk goes on, while a one-shot timer is removed and the walk ends for
    // this frame. Timers added during the walk are first counted down in the next frame.
    void Update() override;

  private:
    void Erase(const TimerEvent* timer);
    std::vector<std::shared_ptr<TimerEvent>> listTimers;
};

}  // namespace core
