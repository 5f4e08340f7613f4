#pragma once
// The gunkan topping station "军舰寿司": its object names, counts and the layout its builder,
// its bot player and its tests share (world units; the camera does not move).
//
//   "勺子"              the scoop (Scoop); rests at kScoopRest
//   "勺子/objTouch"     the part of the scoop to press: a circle of kScoopTouchRadius over its
//                       bowl and handle; it is also what meets the tub and the piece
//   "酱料1" .. "酱料3"  the topping tubs (tag "目的地"), one per piece, at kTubAt; only the
//                       current one is shown; touch circle kTubRadius
//   "军舰1" .. "军舰3"  the pieces (tag "目的地2"), one at a time at kPieceAt; polygon area
//                       about kPieceAreaSize
//   "青瓜1", "青瓜2"    the cucumber slices, laid out on "青瓜盘" once a piece has its topping;
//                       touch circle kSliceRadius
//   "SushiContainers"   the carried slots; piece i goes into the holder of "Container<i>"
// Gestures: drag the scoop (press its objTouch) into the tub: it fills; drag it onto the
// piece: it pours; twice. Then drag both slices onto the piece. It flies into its box, and
// the next piece and tub come up. A release anywhere else sends the scoop or slice back.
#include "engine/Math.h"
#include "presentation/SceneNames.h"

namespace stations::gunkan {

inline constexpr const char* kSceneName = presentation::SceneNames::kGunkan;
inline constexpr const char* kScoopName = "勺子";
inline constexpr const char* kScoopTouchName = "objTouch";
inline constexpr const char* kTubPrefix = "酱料";
inline constexpr const char* kPiecePrefix = "军舰";
inline constexpr const char* kSlicePrefix = "青瓜";
inline constexpr const char* kSlicePlateName = "青瓜盘";
inline constexpr const char* kTubTag = "目的地";
inline constexpr const char* kPieceTag = "目的地2";

inline constexpr int kPieces = 3;
inline constexpr int kSlicesPerPiece = 2;
inline constexpr int kScoopsPerPiece = 2;

inline constexpr engine::Vec3 kPieceAt{4.6f, -1.9f, 0};
inline constexpr engine::Vec2 kPieceAreaSize{3.6f, 3.4f};
inline constexpr engine::Vec3 kTubAt{-4.6f, -1.9f, 0};
inline constexpr float kTubRadius = 2.0f;
inline constexpr engine::Vec3 kScoopRest{0.6f, 0.6f, 0};
inline constexpr engine::Vec2 kScoopTouchOffset{-0.8f, 0.55f};
inline constexpr float kScoopTouchRadius = 1.6f;
inline constexpr engine::Vec3 kSlicesAt{-0.4f, -3.75f, 0};  // the first slice on the plate
inline constexpr float kSliceRadius = 0.85f;
// The boxes (carried slots) stand on an arc round the piece, so that every piece flies the
// same way into its box and shrinks alike.
// (Clear of the timer in the top right corner.)
inline constexpr float kBoxDistance = 6.5f;
inline constexpr float kBoxDegrees[kPieces] = {102, 92, 82};

}  // namespace stations::gunkan
