#pragma once
// The title's mini-game entrances in its top left corner: the mini-game button with its row of
// icons, the three-button menu below it, and the pointing hint with its voice line.
namespace hub {

// Object names the bot and the tests use.
inline constexpr const char* kMiniGameButton = "SmallGameButton";
inline constexpr const char* kMiniGameIconPrefix = "SmallGameIcon_";  // + the scene name
inline constexpr const char* kMiniGameMenuPrefix = "MiniGameMenu_";   // + the scene name
// The scenes of the icon row.
inline constexpr const char* kFruitGame = "消灭水果";
inline constexpr const char* kFishingGame = "小游戏钓鱼";

// `withHint`: also the pointing hint with its voice line (it goes by itself after 4 s).
void BuildMiniGameEntrances(bool withHint);

}  // namespace hub
