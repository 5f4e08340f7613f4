#pragma once
// Every scene the game can load: one row each (kit/SceneEntry.h). Adding a station or a
// mini-game is one row here plus its own folder.
#include "engine/Scenes.h"
#include "kit/SceneEntry.h"
#include "presentation/SceneNames.h"

namespace app {

// The scene a run starts in.
inline constexpr const char* kEntrySceneName = presentation::SceneNames::kTitle;

[[nodiscard]] const kit::SceneTable& SceneTable();

// Registers every row of SceneTable() with `scenes`.
void RegisterScenes(engine::Scenes& scenes);

}  // namespace app
