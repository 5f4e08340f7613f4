#pragma once
// The cutting station "切菜": names and counts that its builder, its bot player and its tests
// share.
//
// What the scene holds (world units; the view is 19.2 x 10.8 around the origin, and the
// camera stands still until the station is done):
//   "案板"            the cutting board, centre (0, -1.0)
//   "CutFoodData"     the controller: the food items of the chosen dish, one after the other
//   a food item       root named after the food (e.g. "鱿鱼"), at kFoodAt; its child "Anim"
//                     slides it in and out, and under that "Food" is the drawing with the
//                     cutting animations and, in peeling phases, the touch area to grab
//   "刀1", "刀2" ...  the tool of each phase of the food (child of the food root): a knife,
//                     or a hand for peeling; only the current one is shown. A knife's touch
//                     area is much larger than its picture (a child's finger)
//   "CutFoodCharge"   the progress bar at the bottom; its fill "充能条" grows rightwards
//   "CutFoodTips"     the first-run tip: a bubble ("objTips") with the text ("textTips")
// Gestures: press the knife (or, when peeling, the food), drag along the direction pointer and
// let go; travel against the allowed direction adds nothing. A phase is done when the summed
// travel reaches its length; the food then plays its cut-over animation (kCutOverSeconds)
// before the next phase's knife shows.
#include <string>

#include "engine/Math.h"
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace stations::cutting {

inline constexpr const char* kSceneName = presentation::SceneNames::kCutting;
inline constexpr const char* kTutorialKey = save::PrefKeys::runCutFood.key;
// The cutting phases of every food item and the food items of each dish.
inline constexpr const char* kTablePath = "config/cutFoodData";

inline constexpr const char* kBoard = "案板";
inline constexpr const char* kController = "CutFoodData";
inline constexpr const char* kFoodMotion = "Anim";
inline constexpr const char* kFoodBody = "Food";
inline constexpr const char* kBar = "CutFoodCharge";
inline constexpr const char* kBarFill = "充能条";
inline constexpr const char* kTips = "CutFoodTips";
inline constexpr const char* kTipsObject = "objTips";
inline constexpr const char* kTipsText = "textTips";
inline constexpr const char* kTipsLine = "按住刀不放开上下拖动来切东西";
inline constexpr const char* kTipsLineEnglish = "Hold the knife and drag it up and down to cut";

// Where every food item is cut.
inline constexpr engine::Vec3 kFoodAt{0, -0.9f, 0};
// The food slides in from the left and out to the right over these.
inline constexpr float kAppearSeconds = 0.6f;
inline constexpr float kLeaveSeconds = 0.5f;
// Every cut-over animation.
inline constexpr float kCutOverSeconds = 0.5f;
// The first-run tip stays this long.
inline constexpr float kTipsSeconds = 2.0f;

// The tool of phase `phase` (0-based): "刀1", "刀2", ...
[[nodiscard]] inline std::string ToolName(int phase) {
    return "刀" + std::to_string(phase + 1);
}

}  // namespace stations::cutting
