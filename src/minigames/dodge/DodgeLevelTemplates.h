#pragma once
// The level templates of the dodging game, by template index: each copy is a level object with
// its ground, the ninja "Player", the group "Enemys" and the behaviours of its enemy kind (the
// robots placed in it, the bomb waves, the target waves) and the victory.
#include <vector>

#include "minigames/dodge/DodgeTemplate.h"
#include "minigames/dodge/DodgeTuning.h"

namespace minigames::dodge {

// The robots' floor (world y of their shadows).
inline constexpr float kRobotFloorY = -0.68f;

// One template per template index of the tuning; an index without a template stays empty.
[[nodiscard]] std::vector<ObjectTemplate> BuildLevelTemplates(const DodgeTuning& tuning);

}  // namespace minigames::dodge
