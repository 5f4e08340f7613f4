#pragma once
// The nori wrapping station "包海苔": its object names, counts and the layout its builder, its
// bot player and its tests share (world units; the camera does not move).
//
//   "饭团1" .. "饭团3"       the pieces (WrapSushi), one at a time, spawned at kPieceAt; the
//                            touch area is a circle of kPieceTouchRadius round the piece
//   "饭团N/sushi"            the rice ball with the nori (the fold animations)
//   "饭团N/sushi/rice"       the rice ball itself: touch angles are measured from its centre
//   "饭团N/tips"             the looping hint of the side due
//   "托盘位1" .. "托盘位3"   the tray slots the wrapped pieces shrink into
// Gesture for each piece: press on the ball's left side (left of its centre, inside the touch
// area) and sweep downwards round it; the left flap folds as far as the finger has swept
// (70 degrees closes it). Lift the finger, then do the same on the right side. A sweep may
// stop and go on with a new press; upward movement and the other side count for nothing.
#include "engine/Math.h"
#include "presentation/SceneNames.h"

namespace stations::wrapping {

inline constexpr const char* kSceneName = presentation::SceneNames::kWrapping;
inline constexpr const char* kPiecePrefix = "饭团";
inline constexpr const char* kSlotPrefix = "托盘位";
inline constexpr const char* kBallFigure = "sushi";
inline constexpr const char* kBallPath = "sushi/rice";
inline constexpr const char* kHintFigure = "tips";
inline constexpr int kPieces = 3;

inline constexpr engine::Vec3 kPieceAt{0, -0.9f, 0};
inline constexpr engine::Vec2 kBallOffset{0, 0.35f};  // the ball's centre from the piece's
inline constexpr float kPieceTouchRadius = 4.6f;
// A comfortable path for the finger: round the ball, just outside it.
inline constexpr float kSweepRadius = 3.0f;
inline constexpr float kSlotsY = 3.3f;
inline constexpr float kSlotSpacing = 3.0f;

// Fold animations (left, right) and hint animations of the piece.
inline constexpr const char* kFoldLeft = "FoldLeft";
inline constexpr const char* kFoldRight = "FoldRight";
inline constexpr const char* kHintLeft = "RotateLeft";
inline constexpr const char* kHintRight = "RotateRight";

}  // namespace stations::wrapping
