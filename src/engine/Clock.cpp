#include "engine/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realDeltaSeconds) {
    ++frame_;
    const double real = std::clamp(realDeltaSeconds, 0.0, static_cast<double>(kMaxFrameSeconds));
    unscaledDeltaTime_ = static_cast<float>(real);
    const double scale = timeScale();
    deltaTime_ = static_cast<float>(real * scale);
    unscaledTime_ += real;
    time_ += real * scale;
    fixedAccumulator_ += real * scale;
}

int Clock::TakeFixedSteps() {
    int steps = 0;
    // A small tolerance so that three frames of 1/60 s do not miss a step by rounding.
    while (fixedAccumulator_ + 1e-7 >= kFixedStepSeconds && steps < 8) {
        fixedAccumulator_ -= kFixedStepSeconds;
        ++steps;
    }
    if (steps == 8) fixedAccumulator_ = 0;
    return steps;
}

}  // namespace engine
