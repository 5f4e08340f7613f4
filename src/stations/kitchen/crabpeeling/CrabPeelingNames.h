#pragma once
// The crab peeling station "剥螃蟹": six shell pieces lie on the crab's back; each comes off in
// three taps, each tap playing the next peeling step. Two seconds after the last piece is off
// the station is complete. A tapping finger points at the crab until the first peel; from then
// on the stuck hand taps on the next piece after a few idle seconds or a tap beside the shell.
//
// Objects by name (world positions; the camera does not move):
//   "蟹壳1" .. "蟹壳6"  the shell pieces (tags "A" .. "F"), two rows of three around
//                       (0, -0.3); each has its own touch area, about 2 x 1.6 units
//   "CrabManager"       the crab's middle, where the opening finger points
// Gestures: tap a piece three times (each tap is one step; a tap while a step plays still
// counts). A peeled piece no longer reacts and no longer covers the pieces beside it.
#include "presentation/SceneNames.h"

namespace stations::crabpeeling {

inline constexpr const char* kSceneName = presentation::SceneNames::kCrabPeeling;
inline constexpr const char* kPiecePrefix = "蟹壳";
inline constexpr const char* kManagerName = "CrabManager";
inline constexpr int kPieces = 6;
inline constexpr int kStepsPerPiece = 3;

}  // namespace stations::crabpeeling
