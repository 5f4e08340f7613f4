#pragma once
// The ramen toppings station "拉面配料": six toppings are dragged onto their shadows in the
// bowl (a topping that touches its own shadow glides into place at once); then a shaker of
// chopped scallion and after it a shaker of corn are dragged onto the bowl, where each tilts,
// sways and sprinkles three handfuls. Two seconds after the corn the finished bowl goes to the
// carried food, for the customer.
//
// Objects by name (world positions; the camera does not move, its view centred on (0, 0.4)):
//   toppings   "鸡蛋", "鱼板", "叉烧", "海苔", "蟹肉", "青菜": three on each side of the bowl
//              (x -6.6 and 6.6, y 2.4, 0, -2.4), each tagged with its own name; touch area a
//              circle of radius 0.9
//   shadows    the topping's name + "阴影" (also its tag), in a ring inside the bowl
//   "拉面碗"   the bowl at the world origin (its touch area, tagged "Bowl", radius 3.3)
//   "葱花瓶"   the scallion shaker, shown once six toppings are placed, at (6.6, -2.0) (its
//              picture and touch area stand 0.8 above that point)
//   "玉米瓶"   the corn shaker, shown when the scallion shaker is empty, at the same place
// Gestures: drag each topping onto its shadow (lifting the finger anywhere else sends it back);
// then drag the shown shaker onto the bowl; it sprinkles by itself for about 2.4 s.
#include <array>

#include "presentation/SceneNames.h"

namespace stations::ramentoppings {

inline constexpr const char* kSceneName = presentation::SceneNames::kRamenToppings;
inline constexpr std::array<const char*, 6> kToppingNames{"鸡蛋", "鱼板", "叉烧",
                                                          "海苔", "蟹肉", "青菜"};
inline constexpr const char* kShadowSuffix = "阴影";
inline constexpr const char* kBowlName = "拉面碗";
inline constexpr const char* kBowlTag = "Bowl";
inline constexpr const char* kScallionShakerName = "葱花瓶";
inline constexpr const char* kCornShakerName = "玉米瓶";

}  // namespace stations::ramentoppings
