#pragma once
// The five customer templates of the restaurant. Each builds one customer object named
// "ResturantRole" (the object a bot taps) at the door: its RestaurantRole, tap area, standing
// and seated figures, hint bubbles and coin template.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "restaurant/CustomerFigure.h"
#include "restaurant/ObjectTemplate.h"

namespace restaurant {

inline constexpr const char* kCustomerObjectName = "ResturantRole";

// The looks of the five customers, in the order dog, monkey, deer, raccoon, rabbit.
[[nodiscard]] const std::vector<CustomerLook>& CustomerLooks();
// The template of one customer standing at `doorPosition`.
[[nodiscard]] ObjectTemplate CustomerTemplate(const CustomerLook& look, engine::Vec3 doorPosition);

}  // namespace restaurant
