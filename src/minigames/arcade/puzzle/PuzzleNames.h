#pragma once
// Names and numbers of the sliding-block puzzle "寿司迷宫" that its builder, its bot player and
// its tests share.
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace minigames::puzzle {

inline constexpr const char* kSceneName = presentation::SceneNames::kPuzzle;

inline constexpr const char* kBlockPrefix = "block";  // + the block's index on its board
inline constexpr const char* kBoard = "board";
inline constexpr const char* kDest = "Dest";
inline constexpr const char* kTargetTag = "mainTarget";
inline constexpr const char* kTimerName = "总时间";
inline constexpr const char* kLevelsTable = "config/huarongdaoLevels";
// Preference keys.
inline constexpr const char* kLevelKey = save::PrefKeys::puzzleLevel.key;
inline constexpr const char* kPlayTimesKey = save::PrefKeys::playPuzzleTimes.key;
inline constexpr const char* kFirstRunKey = save::PrefKeys::runPuzzle.key;

inline constexpr float kLevelSeconds = 60;
// The board on screen: world units of a cell, and the centre of the board.
inline constexpr float kCellUnits = 1.3f;
inline constexpr float kBoardCentreX = -1.4f;
inline constexpr float kBoardCentreY = -0.3f;
// A block is this much smaller than its cells, so that it never rubs its side neighbours.
inline constexpr float kBlockGap = 0.08f;
// A finger this far outside a held block still holds it.
inline constexpr float kHoldMarginUnits = 0.35f;

}  // namespace minigames::puzzle
