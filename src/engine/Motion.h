#pragma once
// Moving a thing toward a target at a steady speed, the one rule every walker, flying coin,
// hand and piece uses: each frame it covers at most speed x frame time, lands exactly on the
// target in the frame it gets there, and never "arrives" in a frame in which the clock stood
// still (a paused game moves nothing, so nothing can arrive).
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// Moves `transform` in the plane (z = 0) toward `target`, by at most
// `unitsPerSecond * dtSeconds` world units. True when it stands on the target after the step.
bool StepToward(Transform& transform, Vec2 target, float unitsPerSecond, float dtSeconds);

// The same with the frame's scaled game time.
bool StepToward(Transform& transform, Vec2 target, float unitsPerSecond);

}  // namespace engine
