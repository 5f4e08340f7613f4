#pragma once
// The noodle cooking station "煮面条": light the fire, then keep the heat marker on the
// wandering target zone with the two fire buttons while the pot cooks; at set moments of cooked
// time an ingredient shows beside the pot and is dragged into it.
//
// Objects by name (world positions; the camera does not move):
//   "开火"            the switch that lights the fire, at (-7.6, -3.6); tap it once
//   "小火", "大火"     the fire buttons at (-6.6, 3.0) and (6.6, 3.0): each tap changes the
//                     marker's speed by 0.17 gauge units per second to the left or the right
//                     (there is no bound; the marker keeps going until it reaches an end)
//   "火候条"          the gauge: the marker's parent; its scale is the world width of one gauge
//                     unit, its track runs along its local x from 0 to 1
//   "火候标记"        the heat marker (content face on the zone, upset face off it)
//   "火候点"          the target zone (tag "火候点"); it waits, then slides left or right
//   "烹调锅"          the pot (tag "烹调锅"), its touch area around (-2.5, -1.7)
//   "进度条"          the cooking progress bar, full when it is as long as "进度条槽";
//   "计时盘"          the one-minute dial
//   "HeatHint"        points the tapping finger at the fire button that would bring the
//                     marker back onto the zone, while it is off it and not on its way
//   ingredients       named by the table config/noodleCooking ("面条", "青菜", "鸡蛋"), shown
//                     one at a time at (5.8, -2.3) with a pointing hand; drag one into the pot
// Cooked time counts while the station adds: from lighting the fire until the marker leaves
// the zone, then again from when it enters it; after each ingredient it counts again until the
// marker next leaves the zone.
#include "presentation/SceneNames.h"

namespace stations::noodlecooking {

inline constexpr const char* kSceneName = presentation::SceneNames::kNoodleCooking;
inline constexpr const char* kOpenButtonName = "开火";
inline constexpr const char* kReduceButtonName = "小火";
inline constexpr const char* kAddButtonName = "大火";
inline constexpr const char* kGaugeName = "火候条";
inline constexpr const char* kMarkerName = "火候标记";
inline constexpr const char* kZoneName = "火候点";
inline constexpr const char* kZoneTag = "火候点";
inline constexpr const char* kPotName = "烹调锅";
inline constexpr const char* kPotTag = "烹调锅";
inline constexpr const char* kProgressName = "进度条";
inline constexpr const char* kProgressSlotName = "进度条槽";  // the bar's full length
inline constexpr const char* kDialName = "计时盘";

}  // namespace stations::noodlecooking
