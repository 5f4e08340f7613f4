#pragma once
// The looks of the wrapping station: a piece (a rice ball on a sheet of nori, its two folds,
// its looping hint and the soft glow of a fold under way). Sizes in world units.
#include "engine/GameObject.h"

namespace stations::wrapping {

inline constexpr int kFoodLayer = 5;  // the board and tray lie below it
inline constexpr int kPieceOrder = 2;
inline constexpr int kHintOrder = 10;
inline constexpr float kFoldSeconds = 1.0f;  // length of a fold animation (it is scrubbed)
inline constexpr float kHintSeconds = 1.6f;  // one loop of the hint

// A new piece at kPieceAt, with WrapSushi, its touch area, its animator and both figures.
engine::GameObject& BuildWrapPiece();

}  // namespace stations::wrapping
