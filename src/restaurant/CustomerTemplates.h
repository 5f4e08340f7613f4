#pragma once
// The five customer templates of the restaurant. Each builds one customer object named
// "ResturantRole" (the object a bot taps) at the door: its RestaurantRole, tap area, standing
// and seated figures, hint bubbles and coin template.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "presentation/drawing/ObjectTemplate.h"
#include "presentation/figures/CustomerFigure.h"

namespace restaurant {

inline constexpr const char* kCustomerObjectName = "ResturantRole";

// The template of one customer standing at `doorPosition`.
[[nodiscard]] presentation::ObjectTemplate CustomerTemplate(const presentation::CustomerLook& look,
                                                            engine::Vec3 doorPosition);

}  // namespace restaurant
