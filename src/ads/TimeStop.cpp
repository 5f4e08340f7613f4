/*
 * Sets the engine's clock to zero and keeps the scale to go back to.
 */
#include "ads/TimeStop.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ads {

void TimeStop::Stop() {
    auto& clock = engine::Engine::Get().clock();
    // A second Stop must not save the zero set by the first.
    if (!stopped_) previous_ = clock.timeScale();
    stopped_ = true;
    clock.SetTimeScale(0);
}

void TimeStop::Hold() {
    auto& clock = engine::Engine::Get().clock();
    if (!stopped_) return;
    if (clock.timeScale() > 0) previous_ = clock.timeScale();
    clock.SetTimeScale(0);
}

void TimeStop::Resume() {
    if (!stopped_) return;
    // Picks up a scale set since Stop before previous_ is given back.
    Hold();
    stopped_ = false;
    engine::Engine::Get().clock().SetTimeScale(previous_);
}

}  // namespace ads
