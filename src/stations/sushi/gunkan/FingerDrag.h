#pragma once
// How the scoop and the cucumber slices follow a finger: from the press on, the thing keeps
// the offset it had from the touch point (it does not jump under the finger); let go, it
// jumps back towards its rest position by at most a given step, so that one released far
// away stays that much nearer.
#include "engine/Math.h"
#include "engine/Transform.h"

namespace stations::gunkan {

class FingerDrag {
  public:
    // The finger has just pressed the thing.
    void Grab(const engine::Transform& thing);
    // The thing goes where the finger is (z = 0).
    void Follow(engine::Transform& thing) const;
    // Let go: back towards `rest` by at most `stepUnits`.
    static void Release(engine::Transform& thing, engine::Vec3 rest, float stepUnits);

  private:
    engine::Vec2 offset_{};  // thing minus touch point
};

}  // namespace stations::gunkan
