#pragma once
// Hands the events of a physics step to the components of the objects involved. Runs after the
// step, outside Box2D: callbacks may destroy objects, switch colliders off or run queries.
#include <vector>

#include "engine/physics/internal/PairKey.h"

namespace engine::physics_internal {

// Events name their colliders' records, which stay valid (marked dead if destroyed meanwhile)
// until the next step.
void DeliverEvents(const std::vector<PhysicsEvent>& events);

}  // namespace engine::physics_internal
