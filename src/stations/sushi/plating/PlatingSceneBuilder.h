#pragma once
// The plating station "寿司摆盘": the three carried pieces and two decorations are dragged
// onto their marked places on the serving plate.
//
// Objects by name (PlatingNames.h; world positions are where they are drawn; the camera does not
// move):
//   "寿司1" .. "寿司3"     the plate pieces, at (-3, 3.3), (0, 3.3), (3, 3.3); touch area
//                          2.0 x 1.7
//   "寿司位1" .. "寿司位3"  their places (tag "Circle"), at (-4.8, -1.5), (-1.9, -1.5),
//                          (1.0, -1.5); circles of radius 0.9; any piece fits any free place
//   "柠檬", "叶子"          the decorations, at (5.5, 3.2) and (7.5, 3.2); touch circle r 0.75
//   "柠檬位", "叶子位"      their places, at (4.6, -0.6) and (4.6, -2.6); radius 0.8; each
//                          decoration fits only its own place
// Gesture for each: press on the object, move the touch in steps onto its place, release.
// The object snaps onto the place as soon as it touches it (the release no longer matters);
// released elsewhere it jumps back. The station is done when all five are placed.
namespace stations::plating {

void BuildPlatingScene();

}  // namespace stations::plating
