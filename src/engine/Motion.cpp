#include "engine/Motion.h"

#include "engine/Engine.h"

namespace engine {

namespace {

// Closer than this counts as standing on the target (float noise of the last step).
constexpr float kOnTargetUnits = 1e-4f;

}  // namespace

bool StepToward(Transform& transform, Vec2 target, float unitsPerSecond, float dtSeconds) {
    const Vec2 from = transform.position().xy();
    if (dtSeconds <= 0) return false;
    const Vec3 next = MoveTowards({from, 0}, {target, 0}, unitsPerSecond * dtSeconds);
    const bool there = Vec2::Distance(next.xy(), target) <= kOnTargetUnits;
    transform.SetPosition(there ? Vec3{target, 0} : Vec3{next.x, next.y, 0});
    return there;
}

bool StepToward(Transform& transform, Vec2 target, float unitsPerSecond) {
    return StepToward(transform, target, unitsPerSecond, Engine::Get().clock().deltaTime());
}

}  // namespace engine
