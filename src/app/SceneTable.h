#pragma once
// Every scene the game can load: one row each (kit/SceneEntry.h), declared by the scene's own
// folder and listed in app/SceneList.def. Adding a station or a mini-game is its own folder plus
// one line of that list.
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
