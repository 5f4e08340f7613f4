#include "core/CountTimer.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace core {

std::shared_ptr<TimerEvent> CountTimer::AddTimer(std::string name, float time,
                                                 std::function<void()> callBack, bool isRepeat) {
    auto timer = std::make_shared<TimerEvent>(std::move(name), time, std::move(callBack), isRepeat);
    listTimers.push_back(timer);
    return timer;
}

void CountTimer::RemoveTimer(const std::string& name) {
    auto it = std::find_if(listTimers.begin(), listTimers.end(),
                           [&](const auto& t) { return t->name == name; });
    if (it == listTimers.end()) return;
    (*it)->active_ = false;
    listTimers.erase(it);
}

void CountTimer::RemoveTimer(const std::shared_ptr<TimerEvent>& timerEvent) {
    if (timerEvent) Erase(timerEvent.get());
}

void CountTimer::Erase(const TimerEvent* timer) {
    auto it = std::find_if(listTimers.begin(), listTimers.end(),
                           [&](const auto& t) { return t.get() == timer; });
    if (it == listTimers.end()) return;
    (*it)->active_ = false;
    listTimers.erase(it);
}

void CountTimer::Update() {
    const float delta = engine::Engine::Get().clock().deltaTime();
    // A stopped clock (time scale 0) stops every countdown, including ones already at zero.
    if (delta <= 0.0f || listTimers.empty()) return;
    // Walk a copy: callbacks may add or remove timers; removed ones are skipped, added ones
    // wait for the next frame.
    const auto walk = listTimers;
    for (const auto& timer : walk) {
        if (!timer->active_) continue;
        timer->curTime -= delta;
        if (timer->curTime > 0.0f) continue;
        // Copy: the callback may replace or clear its own callBack.
        auto callBack = timer->callBack;
        if (callBack) callBack();
        if (timer->isRepeat) {
            timer->curTime = timer->originTime;
            continue;
        }
        Erase(timer.get());
        return;
    }
}

}  // namespace core
