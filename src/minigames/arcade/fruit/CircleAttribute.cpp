/*
 * Sizes the arena's rim by level and derives its radius from that size.
 */
#include "minigames/arcade/fruit/CircleAttribute.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "minigames/arcade/fruit/FruitNames.h"

namespace minigames::fruit {

float CircleAttribute::ScaleFor(int difficulty) {
    // Rules level 6 gives 1 - 0.02 x 5 = 0.9.
    return 1.0f - 0.02f * static_cast<float>(RulesLevel(difficulty) - 1);
}

void CircleAttribute::SetCircle(int difficulty) {
    const float s = ScaleFor(difficulty);
    scale = {s, s, 0};
    transform().localScale = {s, s, 1};
}

float CircleAttribute::ShowCircleRadius() {
    // Uses the scale last stored by SetCircle, so call that first.
    radius = scale.x * kCircleWidth * 0.5f;
    return radius;
}

}  // namespace minigames::fruit
