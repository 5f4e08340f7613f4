#pragma once
// Builds the menu book of the restaurant (drawn over the room on the camera's view): the
// Chinese and English books with their page-turn clips, one page of three dish cards per
// opening, and the page buttons.
//
// Objects a bot taps: page buttons "btnNextPage", "btnPreviousPage"; on each card the choose
// button "选择_" + dish name (for example "选择_虾生寿司"). The menu object is "objMenu".
#include "engine/GameObject.h"
#include "kit/order/ScrollDishTable.h"
#include "restaurant/RestaurantMenu.h"

namespace restaurant {

inline constexpr const char* kChooseButtonPrefix = "选择_";
inline constexpr int kDishesPerPage = 3;

// The menu, hidden until the customer orders. The dishes come in the save's menu order.
RestaurantMenu& BuildMenuBook(const kit::ScrollDishTable& table);

}  // namespace restaurant
