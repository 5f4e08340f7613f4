#pragma once
// Every scene the game can load: one row each (kit/SceneEntry.h). Adding a station or a
// mini-game is one row here plus its own folder.
#include "engine/Scenes.h"
#include "kit/SceneEntry.h"

namespace app {

inline constexpr const char* kEntrySceneName = "寿司游戏入口";

[[nodiscard]] const kit::SceneTable& SceneTable();

// Registers every row of SceneTable() with `scenes`.
void RegisterScenes(engine::Scenes& scenes);

}  // namespace app
