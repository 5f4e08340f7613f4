#pragma once
// Names, tags and counts of the roll scene "卷寿司", shared by its builder, its bot player and
// its tests. Two stages in one scene: the rice is spread with a brush, then the fillings are
// laid on it and the bamboo mat rolls them up.
//
// Stage 1, rice spreading:
//   "刷子"            the brush (objBrush); its touch area lies round its bristles, and while
//                     held it hangs from the finger by (1, 1) world units, bristles under it
//   "刷头"            the brush's trigger (a child of "刷子" at the bristles)
//   "饭桶"            the rice tub the brush stands in (objUnshow), hidden once spread
//   "海苔"            the nori sheet
//   "米饭层"          the whole rice layer (imgDraw), transparent until every point is rubbed;
//                     its sprite size and position are the area the rice covers
//   "刷上的米饭"      the painted rice (the mask that grows where the brush passed)
//   "摊米点1" ..      the hidden spreading points, tag "摊米点"
// Stage 2, fillings and the mat:
//   trays by dish (assets/config/rollFillings.json), shown once the rice is spread; each tray
//   item (named after its filling, e.g. "金枪鱼") gives a piece when pressed
//   "objContainer"    the six slots ("容器1" .. "容器6", tag "容器"), shown while a piece is
//                     dragged; a slot that took a piece turns its touch area off
//   "竹帘"            the bamboo mat (objBambooCurtain), shown for the rolling
//   "竹帘托柄"        the mat's handle (name and tag) at the rolling edge; drag it up 6 world
//                     units in all to roll, then down 6 to unroll
//   "卷好的寿司"      the finished roll, shown under the mat when it is rolled up
#include "presentation/SceneNames.h"

namespace stations::roll {

inline constexpr const char* kSceneName = presentation::SceneNames::kRoll;

inline constexpr const char* kBrush = "刷子";
inline constexpr const char* kBrushTip = "刷头";
inline constexpr const char* kRiceTub = "饭桶";
inline constexpr const char* kSheet = "海苔";
inline constexpr const char* kRiceLayer = "米饭层";
inline constexpr const char* kPaintedRice = "刷上的米饭";
inline constexpr const char* kSpreadPointTag = "摊米点";
inline constexpr const char* kSpreadPointPrefix = "摊米点";  // + 1 .. kSpreadPoints
inline constexpr int kSpreadPoints = 12;
// The brush hangs this far up and right of the finger while held.
inline constexpr float kBrushOffset = 1.0f;

inline constexpr const char* kSlotGroup = "objContainer";
inline constexpr const char* kSlotTag = "容器";
inline constexpr const char* kSlotPrefix = "容器";  // + 1 .. kSlots
inline constexpr int kSlots = 6;
inline constexpr int kPieces = 6;  // addFoodCount

inline constexpr const char* kMat = "竹帘";
inline constexpr const char* kMatHandle = "竹帘托柄";
inline constexpr const char* kRollClip = "roll";
inline constexpr const char* kUnrollClip = "unroll";
inline constexpr float kMaxMoveDis = 6.0f;  // world units of finger travel for a full roll
inline constexpr const char* kSushiRoll = "卷好的寿司";

}  // namespace stations::roll
