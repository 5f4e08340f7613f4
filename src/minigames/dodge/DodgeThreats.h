#pragma once
// What the arena holds that can hurt the ninja, as the look ahead (DodgePlanner) reads it:
// every robot, bomb and block with where it is and how it moves. The bot's player dodges by
// it, and the stuck hand shows a child where to go.
#include <vector>

#include "engine/GameObject.h"
#include "minigames/dodge/DodgePlanner.h"

namespace minigames::dodge {

class DodgeNinja;

// The threats in the world now.
[[nodiscard]] std::vector<Threat> SeeThreats();
// The radius of `o`'s touch area (a circle, or half a box's width); `otherwise` without one.
[[nodiscard]] float ColliderRadius(const engine::GameObject& o, float otherwise);
// Where the ninja stays clear longest, as the planner picks it, going at `secondsPerUnit`.
[[nodiscard]] Plan SafestSpot(const DodgePlanner& planner, const DodgeNinja& ninja,
                              float secondsPerUnit);

}  // namespace minigames::dodge
