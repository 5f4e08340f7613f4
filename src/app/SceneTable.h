#pragma once
// Every scene the game can load, registered by name with its builder.
#include "engine/Scenes.h"

namespace app {

inline constexpr const char* kEntrySceneName = "寿司游戏入口";

void RegisterScenes(engine::Scenes& scenes);

}  // namespace app
