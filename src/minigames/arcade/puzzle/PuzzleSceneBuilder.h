#pragma once
// Builds the sliding-block puzzle "寿司迷宫": the level controller (which lays the stored
// level's board when it starts), the level and time labels, the first-run tip with its pointers
// and the result panel. Object names are in PuzzleNames.h.
namespace minigames::puzzle {

void BuildPuzzleScene();

}  // namespace minigames::puzzle
