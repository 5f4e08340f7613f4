#pragma once
// Builds the ramen toppings station "拉面配料" (objects: RamenToppingsNames.h).
namespace stations::ramentoppings {

void BuildRamenToppingsScene();

}  // namespace stations::ramentoppings
