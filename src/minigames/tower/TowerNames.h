#pragma once
// Names and numbers of the tower-climbing game "HighRisers" that its builder, its bot player and
// its tests share. World units, y up; one floor step is 1.5 units and the height shown to the
// player is y / 1.5. The view is portrait (1080 x 1920 logical pixels).
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace minigames::tower {

inline constexpr const char* kSceneName = presentation::SceneNames::kTower;

// Objects.
inline constexpr const char* kCamera = "Main Camera";
inline constexpr const char* kBuilder = "BG";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kRunner = "Player";
inline constexpr const char* kRunnerBody = "body";    // child 0: the running character
inline constexpr const char* kRunnerBoost = "boost";  // child 1: the boost effect
inline constexpr const char* kParachute = "跳伞";     // shown while falling
inline constexpr const char* kFloorName = "楼层";     // a floor that may crumble
inline constexpr const char* kIronName = "铁";        // a floor that never crumbles
inline constexpr const char* kFinishName = "End";     // the finish object
inline constexpr const char* kDecorationName = "decorates";
inline constexpr const char* kLevelPanel = "LevelPanel";
inline constexpr const char* kLevelButtonPrefix = "LevelButton";  // + 1, 2, 3
inline constexpr const char* kLockName = "锁";
inline constexpr const char* kHeightText = "HighText";
inline constexpr const char* kWinPanel = "NextUI";
inline constexpr const char* kLossPanel = "ReturnUI";
inline constexpr const char* kNextButton = "NextButton";
inline constexpr const char* kWinBackButton = "WinBackButton";
inline constexpr const char* kAgainButton = "AgainButton";
inline constexpr const char* kLossBackButton = "LossBackButton";
inline constexpr const char* kPauseButton = "PauseButton";
inline constexpr const char* kPausePanel = "PauseUI";
inline constexpr const char* kContinueButton = "ContinueButton";
inline constexpr const char* kPauseBackButton = "PauseBackButton";
inline constexpr const char* kTipsBackdrop = "TipsBackdrop";  // the tutorial's press area

// Tags (two of them end in a space).
inline constexpr const char* kGroundTag = "Ground ";
inline constexpr const char* kWallTag = "Wall";
inline constexpr const char* kEndTag = "End";
inline constexpr const char* kBoostTag = "Multistage";
inline constexpr const char* kUpTag = "DeliveryUp";
inline constexpr const char* kDownTag = "DeliveryDown";
inline constexpr const char* kCameraFollowTag = "CameraFollowing ";
inline constexpr const char* kRunnerTag = "Player";
inline constexpr const char* kWall2Tag = "Wall2";

// Preference key: the number of open levels (1..3).
inline constexpr const char* kLevelKey = save::PrefKeys::towerLevel.key;
inline constexpr int kLevelCount = 3;

// Assets.
inline constexpr const char* kLevelTablePath = "config/highRisersLevels";
inline constexpr const char* kTuningPath = "config/highRisersTuning";

// Tower geometry (world units).
inline constexpr float kFloorStep = 1.5f;
inline constexpr float kHalfWidth = 4.6f;  // inner half width of the tower
inline constexpr float kWallX = 4.8f;      // centre of a side wall
inline constexpr float kWallThickness = 0.4f;
inline constexpr float kSlabThickness = 0.2f;  // the walkable top is +0.1 over the floor's y
inline constexpr float kGapLeft = 1.4f;  // a hollow floor's hole: |x| in [kGapLeft, kGapRight]
inline constexpr float kGapRight = 3.4f;
inline constexpr float kRunnerWidth = 0.7f;
// A jump lifts the runner's middle 2.5 over its floor (its top 2.8): the walls at a bridge
// deck's ends, where no storey stands above, reach higher.
inline constexpr float kDeckWallHeight = 3.5f;
// A bridge's end marker stands this far inside the new tower from its middle.
inline constexpr float kBridgeEndInside = 3.6f;
// Short enough that a rise to 2.5 over a floor stays clear of the floor 3 units up.
inline constexpr float kRunnerHeight = 0.6f;
// Piece kinds: 0 safe floor, 1 whole floor, 2 hole on the left, 3 hole on the right,
// 4..8 specials (bridges to the left and right, an iron stack, a zigzag stack, a lift).
inline constexpr int kKindCount = 9;
inline constexpr int kSafeKind = 0;
inline constexpr int kMaxPieces = 30;

// The first build starts at the builder's local (0, 4.5); the runner starts on that floor.
inline constexpr float kFirstFloorY = 4.5f;

}  // namespace minigames::tower
