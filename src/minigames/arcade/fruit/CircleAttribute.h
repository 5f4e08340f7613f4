#pragma once
// The arena's rim: its size follows the level (a little smaller each level), and its radius is
// where the cannon runs and where a fruit is lost.
#include "engine/Component.h"
#include "engine/Math.h"

namespace minigames::fruit {

class CircleAttribute : public engine::Component {
  public:
    engine::Vec3 scale{1, 1, 0};
    float radius = 0;

    // The rim's scale for `difficulty`: 1 - 0.02 x (difficulty - 1), up to the hardest level.
    void SetCircle(int difficulty);
    [[nodiscard]] engine::Vec3 GetCircle() const { return scale; }
    // The radius in world units (also stored in `radius`).
    float ShowCircleRadius();

    [[nodiscard]] static float ScaleFor(int difficulty);
};

}  // namespace minigames::fruit
