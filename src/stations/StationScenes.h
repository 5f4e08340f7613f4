#pragma once
// The station scenes of this area, registered by name with their builders.
#include "engine/Scenes.h"

namespace stations {

// Registers "捏寿司" (pinching) and "寿司摆盘" (plating).
void RegisterScenes(engine::Scenes& scenes);

}  // namespace stations
