/*
 * Sets up a countdown whose remaining time and restart period both begin as the given time.
 */
#include "core/TimerEvent.h"

#include <utility>

namespace core {

TimerEvent::TimerEvent(std::string name, float time, std::function<void()> callBack, bool isRepeat)
    : name(std::move(name)),
      curTime(time),
      originTime(time),
      isRepeat(isRepeat),
      callBack(std::move(callBack)) {}

}  // namespace core
