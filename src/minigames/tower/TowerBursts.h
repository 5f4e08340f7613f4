#pragma once
// The tower game's short particle bursts: at a teleport, at a revive and under a tap.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace minigames::tower {

enum class TowerBurst { teleportDown, teleportUp, tap };  // teleportUp also marks a revive

// A burst at world `position` (z 0), under `parent` when given; it removes itself 3 s later.
void PlayTowerBurst(engine::Vec3 position, TowerBurst kind, engine::GameObject* parent = nullptr);

}  // namespace minigames::tower
