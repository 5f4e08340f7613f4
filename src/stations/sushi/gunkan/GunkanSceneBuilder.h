#pragma once
// The gunkan topping station "军舰寿司" (names and layout: GunkanNames.h): three pieces of rice
// in nori, each topped with two scoops of the chosen dish's topping (sea urchin or caviar,
// config/gunkanToppings) and two cucumber slices, then put into its box: the boxes are the
// carried slots, so the pieces go on to the plate.
namespace stations {

void BuildGunkanScene();

}  // namespace stations
