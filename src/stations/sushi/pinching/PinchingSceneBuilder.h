#pragma once
// The pinching station "捏寿司": the hand-pressed pieces of the chosen dish ("虾生寿司" when
// none has been chosen; as many as its pieces per serving, three for every dish today), each
// the rice and then the dish's topping, pressed by tapping.
//
// Objects by name (PinchingNames.h; world positions are where they are drawn; the camera
// zooms, so convert with the main camera at the moment of the touch):
//   "步骤1" .. "步骤6"   the ingredient steps, in order; only the current one is active
//   "米饭1" .. "米饭3"   rice sources of steps 1, 3, 5 (child of their step), at (-6.6, -2.0),
//                        touch area a circle of radius 1.4
//   "配料1" .. "配料3"   topping sources of steps 2, 4, 6, at (6.6, -2.0), same touch area
//   "案板"               the board, centre (0, -0.7): releasing a touch anywhere pinches, and
//                        the board is the natural place to tap
//   "LeftHand", "RightHand"  the hands; a tap pinches only while the right hand is in place
//   "SushiContainers"    the carried slots ("Container1" .. "Container3", top of the view)
// Gestures: tap the active source (press and release on it); wait until the portion has
// flown to the middle and the right hand has come in (SushiController state waitToPinch,
// about 1.2 s); then tap once per pinch, waiting for each pressing animation (0.45 s): the
// rice takes 3 pinches, the topping 2. After a topping the piece glides to its slot (about
// 0.5 s) before the next rice source shows.
namespace stations::pinching {

void BuildPinchingScene();

}  // namespace stations::pinching
