#pragma once
// The skewer scene "烤串", in two acts. First the skewering: food is thrown from both edges in
// spinning arcs; while a finger is held on the screen the skewer jumps under it and thrusts
// upwards, and food it touches on the way sticks on its next free slot. A full skewer shrinks
// into a storage slot and a new one comes. Then the roasting: the full skewers move onto the
// grill one by one; soy sauce is brushed on piece by piece, then salt and pepper are shaken
// over whole skewers, each layer roasting for a while; the fire stops and the skewers go to
// the carried food.
//
// Names and counts shared by the scene's builder, its bot player and its tests. The camera is
// fixed and wider than the design view (size kCameraSize: the view is 22.0 x 12.4 world units
// centred on the origin), so that every throw crosses the screen.
//
// Objects by name:
//   "FoodsManager"          parent of the flying food (Food on each, circle trigger r 0.8)
//   "教学食物"               the standing lesson food of the first visit, at kLessonFoodAt
//   "ForkManager"           parent of the skewer in play, "木叉0", "木叉1" ... (Fork on the root);
//                           its stick "木棍" carries the slots "签位1" .. "签位3" (lowest
//                           first) and the skewering area "刺区" (tag "木叉", a box 1.2 wide
//                           from 2.2 below the stick's origin to 2.9 above it)
//   "收纳位1" .. "收纳位3"   storage slots (top middle), one per skewer
//   "烤架"                  the grill set, shown for the second act
//   "烤架位1" .. "烤架位3"   grill slots, one per skewer
//   "烤区"                  under each stick: its grill touch area (the shakers' target)
//   "酱油", "盐", "胡椒"     the brushes (SeasonBrush); the part to drag is "酱油刷", "盐瓶",
//                           "胡椒瓶" (tag "调味刷"), shown only in its stage
// Gestures:
//   skewering: press anywhere below the top bar when the skewer is back at the bottom
//   (Fork state follow); the stick jumps to the finger's x and thrusts up by 9 units in about
//   0.3 s, then comes back in about 0.75 s. Holding on thrusts again.
//   soy: press on "酱油刷", slide it over every piece on the grill, release.
//   salt, pepper: press on the shaker, slide it onto a skewer's "烤区"; it sprinkles for 1 s
//   and goes home by itself. Once per skewer.
#include "engine/Math.h"
#include "presentation/SceneNames.h"
#include "save/PreferenceKeys.h"

namespace stations::skewer {

inline constexpr const char* kSkewerSceneName = presentation::SceneNames::kSkewer;

// The skewers are the dish's pieces per serving (storage slots = grill slots = carried
// pieces), at most this many.
inline constexpr int kMaxSkewers = 4;
inline constexpr int kSlotsPerSkewer = 3;  // food pieces on one skewer
inline constexpr int kFoodsInTheAir = 4;   // thrown when the scene starts
inline constexpr float kCameraSize = 6.2f;
inline constexpr float kThrustUnits = 9.0f;  // from the bottom to the top of a thrust

inline constexpr const char* kTutorialKey = save::PrefKeys::runRoast.key;
inline constexpr const char* kIntroVoice = "点击屏幕插中你喜欢的食物";
inline constexpr const char* kLessonText = "点击屏幕用木棍刺中你喜欢的食物";

// Tags the rules react to.
inline constexpr const char* kForkTag = "木叉";
inline constexpr const char* kAirWallTag = "空气墙";
inline constexpr const char* kBrushTag = "调味刷";

inline constexpr const char* kFoodsManagerName = "FoodsManager";
inline constexpr const char* kForkManagerName = "ForkManager";
inline constexpr const char* kLessonFoodName = "教学食物";
inline constexpr const char* kForkPrefix = "木叉";  // + 0, 1, 2
inline constexpr const char* kStickName = "木棍";
inline constexpr const char* kSlotPrefix = "签位";  // + 1 .. kSlotsPerSkewer
inline constexpr const char* kSkewerAreaName = "刺区";
inline constexpr const char* kGrillAreaName = "烤区";
inline constexpr const char* kStoragePrefix = "收纳位";  // + 1 .. kSkewers
inline constexpr const char* kGrillSlotPrefix = "烤架位";
inline constexpr const char* kGrillSetName = "烤架";
inline constexpr const char* kMakeFoodSetName = "串食物";

// The brushes by stage: soy, salt, pepper.
inline constexpr const char* kBrushRootNames[] = {"酱油", "盐", "胡椒"};
inline constexpr const char* kBrushNames[] = {"酱油刷", "盐瓶", "胡椒瓶"};
// The seasoning layer a brush puts on a piece (a child of the piece).
inline constexpr const char* kLayerNames[] = {"酱油层", "盐层", "胡椒层"};

inline constexpr engine::Vec3 kLessonFoodAt{-4.5f, 0.5f, 0};

}  // namespace stations::skewer
