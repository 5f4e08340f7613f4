#pragma once
// Names and numbers of the dodging game "DodgeGame" that its builder, its bot player and its
// tests share.
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace minigames::dodge {

inline constexpr const char* kSceneName = presentation::SceneNames::kDodgeGame;

// Interface objects (canvas pixels of the 1920 x 1080 design view).
inline constexpr const char* kCanvas = "Canvas";  // carries DodgeGameUI
inline constexpr const char* kLevelPanel = "LevelPanel";
inline constexpr const char* kLevelButtonPrefix = "LevelButton";  // + 1..9
inline constexpr const char* kLock = "Lock";                      // child 0 of a level button
inline constexpr const char* kReturnButton = "ReturnButton";
inline constexpr const char* kPauseButton = "PauseButton";  // the pause toggle
inline constexpr const char* kRestartButton = "RestartButton";
inline constexpr const char* kResumeButton = "ResumeButton";  // the pause menu's third element
inline constexpr const char* kPauseMenu = "PauseMenu";
inline constexpr const char* kPauseBoard = "PauseBoard";
inline constexpr const char* kTimeBox = "TimeBox";
inline constexpr const char* kTimeText = "TimeText";
inline constexpr const char* kNextUI = "NextUI";
inline constexpr const char* kNextButton = "NextButton";
inline constexpr const char* kAgainUI = "AgainUI";
inline constexpr const char* kAgainButton = "AgainButton";
// Beside it on the game-over panel: back to the title.
inline constexpr const char* kAgainHomeButton = "AgainHomeButton";
// Scene objects (world units).
inline constexpr const char* kVersus = "VsDB";
inline constexpr const char* kReadyGo = "TipsDB";
inline constexpr const char* kManager = "DodgeManager";
inline constexpr const char* kDoorLeft = "DoorLeft";
inline constexpr const char* kDoorRight = "DoorRight";
inline constexpr const char* kNinjaObject = "Player";  // the ninja, a child of every level
inline constexpr const char* kEnemys = "Enemys";       // the group of every enemy of a level
inline constexpr const char* kWalls = "Walls";         // where a beam that misses ends
// Tags: everything that hurts the ninja, and every target.
inline constexpr const char* kEnemyTag = "Enemy1";
// The robot's picture: on the rolling robots, the versus intro and the robot column's buttons.
inline constexpr const char* kRobotGlyph = "🤖";
// Named body parts.
inline constexpr const char* kBlockBody = "块主体";
inline constexpr const char* kBombShadow = "炸弹阴影";
inline constexpr const char* kTargetShadow = "阴影";
inline constexpr const char* kRightEye = "右眼";
inline constexpr const char* kLeftEye = "左眼";
inline constexpr const char* kWarningSign = "警告";

// Preference keys: the highest open button (0-based) of each enemy column.
inline constexpr const char* kRobotKey = save::PrefKeys::DodgeGameindex.key;
inline constexpr const char* kBombKey = save::PrefKeys::DodgeGameindex1.key;
inline constexpr const char* kTargetKey = save::PrefKeys::DodgeGameindex2.key;

// Data tables.
inline constexpr const char* kLevelTable = "config/dodgeLevels";
inline constexpr const char* kTuningTable = "config/dodgeTuning";

inline constexpr int kLevelCount = 9;
// Template indexes with a rule of their own: both use the bomb template, in spawn mode 1 or 2.
inline constexpr int kBombTemplate = 1;
inline constexpr int kBombSinglesTemplate = 8;
// The first bomb level: the bomb template in spawn mode 1 with one lane left free.
inline constexpr int kGentleBombTemplate = 6;

// The arena. The camera's size is 5 (the ready-go punch zooms to 4.5 and back).
inline constexpr float kCameraSize = 5.0f;
inline constexpr float kCameraPunchSize = 4.5f;
inline constexpr float kDoorClosedX = 8.5f;
inline constexpr float kDoorOpenX = 18.5f;
inline constexpr float kDoorSeconds = 0.5f;
// The ninja's box and line: beyond +-4.5 pulled back to +-4.4; in the box, below -2.5 to -2.4
// and above 1.8 to 1.7.
inline constexpr float kEdgeX = 4.5f;
inline constexpr float kBackX = 4.4f;
inline constexpr float kBottomY = -2.5f;
inline constexpr float kBackBottomY = -2.4f;
inline constexpr float kTopY = 1.8f;
inline constexpr float kBackTopY = 1.7f;
// Robots turn round beyond +-5 once they have been inside; they fall at 25 units/s^2.
inline constexpr float kRobotTurnX = 5.0f;
inline constexpr float kRobotGravity = 25.0f;
// Bombs and the block.
inline constexpr float kLeaveX = 15.0f;  // a bomb beyond this is gone
inline constexpr float kBlockTurnX = 4.0f;
inline constexpr float kBlockTopY = 2.0f;
inline constexpr float kBlockBottomY = -2.5f;
inline constexpr float kBombFuseSeconds = 6.0f;  // burns at twice the game time: 3 s
inline constexpr float kBombRushFactor = 4.0f;   // 4 x 2 = 8 units/s across the arena
inline constexpr float kBlockCycleSeconds = 15.0f;
inline constexpr float kBlockDangerFrom = 5.0f;  // dangerous from second 5 ...
inline constexpr float kBlockDangerTo = 8.0f;    // ... to second 8 of every 15

}  // namespace minigames::dodge
