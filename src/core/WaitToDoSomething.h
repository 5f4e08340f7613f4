#pragma once
// Delayed calls on game time: "after N seconds, do X". Each pending call is a sequence owned by
// this service's object, so it stops with the time scale at 0, is dropped by CancelAll, and
// is dropped without running when the scene (and with it this object) ends.
#include <functional>

#include "core/Singleton.h"
#include "engine/Sequence.h"

namespace core {

class WaitToDoSomething : public Singleton<WaitToDoSomething> {
  public:
    // Logs the delay, then runs `callback` once after `waitTime` seconds of scaled game time.
    // Never runs it inside this call: a wait of 0 s runs it on the next frame at the earliest.
    engine::SequenceHandle DoThis(float waitTime, std::function<void()> callback);

    // The sequence DoThis starts (wait, then call), not started.
    [[nodiscard]] static engine::Sequence WaitForSomething(float seconds,
                                                           std::function<void()> callback);

    // Drops every pending delayed call (and any other sequence of this object).
    void CancelAll();
};

}  // namespace core
