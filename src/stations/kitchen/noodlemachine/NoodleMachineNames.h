#pragma once
// The noodle machine station "压面条": the machine presses out a strand that grows by itself;
// once it is long enough a tapping finger shows at the outlet and a tap anywhere cuts it; the
// cut portion flies into the next bowl, shrinking on the way. Once per bowl.
//
// Objects by name (world positions; the camera does not move):
//   "面条机"          the machine (skeletal animation "makenoodle", "cut"), centre (-5.4, 0.25)
//   "出面口"          the outlet at (-2.9, -0.75): the strand grows from it to the right, the
//                     finger points at it, the cut portion starts there
//   "面条"            the growing strand (its scale x grows by a third per second)
//   "切好的面条"      a cut portion (flying, or lying in its bowl)
//   "面碗1" .. "面碗3" the bowls on the counter, filled in order
//   "等一等"          the hourglass over the outlet, shown for a moment after a tap too early
// Gestures: wait until the finger shows at the outlet (the strand is longer than 1.5 in
// scale, a second after it started), then tap anywhere (the outlet is the natural place).
// Taps before that cut nothing: they show the hourglass and a voice says to wait. The cut,
// the flight and the next strand take about 1.4 s more.
#include "presentation/SceneNames.h"

namespace stations::noodlemachine {

inline constexpr const char* kSceneName = presentation::SceneNames::kNoodleMachine;
inline constexpr const char* kMachineName = "面条机";
inline constexpr const char* kOutletName = "出面口";
inline constexpr const char* kStrandName = "面条";
inline constexpr const char* kPortionName = "切好的面条";
inline constexpr const char* kBowlPrefix = "面碗";
inline constexpr const char* kWaitCueName = "等一等";
inline constexpr int kBowls = 3;

}  // namespace stations::noodlemachine
