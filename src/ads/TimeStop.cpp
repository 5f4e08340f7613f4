#include "ads/TimeStop.h"

#include "engine/Engine.h"

namespace ads {

TimeStop::~TimeStop() {
    if (engine::Engine::HasCurrent()) Resume();
}

void TimeStop::Stop() {
    if (stopped_) return;
    stopped_ = true;
    auto& eng = engine::Engine::Get();
    eng.clock().TakeStopHold();
    // Nothing a finger began before the panel came up goes on under it.
    eng.input().CancelTouches();
}

void TimeStop::Resume() {
    if (!stopped_) return;
    stopped_ = false;
    engine::Engine::Get().clock().ReleaseStopHold();
}

}  // namespace ads
