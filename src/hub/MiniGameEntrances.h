#pragma once
// The title's mini-game entrances in its top left corner: the mini-game button with its row of
// icons, the three-button menu below it, and the pointing hint with its voice line.
#include "engine/GameObject.h"
#include "presentation/SceneNames.h"

namespace hub {

// Object names the bot and the tests use.
inline constexpr const char* kMiniGameButton = "SmallGameButton";
inline constexpr const char* kMiniGameIconPrefix = "SmallGameIcon_";  // + the scene name
inline constexpr const char* kMiniGameMenuPrefix = "MiniGameMenu_";   // + the scene name
// The scenes of the icon row.
inline constexpr const char* kFruitGame = presentation::SceneNames::kFruit;
inline constexpr const char* kFishingGame = presentation::SceneNames::kFishing;

// `withHint`: also the pointing hint with its voice line (it goes by itself after 4 s).
void BuildMiniGameEntrances(bool withHint);
// The pointing hint alone, on `canvas`; and on a canvas of its own (the timed pop-up).
void BuildMiniGameHint(engine::GameObject& canvas);
void BuildMiniGameHintPopup();

}  // namespace hub
